#pragma once

#include "engine/motion/Tween.h"
#include "game/kernel/Prelude.h"

namespace Engine {
class Graphic;
} // namespace Engine

namespace Zandrel {

/// Each time it is shown, a pop-up's content rises into place and its close button drops in.
class PopUpAnim : public Component {
public:
    void ShowAnim();
    /// To the state before the motion.
    void ResetAnim();

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    Ref<Node> transContent, transBtnClose;
    Ref<Graphic> imgBtnClose;
    FIELDS(PopUpAnim, transContent, transBtnClose, imgBtnClose)

    Vec3 contentPos, btnClosePos;
    Color colorBtnClose;
    Sequence m_motion;
};

} // namespace Zandrel
