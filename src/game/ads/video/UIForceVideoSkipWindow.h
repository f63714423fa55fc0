#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

enum class EVideoResultType;

/// Stands in for a forced video that cannot be played: the player waits out the clock, then confirms, which counts
/// as a watched video. Neither taps before the end nor the back key leave it, so its caller always hears back.
class UIForceVideoSkipWindow : public UIPopupWindow {
public:
    static constexpr int WAIT_TIME = 15;
    static constexpr auto lockColor = "#643753";
    static constexpr auto unlockColor = "#9c0A53";

    void ShowWindow(Action<EVideoResultType> callback);
    void Show() override;
    void Countdown();
    void OnClickConfirm();
    void OnClickClose() override {}

    int mCountdown = 0;

protected:
    void OnCreated() override;

private:
    void ShowCountdown();
    void SetLocked(bool locked);

    Ref<Label> labCountdown, txtConfirmOutline;
    Ref<Button> btnConfirm;
    Ref<Image> btnConfirmBg;
    FIELDS(UIForceVideoSkipWindow, labCountdown, txtConfirmOutline, btnConfirm, btnConfirmBg)

    Action<EVideoResultType> mCallback;
    DelayHandle m_ticks;
};

} // namespace Zandrel
