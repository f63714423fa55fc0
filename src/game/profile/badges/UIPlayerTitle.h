#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;

/// The title a player wears. Without one, the own page (`Operate`) and a card (`Preview`) show a button to choose
/// one, and a list shows nothing.
class UIPlayerTitle : public Component {
public:
    enum class ShowType { List = 0, Operate = 1, Preview = 2 };
    static constexpr int IconSize = 216;
    static constexpr auto PreviewNoneSprite = "profile_btn_special_title";
    static constexpr auto OperateNoneSprite = "edit_btn_title_add";

    void RefreshShow(int titleId, ShowType showType);

    bool IsTitleShown() const;
    bool IsNoTitleShown() const;

private:
    Ref<Node> objTitle, objNoTitle;
    Ref<UIPropIcon> titleIcon;
    Ref<Image> imgNoTitle;
    FIELDS(UIPlayerTitle, objTitle, objNoTitle, titleIcon, imgNoTitle)
};

} // namespace Zandrel
