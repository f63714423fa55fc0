#pragma once

#include "engine/canvas/TouchArea.h"
#include "engine/canvas/pointer/PointerEvent.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Tells a short tap from a held press.
class RepeatButton : public TouchArea, public IPointerDown, public IPointerUp, public IPointerExit {
public:
    /// `onPress` comes in every frame of a press older than `interval`, or with `invokeOnce` in the first.
    Signal<> onClick, onPress, onRelease;
    bool invokeOnce = false;
    float interval = 0.2f;
    FIELDS(RepeatButton, invokeOnce, interval)

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void OnFrame() override;
    void Release();

    bool hadInvoke = false;
    bool isPointerDown = false;
    float recordTime = 0;
};

/// Tells of the press, of each frame that it lasts, and of the release.
class ButtonListener : public TouchArea, public IPointerDown, public IPointerUp {
public:
    Signal<> m_downAction, m_downingAction, m_upAction;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnFrame() override;

    bool m_downing = false;
};

/// One action for the press and one for the release.
class ClickDownUpEvent : public TouchArea, public IPointerDown, public IPointerUp {
public:
    void SetDownAct(Action<> action);
    void SetUpAct(Action<> action);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Action<> clickDownAct, clickUpAct;
};

} // namespace Zandrel
