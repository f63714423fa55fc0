/*
 * Turns a window type into a tween on one node, measured from the rest pose that the constructor
 * records. Entering first restores that pose and then starts from a displaced one, while leaving
 * sets out from wherever the node is. The motion and the fade are held in separate tweens, so they
 * can run side by side and ending one leaves the other alone.
 */
#include "game/ui/WindowMotion.h"

#include "engine/canvas/Group.h"
#include "engine/motion/Tweens.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr Vec2 RiseDistance{0, 100};
constexpr float BounceStartScale = 0.1f;
constexpr float BouncePeakScale = 1.05f;
constexpr float BounceGrowSeconds = 0.16f;
constexpr float BounceSettleSeconds = 0.07f;

} // namespace

WindowMotion::WindowMotion(Ref<Node> node, float seconds)
    : m_node(node),
      m_seconds(seconds),
      m_restPosition(node->AnchoredPosition()),
      m_restOffsetMin(node->OffsetMin()),
      m_restOffsetMax(node->OffsetMax()),
      m_restScale(node->LocalScale()) {}

Tween WindowMotion::Enter(EPopupWindowType type) {
    using enum EPopupWindowType;
    // Back at rest first, so that an entrance which cuts off another motion does not take a
    // halfway position or scale for its goal.
    Stop();
    if (type == None || type == Alpha) return {};
    if (type == Nomal) return m_motion = Rise().Ease(EEase::InOutSine);
    if (type == MiddlePopup) return m_motion = Bounce();

    // Must be read before the next line moves the node off the screen, as this is where the slide
    // ends.
    const Vec3 rest = m_node->LocalPosition();
    m_node->SetLocalPosition(Outside(type));
    m_motion = Tweens::Move(m_node, rest, m_seconds);
    return type == Left ? m_motion.Ease(EEase::OutCubic) : m_motion;
}

Tween WindowMotion::Leave(EPopupWindowType type) {
    using enum EPopupWindowType;
    // Only the tween ends here; a window closed halfway through its entrance leaves from that
    // point without a jump.
    m_motion.Kill();
    if (type == None || type == Alpha) return {};
    if (type == Nomal || type == MiddlePopup) return m_motion = Sink();

    m_motion = Tweens::Move(m_node, Outside(type), m_seconds);
    return type == Left ? m_motion.Ease(EEase::InFlash) : m_motion;
}

void WindowMotion::Stop() {
    m_motion.Kill();
    if (!m_node) return;
    m_node->SetLocalScale(m_restScale);
    // A stretched node is restored by its offsets, because Rise and Sink move only its lower one.
    if (!IsStretched()) return m_node->SetAnchoredPosition(m_restPosition);
    m_node->SetOffsetMin(m_restOffsetMin);
    m_node->SetOffsetMax(m_restOffsetMax);
}

bool WindowMotion::IsStretched() const {
    return m_node->AnchorMin() == Vec2(0, 0) && m_node->AnchorMax() == Vec2(1, 1);
}

Tween WindowMotion::Rise() {
    if (IsStretched()) {
        // Lowers just the bottom edge: a lower offset of (0, 0) starts at (0, -100), and the top
        // edge stays put.
        m_node->SetOffsetMin(m_restOffsetMin - RiseDistance);
        return Tweens::OffsetMin(m_node, m_restOffsetMin, m_seconds);
    }
    m_node->SetAnchoredPosition(m_restPosition - RiseDistance);
    return Tweens::Slide(m_node, m_restPosition, m_seconds);
}

Tween WindowMotion::Sink() {
    return IsStretched() ? Tweens::OffsetMin(m_node, m_restOffsetMin - RiseDistance, m_seconds)
                         : Tweens::Slide(m_node, m_restPosition - RiseDistance, m_seconds);
}

// Takes its own 0.16 + 0.07 = 0.23 seconds, whatever `m_seconds` says. A rest scale of 2 goes from
// 0.2 up to 2.1 and back to 2.
Tween WindowMotion::Bounce() {
    m_node->SetLocalScale(m_restScale * BounceStartScale);
    return Sequence::Start(m_node)
        .Append(Tweens::Scale(m_node, m_restScale * BouncePeakScale, BounceGrowSeconds).Ease(EEase::OutQuad))
        .Append(Tweens::Scale(m_node, m_restScale, BounceSettleSeconds).Ease(EEase::InSine));
}

// Changes one axis and keeps the other. With a screen width of 1080.5, Left gives x = -1081 and
// Right 1081. Callers have already dealt with the types that have no side, so what reaches the
// last branch is Top or Bottom.
Vec3 WindowMotion::Outside(EPopupWindowType side) const {
    using enum EPopupWindowType;
    Vec3 position = m_node->LocalPosition();
    if (side == Left || side == Right)
        position.x = std::ceil(UI::SCREEN_WIDTH) * (side == Left ? -1 : 1);
    else
        position.y = std::ceil(UI::SCREEN_HEIGHT) * (side == Bottom ? -1 : 1);
    return position;
}

Tween WindowMotion::FadeIn() {
    return Fade(0, 1).Ease(EEase::InOutSine);
}

Tween WindowMotion::FadeOut() {
    return Fade(1, 0);
}

Tween WindowMotion::Fade(float from, float to) {
    m_fade.Kill();
    const Ref<Group> group = m_node->GetOrAdd<Group>();
    group->SetAlpha(from);
    return m_fade = Tweens::Fade(group, to, m_seconds);
}

} // namespace Zandrel
