#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace Zandrel {

/// Moves its node by an offset over the place that the layout gives it, so that a block of a laid-out column can slide
/// in while the column keeps placing it. A tween of the node's own position would be undone by the next layout pass,
/// or would leave the node where the layout placed it before a row above changed; the offset rides on the position
/// the layout last gave, whenever that was, and leaves the node alone once it is back at zero.
class LaidOffset : public Component {
public:
    Vec2 Offset() const { return m_offset; }
    /// Applied at once, and again after each layout pass while it is not zero.
    void SetOffset(Vec2 offset);
    /// Tweens the offset, owned by this component.
    Tween SlideTo(Vec2 end, float seconds);
    /// The same along one axis.
    Tween SlideXTo(float end, float seconds);
    Tween SlideYTo(float end, float seconds);

private:
    void OnLateFrame() override;
    void Apply();

    Vec2 m_offset;
    /// What this component last added, and the position it added it to.
    Vec2 m_applied;
    Vec2 m_laid;
};

} // namespace Zandrel
