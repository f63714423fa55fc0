/*
 * Keeps a handle's anchors in step with a scroll view. Starting finds the view and the handle, and
 * from then on the view's change signal drives the placement.
 */
#include "engine/canvas/scroll/Scrollbar.h"

#include "engine/scene/ComponentType.h"

namespace Engine {
namespace {

/// The share of the bar that the handle keeps in the longest list.
constexpr float ShortestHandle = 0.05f;

} // namespace

REGISTER_COMPONENT(Scrollbar)

bool Scrollbar::IsNeeded() const {
    return m_view && m_view->HiddenSize()[Axis()] >= 1;
}

float Scrollbar::Value() const {
    return m_view ? Clamp01(m_view->NormalizedPosition()[Axis()]) : 0;
}

void Scrollbar::OnStarted() {
    if (!m_view) m_view = OwnNode().GetInParents<ScrollView>();
    if (!m_handle) m_handle = OwnNode().Child(0);
    m_view->onValueChanged.Add(this, &Scrollbar::PlaceHandle);
    PlaceHandle();
}

void Scrollbar::PlaceHandle() {
    const float value = Value();
    m_handle->SetActive(IsNeeded());
    if (!IsNeeded()) return;
    const int axis = Axis();
    const float inSight = m_view->Viewport()->Size()[axis];
    const float length = std::max(ShortestHandle, inSight / (inSight + m_view->HiddenSize()[axis]));
    Vec2 min{0, 0}, max{1, 1};
    // With 400 in sight and 1200 hidden the length is 0.25, so a value of 1 puts the handle from
    // 0.75 to 1, flush with the end.
    min[axis] = value * (1 - length);
    max[axis] = min[axis] + length;
    m_handle->SetAnchors(min, max);
}

} // namespace Engine
