#include "game/shop/shops/LaidOffset.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Node.h"

namespace Zandrel {

REGISTER_COMPONENT(LaidOffset)

void LaidOffset::SetOffset(Vec2 offset) {
    m_offset = offset;
    Apply();
}

Tween LaidOffset::SlideTo(Vec2 end, float seconds) {
    return Tweens::To(
        this, [this] { return m_offset; }, [this](Vec2 offset) { SetOffset(offset); }, end, seconds);
}

Tween LaidOffset::SlideXTo(float end, float seconds) {
    return Tweens::To(
        this, [this] { return m_offset.x; },
        [this](float x) {
            SetOffset({x, m_offset.y});
        },
        end, seconds);
}

Tween LaidOffset::SlideYTo(float end, float seconds) {
    return Tweens::To(
        this, [this] { return m_offset.y; },
        [this](float y) {
            SetOffset({m_offset.x, y});
        },
        end, seconds);
}

// The layout runs after the late hooks: settling it here first means the frame is drawn with the offset on the place
// the layout has just given, not on the one before.
void LaidOffset::OnLateFrame() {
    if (m_offset == Vec2{} && m_applied == Vec2{}) return;
    Layout::Flush();
    Apply();
}

void LaidOffset::Apply() {
    Node& node = OwnNode();
    // A position other than the one written last was given by the layout (or the game): it is the new place.
    if (node.AnchoredPosition() != m_laid + m_applied) m_laid = node.AnchoredPosition();
    m_applied = m_offset;
    node.SetAnchoredPosition(m_laid + m_applied);
}

} // namespace Zandrel
