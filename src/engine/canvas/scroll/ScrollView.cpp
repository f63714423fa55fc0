/*
 * Moves a content node inside a clipped viewport by finger, wheel and remaining speed. A drag
 * keeps both the place where the finger alone would have the content and the place it was given;
 * past an end the two differ, as the movement mode softens or drops the excess. Once a frame
 * `OnLateFrame` flushes the layout, then either measures the finger's speed or plays out wheel and
 * coasting, and reports a change. The limits come from `Overshoot`, which tests a move before it
 * is made. At rest, a snapshot lets later frames return early.
 */
#include "engine/canvas/scroll/ScrollView.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Clip.h"
#include "engine/canvas/layout/Fitter.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/pointer/Pointer.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"

namespace Engine {
namespace {

/// Just past an end the content follows the finger at this rate; it never gets as far as a whole viewport.
constexpr float PullRate = 0.55f;
/// Distances and speeds below these count as none.
constexpr float Negligible = 0.01f, RestDistance = 0.5f, RestSpeed = 5;
/// Per second: how fast the measured speed follows the finger, and how fast the wheel's distance is covered.
constexpr float VelocityResponse = 25, WheelResponse = 20;

// Grows ever more slowly and stays below `viewSize`: in a view of 1000, a pull of 1000 shows as
// 550 * 1000 / 1550, about 355.
float Resist(float pull, float viewSize) {
    return viewSize > 0 ? pull * PullRate * viewSize / (std::abs(pull) * PullRate + viewSize) : 0;
}

/// The inverse of `Resist`.
float PullFor(float overshoot, float viewSize) {
    // The lower bound of 1 keeps the divisor positive when the overshoot reaches the size of the
    // view.
    return overshoot * viewSize / (PullRate * std::max(1.f, viewSize - std::abs(overshoot)));
}

// The share of a remaining way to cover in this time. Being exponential, it gives the same result
// for one long step as for several short ones; a response of 20 covers about 28% in a 60th of a
// second.
float Approach(float response, float seconds) {
    return 1 - std::exp(-response * seconds);
}

// True for content at the origin that is anchored to the centre, or that exactly fills its parent
// and has a layout group. Other content was placed on purpose and keeps its anchors.
bool IsUnplaced(const Node& content) {
    const Vec2 centre{0.5f, 0.5f};
    if (content.AnchoredPosition() != Vec2()) return false;
    if (content.AnchorMin() == centre && content.AnchorMax() == centre) return true;
    const bool fillsParent = content.AnchorMin() == Vec2() && content.AnchorMax() == Vec2{1, 1};
    return fillsParent && content.SizeDelta() == Vec2() && content.Peek<LayoutGroup>();
}

} // namespace

REGISTER_COMPONENT(ScrollView)

Ref<Node> ScrollView::Content() const {
    if (m_content) return m_content;
    const Node& holder = m_viewport ? *m_viewport : OwnNode();
    return holder.ChildCount() > 0 ? holder.Child(0) : nullptr;
}

void ScrollView::SetContent(Ref<Node> content) {
    m_content = std::move(content);
    // Before creation the content is only stored; `OnCreated` adopts it.
    if (WasCreated()) AdoptContent();
}

Ref<Node> ScrollView::Viewport() const {
    if (m_viewport) return m_viewport;
    return m_content && m_content->Parent() ? m_content->Parent() : GetNode();
}

void ScrollView::OnCreated() {
    AdoptContent();
}

void ScrollView::OnChildrenChanged() {
    // Once content is adopted, later children do not replace it.
    if (WasCreated() && !m_content) AdoptContent();
}

void ScrollView::OnDeactivated() {
    m_dragging = false;
    // The first frame after reactivation then runs in full, even if nothing has moved.
    m_restingAt.reset();
    StopMovement();
}

void ScrollView::AdoptContent() {
    m_content = Content();
    if (!m_content) return;
    Viewport()->GetOrAdd<Clip>();
    if (!IsUnplaced(*m_content)) return;

    const Vec2 size = m_content->SizeDelta();
    // Along a scrolled axis the content hangs from the top left corner. On the other it stretches
    // from 0 to 1 if it has no size there, and is otherwise centred with both anchors at 0.5.
    Vec2 min{0, 1}, max{0, 1}, pivot{0, 1};
    for (int axis : {0, 1}) {
        if (Scrolls(axis)) continue;
        pivot[axis] = 0.5f;
        min[axis] = size[axis] == 0 ? 0 : 0.5f;
        max[axis] = 1 - min[axis];
    }
    m_content->SetAnchors(min, max);
    m_content->SetPivot(pivot);

    const int along = IsVertical() ? 1 : 0;
    // Without a size along the scroll there would be nothing to scroll, so content that can report
    // its layout gets a fitter, unless it already has a layout component.
    if (size[along] == 0 && m_content->Peek<ILayoutSource>() && !m_content->Peek<LayoutComponent>())
        m_content->Add<Fitter>()->SetFit(along == 1 ? EFit::Height : EFit::Width);
}

Rect ScrollView::ContentBounds() const {
    const Ref<Node> viewport = Viewport(), content = Content();
    if (!content) return viewport->LocalRect();
    Rect bounds = Canvas::RelativeBounds(*viewport, *content, false);
    for (int axis : {0, 1}) {
        // Content smaller than the view counts as filling it, the lack being shared out by its
        // pivot. With a height of 300 in a view of 500 and the pivot at the top, all 200 are added
        // below, so the content rests at the top.
        const float lack = std::max(0.f, viewport->Size()[axis] - bounds.Size()[axis]);
        bounds.min[axis] -= lack * content->Pivot()[axis];
        bounds.max[axis] += lack * (1 - content->Pivot()[axis]);
    }
    return bounds;
}

Vec2 ScrollView::HiddenSize() const {
    const Vec2 hidden = ContentBounds().Size() - Viewport()->Size();
    return {std::max(0.f, hidden.x), std::max(0.f, hidden.y)};
}

Vec2 ScrollView::Overshoot(Vec2 move) const {
    if (m_movement == EScrollMovement::Unrestricted) return {};
    const Rect view = Viewport()->LocalRect(), content = ContentBounds();
    // What `move` would leave uncovered at the low and the high end. The bounds are at least as
    // large as the view, so only one end can be open. With a view of 0 to 100 and content of 0 to
    // 300, a move of 20 overshoots by 20, one of -250 by -50; subtracting that gives the nearest
    // allowed move.
    const Vec2 gapBefore = content.min + move - view.min, gapAfter = view.max - content.max - move;
    Vec2 overshoot;
    for (int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        if (gapBefore[axis] > Negligible) overshoot[axis] = gapBefore[axis];
        if (gapAfter[axis] > Negligible) overshoot[axis] = -gapAfter[axis];
    }
    return overshoot;
}

float ScrollView::NormalizedAlong(int axis) const {
    Layout::Flush();
    // Counted from the left and the bottom, so a vertical view at its top gives 1. With nothing
    // hidden there is no share to take, and the answer is 0 or 1.
    const float passed = (Viewport()->LocalRect().min - ContentBounds().min)[axis], hidden = HiddenSize()[axis];
    if (hidden > Negligible) return passed / hidden;
    return passed > Negligible ? 1 : 0;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (int axis : {0, 1}) SetNormalizedAlong(axis, position[axis]);
}

void ScrollView::SetNormalizedAlong(int axis, float position) {
    Layout::Flush();
    Vec2 move;
    // The reverse of `NormalizedAlong`: puts the content's low edge `position` times the hidden
    // size before that of the view.
    move[axis] = (Viewport()->LocalRect().min - ContentBounds().min - HiddenSize() * position)[axis];
    MoveBy(move);
    m_velocity[axis] = m_wheelLeft[axis] = 0;
}

void ScrollView::Reveal(const Ref<Node>& node, float margin) {
    Layout::Flush();
    const Rect view = Viewport()->LocalRect(), target = Canvas::RelativeBounds(*Viewport(), *node, false);
    Vec2 move;
    for (int axis : {0, 1}) {
        // The moves that bring the low edge and the high edge just inside. In a view of 0 to 100
        // without margin, a node from 80 to 120 gives -80 and -20, hence a move of -20. If the
        // node is too large for the view, `most` wins and its top or right edge is shown.
        const float least = view.min[axis] + margin - target.min[axis],
                    most = view.max[axis] - margin - target.max[axis];
        if (Scrolls(axis)) move[axis] = std::min(std::max(0.f, least), most);
    }
    StopMovement();
    // Taking off the overshoot keeps the content within its ends, even if the margin is then not
    // met.
    MoveBy(move - Overshoot(move));
}

void ScrollView::StopMovement() {
    m_velocity = m_wheelLeft = {};
}

void ScrollView::MoveBy(Vec2 move) {
    const Ref<Node> content = Content();
    if (!content) return;
    const Vec2 position = content->AnchoredPosition() + move;
    if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

void ScrollView::GrabAt(Vec2 pointer) {
    m_pointer = pointer;
    m_pulledTo = m_draggedTo = m_content->AnchoredPosition();
    if (m_movement != EScrollMovement::Elastic) return;
    const Vec2 overshoot = Overshoot();
    // Content already past an end shows a softened pull, so the full pull is worked out again.
    // Otherwise the next drag would soften it a second time and the content would jump.
    for (int axis : {0, 1}) m_pulledTo[axis] += PullFor(overshoot[axis], Viewport()->Size()[axis]) - overshoot[axis];
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!m_content || !IsActiveAndEnabled()) return;
    m_dragging = true;
    // Remembered so that `OnLateFrame` ends only those drags that a pointer began.
    m_heldByPointer = Pointer::IsDown();
    m_wheelLeft = m_draggedThisFrame = {};
    GrabAt(Canvas::ScreenToLocal(*Viewport(), event.position));
    onBeginDrag(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_dragging || !m_content) return;
    const Vec2 position = m_content->AnchoredPosition();
    // Something other than this drag has moved the content, so the drag goes on from the new place
    // instead of pulling it back.
    if (position != m_draggedTo) GrabAt(m_pointer);

    const Vec2 pointer = Canvas::ScreenToLocal(*Viewport(), event.position);
    for (int axis : {0, 1})
        if (Scrolls(axis)) m_pulledTo[axis] += pointer[axis] - m_pointer[axis];
    m_pointer = pointer;

    // The part of the finger's wish that lies past an end. `move` first goes only as far as the
    // end; elastic movement then adds the softened rest.
    const Vec2 pull = Overshoot(m_pulledTo - position);
    Vec2 move = m_pulledTo - position - pull;
    if (m_movement == EScrollMovement::Elastic)
        for (int axis : {0, 1}) move[axis] += Resist(pull[axis], Viewport()->Size()[axis]);
    else
        m_pulledTo -= pull;
    MoveBy(move);
    // Summed up, as several drag events may come in one frame.
    m_draggedThisFrame += move;
    m_draggedTo = m_content->AnchoredPosition();
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    // Takes in what was dragged since the last late frame, which would be lost once `m_dragging`
    // is off.
    if (m_dragging && m_draggedThisFrame != Vec2()) TrackVelocity(Time::UnscaledDelta());
    m_dragging = false;
    onEndDrag(event);
}

void ScrollView::OnScroll(const PointerEvent& event) {
    Vec2 notches = event.scrollDelta;
    // A mouse has one wheel, which then moves a sideways view.
    if (!IsVertical() && notches.x == 0) notches.x = -notches.y;
    // The wheel takes over from coasting. The distance is only noted here, and `TurnWheel` covers
    // it over the coming frames.
    m_velocity = {};
    for (int axis : {0, 1})
        if (Scrolls(axis)) m_wheelLeft[axis] -= notches[axis] * m_wheelStep;
}

void ScrollView::OnLateFrame() {
    if (!m_content) return;
    // The bounds and sizes read below depend on a finished layout.
    Layout::Flush();
    // A gesture that was handed to another view sends its end there.
    if (m_heldByPointer && !Pointer::IsDown()) m_dragging = false;
    const bool still = !m_dragging && m_velocity == Vec2() && m_wheelLeft == Vec2();
    if (still && m_restingAt && *m_restingAt == CurrentRest()) return;
    m_restingAt.reset();
    ++m_measuredFrames;
    const float seconds = Time::UnscaledDelta();
    if (m_dragging) {
        TrackVelocity(seconds);
    } else {
        TurnWheel(seconds);
        Coast(seconds);
    }
    ReportChange();
    // Noted after the report, whose listeners may have set something moving again.
    if (!m_dragging && m_velocity == Vec2() && m_wheelLeft == Vec2() && Overshoot() == Vec2())
        m_restingAt = CurrentRest();
}

ScrollView::Rest ScrollView::CurrentRest() const {
    const Ref<Node> viewport = Viewport();
    // The world matrices and rects also reveal changes made from outside, such as a new content
    // size, and these wake the view.
    return {.content = m_content.Get(),
            .viewport = viewport.Get(),
            .contentWorld = m_content->WorldMatrix(),
            .viewportWorld = viewport->WorldMatrix(),
            .contentRect = m_content->LocalRect(),
            .viewRect = viewport->LocalRect(),
            .movement = m_movement,
            .horizontal = IsHorizontal(),
            .vertical = IsVertical()};
}

void ScrollView::TrackVelocity(float seconds) {
    if (seconds <= 0 || !m_inertia) return;
    // Blends towards the speed of this frame, by about a third at 60 frames a second: 10 units in
    // one frame are 600 per second and lift the speed from 0 to about 204. Frames without movement
    // draw it back to 0, so a finger that pauses before lifting leaves little speed.
    m_velocity = Lerp(m_velocity, std::exchange(m_draggedThisFrame, {}) / seconds, Approach(VelocityResponse, seconds));
}

void ScrollView::TurnWheel(float seconds) {
    if (m_wheelLeft == Vec2()) return;
    // The last half unit is covered in one step, as shares of the rest alone would never finish.
    const Vec2 step =
        m_wheelLeft.Length() < RestDistance ? m_wheelLeft : m_wheelLeft * Approach(WheelResponse, seconds);
    const Vec2 overshoot = Overshoot(step);
    // Reaching an end on either axis discards the whole remaining distance.
    m_wheelLeft = overshoot == Vec2() ? m_wheelLeft - step : Vec2();
    MoveBy(step - overshoot);
}

void ScrollView::Coast(float seconds) {
    const Vec2 overshoot = Overshoot();
    if (overshoot == Vec2() && m_velocity == Vec2()) return;
    Vec2 move{CoastAlong(0, overshoot.x, seconds), CoastAlong(1, overshoot.y, seconds)};
    if (m_movement == EScrollMovement::Clamped) {
        // Clamped content stops at the end and loses its speed there, so it does not keep pushing.
        const Vec2 beyond = Overshoot(move);
        move -= beyond;
        for (int axis : {0, 1})
            if (beyond[axis] != 0) m_velocity[axis] = 0;
    }
    MoveBy(move);
}

float ScrollView::CoastAlong(int axis, float overshoot, float seconds) {
    float& speed = m_velocity[axis];
    if (overshoot == 0 || m_movement != EScrollMovement::Elastic) {
        // `m_deceleration` is the share of speed that is left after one second: with 0.1, a speed
        // of 1000 falls to about 316 in half a second.
        speed *= std::pow(m_deceleration, seconds);
        if (!m_inertia || !Scrolls(axis) || std::abs(speed) < RestSpeed) speed = 0;
        return speed * seconds;
    }
    // One step of a critically damped spring, solved exactly so that it is stable at any frame rate.
    const float stiffness = 2 / std::max(m_elasticity, Negligible), decay = std::exp(-stiffness * seconds);
    // With a stiffness of 20, an overshoot of 100 at rest becomes about 95.5 after a 60th of a
    // second, so the content moves back by 4.5.
    const float drift = (speed + stiffness * overshoot) * seconds, next = (overshoot + drift) * decay;
    speed = (speed - stiffness * drift) * decay;
    // Goes on while the content is on the same side and either more than `RestDistance` out or
    // still heading outward. Otherwise it lands exactly on the end, without swinging past it.
    if (next * overshoot > 0 && (std::abs(next) > RestDistance || speed * overshoot > 0)) return next - overshoot;
    speed = 0;
    return -overshoot;
}

void ScrollView::ReportChange() {
    const Rect content = ContentBounds(), view = Viewport()->LocalRect();
    if (content == m_reportedContent && view == m_reportedView) return;
    // Stored before the signal, so a listener that asks for another report does not get the same
    // change again.
    m_reportedContent = content;
    m_reportedView = view;
    onValueChanged(NormalizedPosition());
}

} // namespace Engine
