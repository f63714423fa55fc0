#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

/// The diamond counter of the reading windows: `<UIPayFrameWindow/>`. While the player prefers passes and owns one
/// that would pay, it counts those passes instead (outfit passes for a counter that serves clothes). Its "+" opens the
/// bag in that case, and otherwise the diamond offer.
class UIPayFrameWindow : public Component {
public:
    static constexpr std::string_view DiamondPath = "read_icon_top1";

    void RefreshDiamondLabel(bool cloth = false);
    /// Always diamonds, from now on.
    void ForceRefreshDiamond();
    void OnAddDiamondClick();

    Ref<Label> label;
    Ref<Image> imgIcon;
    FIELDS(UIPayFrameWindow, label, imgIcon)

    bool isCloth = false;
    bool isForceDiamond = false;

private:
    void OnCreated() override;
    void ShowPass(int propId, bool limited, int count);
};

} // namespace Zandrel
