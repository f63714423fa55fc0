#pragma once

#include "engine/motion/Tween.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// How a pop-up or a cover comes and goes. `Nomal` rises a little, `MiddlePopup` bounces out of the middle, `Alpha`
/// only fades, and the others slide in from that side.
enum class EPopupWindowType { None = -1, Nomal, MiddlePopup, Left, Right, Top, Bottom, Alpha };
ENUM_NAMES(EPopupWindowType, None, Nomal, MiddlePopup, Left, Right, Top, Bottom, Alpha)

/// Moves and fades one node, for pop-ups and covers alike. A new motion or fade ends the one before.
class WindowMotion {
public:
    WindowMotion() = default;
    /// The node is at rest as it stands now.
    WindowMotion(Ref<Node> node, float seconds);

    /// Each gives an empty tween for a type without motion.
    Tween Enter(EPopupWindowType type);
    Tween Leave(EPopupWindowType type);
    /// Ends the motion without its completion, and puts the node back at rest.
    void Stop();

    Tween FadeIn();
    Tween FadeOut();

private:
    bool IsStretched() const;
    Tween Rise();
    Tween Sink();
    Tween Bounce();
    /// The local position just off the screen on the type's side.
    Vec3 Outside(EPopupWindowType side) const;
    Tween Fade(float from, float to);

    Ref<Node> m_node;
    float m_seconds = 0;
    Vec2 m_restPosition;
    Vec2 m_restOffsetMin;
    Vec2 m_restOffsetMax;
    Vec3 m_restScale;
    Tween m_motion;
    Tween m_fade;
};

} // namespace Zandrel
