#pragma once

#include "engine/canvas/controls/Button.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// A button that also tells of a long press, which then is no click.
class CustomButton : public Button {
public:
    Signal<> OnLongPress;
    /// At every release, wherever the finger is.
    Signal<> OnClickPointerUp;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnFrame() override;
    void CheckIsLongPress();

    float m_longPressTime = 0.6f;
    FIELDS(CustomButton, m_longPressTime)

    bool m_isStartPress = false;
    float m_curPointDownTime = 0;
    bool m_longPressTrigger = false;
};

} // namespace Zandrel
