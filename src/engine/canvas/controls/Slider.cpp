/*
 * Keeps a number within a range and shows it by the anchors of two nodes. A pointer position
 * becomes a share of the track, then a value, and SetValue fits it, shows it and signals a change.
 * The range and rounding setters take the same path, so the current value is fitted again.
 */
#include "engine/canvas/controls/Slider.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/ComponentType.h"

namespace Engine {
namespace {

void AnchorAlong(Node& node, int axis, float from, float to) {
    Vec2 min = node.AnchorMin(), max = node.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    node.SetAnchors(min, max);
}

} // namespace

REGISTER_COMPONENT(Slider)

void Slider::OnCreated() {
    if (!m_fill) m_fill = OwnNode().FindDescendant("fill");
    if (!m_handle) m_handle = OwnNode().FindDescendant("handle");
    const int across = 1 - Axis();
    // A fill with no breadth of its own would not show, so it is stretched across its parent.
    if (m_fill && m_fill->Size()[across] == 0 && m_fill->SizeDelta()[across] == 0) AnchorAlong(*m_fill, across, 0, 1);
    SetValueWithoutNotify(m_value);
}

void Slider::SetValue(float value) {
    const float before = m_value;
    SetValueWithoutNotify(value);
    // Compared after fitting, so dragging on beyond an end signals nothing more.
    if (m_value != before) onValueChanged(m_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // In this order a value that is no number, such as none out of none, becomes the minimum.
    m_value = std::min(std::max(m_minValue, m_wholeNumbers ? std::round(value) : value), m_maxValue);
    ShowValue();
}

float Slider::NormalizedValue() const {
    // An empty range counts as 0 rather than dividing by zero.
    return m_maxValue > m_minValue ? (m_value - m_minValue) / (m_maxValue - m_minValue) : 0;
}

void Slider::SetRange(float min, float max) {
    m_minValue = min;
    m_maxValue = max;
    SetValue(m_value);
}

void Slider::SetWholeNumbers(bool whole) {
    m_wholeNumbers = whole;
    SetValue(m_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // A touch moves the value at once, without waiting for a drag.
    Slider::OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    // ShowValue sets anchors, which are shares of the parent, so the pointer is measured against
    // that parent too.
    const Node& track = *(m_handle ? m_handle->Parent() : m_fill ? m_fill->Parent() : GetNode());
    const int axis = Axis();
    if (!Responds() || track.Size()[axis] <= 0) return;
    const float share =
        (Canvas::ScreenToLocal(track, event.position) - track.LocalRect().min)[axis] / track.Size()[axis];
    SetNormalizedValue(IsReversed() ? 1 - share : share);
}

bool Slider::IsReversed() const {
    return m_direction == ESliderDirection::RightToLeft || m_direction == ESliderDirection::TopToBottom;
}

void Slider::ShowValue() {
    const float at = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
    // Right to left at a share of 0.3, `at` is 0.7 and the fill spans 0.7 to 1.
    if (m_fill) AnchorAlong(*m_fill, Axis(), IsReversed() ? at : 0, IsReversed() ? 1 : at);
    if (m_handle) AnchorAlong(*m_handle, Axis(), at, at);
}

} // namespace Engine
