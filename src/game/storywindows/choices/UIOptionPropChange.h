#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Image;
}

namespace Zandrel {

class UIPropIcon;

/// The pass toggle on a priced option: which pass would pay, and whether the player prefers passes to diamonds. A
/// tap flips the preference, which every priced option and the counters follow.
class UIOptionPropChange : public Component {
public:
    void Init(bool isCloth, Action<> callBack);
    /// Turns to the side of the current preference.
    void PlayAnim();
    void OnClickItemButton();

    Ref<Node> sg;
    Ref<UIPropIcon> uiPropIcon;
    Ref<Node> offMark;
    Ref<Image> offIcon;
    FIELDS(UIOptionPropChange, sg, uiPropIcon, offMark, offIcon)

private:
    void OnCreated() override;
    void ShowPose();

    Action<> action;
};

} // namespace Zandrel
