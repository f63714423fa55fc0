/*
 * Drives a run of option videos with two clocks that advance in OnFrame. SetCount resets
 * everything for a new run; StartCountDown, called after a video, starts the pause whose end asks
 * AdLogic for the next one. The run's own clock keeps going through videos and pauses alike.
 */
#include "game/ads/video/UIAdLoadingWindow.h"

#include "engine/canvas/text/Label.h"
#include "game/ads/AdLogic.h"
#include "game/ads/EVideoResultType.h"
#include "game/kernel/LogicMgr.h"

namespace Zandrel {

REGISTER_COMPONENT(UIAdLoadingWindow)

void UIAdLoadingWindow::OnCreated() {
    UIWindow::OnCreated();
    closeBtn->onClick.Add(this, &UIAdLoadingWindow::OnClickCloseRun);
}

void UIAdLoadingWindow::SetCount(int maxCount) {
    this->maxCount = maxCount;
    progressText->SetActive(maxCount > 1);
    curCount = 0;
    curTime = Life;
    startCountDown = false;
    countDownTime = 0;
    countDownText->SetActive(false);
    closeBtn->SetActive(false);
    // A new run starts at none done, whatever the last one reached.
    if (maxCount > 1) RefreshCount();
}

void UIAdLoadingWindow::AddCount() {
    // Going past the maximum wraps to zero: with three videos the count runs 0, 1, 2, 3 and then
    // 0.
    curCount = curCount + 1 > maxCount ? 0 : curCount + 1;
    RefreshCount();
}

void UIAdLoadingWindow::RefreshCount() {
    progressText->SetText("{0}/{1}", curCount, maxCount);
}

void UIAdLoadingWindow::StartCountDown(EVideoResultType result) {
    // Other results leave the count as it is, but the pause and the next video still follow.
    if (result == EVideoResultType::Success) AddCount();
    countDownText->SetActive(true);
    countDownText->SetLiteralText("00:00");
    countDownTime = 0;
    startCountDown = true;
}

void UIAdLoadingWindow::OnFrame() {
    UIWindow::OnFrame();
    const float delta = Time::Delta();
    if (startCountDown) {
        countDownTime += delta;
        // The clock counts up and is capped at 5, so 3.7 s reads "00:03". The fixed zero in the
        // format relies on the pause staying below ten seconds.
        countDownText->SetLiteralText(Format("00:0{}", std::min(int(countDownTime), int(PauseSeconds))));
        if (countDownTime > PauseSeconds) {
            countDownText->SetActive(false);
            // The pause is ended before the next video is requested, so one pause asks for one
            // video.
            startCountDown = false;
            countDownTime = 0;
            LogicMgr::Get()->m_adLogic->WatchOptionAd();
        }
    }
    if (curTime > 0) {
        curTime -= delta;
        // Hiding at one second left ends the run after about 59 s; setting the clock to zero keeps
        // this branch from running again in later frames.
        if (curTime <= 1) {
            curTime = 0;
            Hide();
        } else if (curTime <= CloseFrom) {
            closeBtn->SetActive(true);
        }
    }
}

void UIAdLoadingWindow::OnClickCloseRun() {
    LogicMgr::Get()->m_adLogic->CancelOptionAd();
    Hide();
}

} // namespace Zandrel
