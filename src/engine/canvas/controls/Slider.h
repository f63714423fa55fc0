#pragma once

#include "engine/canvas/controls/Control.h"

namespace Engine {

enum class ESliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
ENUM_NAMES(ESliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// A value in a range. It stretches the node `fill` and moves the node `handle` across their parents, by their anchors;
/// by default these are the descendants of those names. With `takesTouches` off it serves as a progress bar.
class Slider : public Control, public IDrag {
public:
    /// Also when the value is set by code.
    Signal<float> onValueChanged;

    float Value() const { return m_value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float share) { SetValue(Lerp(m_minValue, m_maxValue, share)); }
    float MinValue() const { return m_minValue; }
    float MaxValue() const { return m_maxValue; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreated() override;

private:
    int Axis() const { return m_direction >= ESliderDirection::BottomToTop ? 1 : 0; }
    bool IsReversed() const;
    void ShowValue();

    float m_value = 0, m_minValue = 0, m_maxValue = 1;
    bool m_wholeNumbers = false;
    ESliderDirection m_direction = ESliderDirection::LeftToRight;
    Ref<Node> m_fill, m_handle;
    FIELDS(Slider, m_value, m_minValue, m_maxValue, m_wholeNumbers, m_direction, m_fill, m_handle)
};

} // namespace Engine
