#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

enum class EVideoResultType;

/// Stays up while the player watches a run of option videos: how many are done, a pause of five seconds with a
/// running clock between two, and the next. It gives up about a minute after the run started; from half-way its
/// close button ends the run with nothing paid.
class UIAdLoadingWindow : public UIWindow {
public:
    static constexpr float Life = 60;
    static constexpr float PauseSeconds = 5;
    static constexpr float CloseFrom = 30;

    /// Starts a run of that many videos.
    void SetCount(int maxCount);
    void AddCount();
    void RefreshCount();
    /// A video of the run ended: the pause before the next.
    void StartCountDown(EVideoResultType result);

    int maxCount = 0;
    int curCount = 0;
    float curTime = 0;
    float countDownTime = 0;
    bool startCountDown = false;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void OnClickCloseRun();

    Ref<Label> progressText, countDownText;
    Ref<Button> closeBtn;
    FIELDS(UIAdLoadingWindow, progressText, countDownText, closeBtn)
};

} // namespace Zandrel
