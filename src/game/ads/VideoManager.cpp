/*
 * Runs one video watch at a time from fields that hold the current source, kind and callback.
 * StartAd fills them once the request is sent; the service's acceptance leads through
 * HandleStartCallback to StartAction, which picks the ad, the skip window or a ready result.
 * Results pass through HandleWatchVideoOver into a routine that waits for the end of the frame and
 * then branches on the kind of watch. Interstitials skip the service and share only the callback
 * field.
 */
#include "game/ads/VideoManager.h"

#include "game/activities/ETaskKey.h"
#include "game/activities/TaskLogic.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/video/UIForceVideoSkipWindow.h"
#include "game/kernel/Constant.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/shop/AdRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/TATools.h"
#include "game/platform/ThirdSDK.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {

namespace {

// The pending flag is released before the result code is read, so a refusal by the service also
// lets the next watch start.
void HandleStartWatchVideo(const StartWatchVideoResDef& res) {
    const auto manager = VideoManager::Get();
    if (!manager) return;
    manager->EndStartRequest();
    if (res.code == HttpResultCode::SUCCESS) manager->HandleStartCallback();
}
REPLY_HANDLER(START_WATCH_VIDEO, HandleStartWatchVideo)

const char* FailureText(EVideoResultType result) {
    switch (result) {
        case EVideoResultType::Cancel: return "^text_video_fail1";
        case EVideoResultType::LoadFail: return "^text_ad_load_fail";
        case EVideoResultType::Abnormal: return "^text_net_connect_timeout";
        default: return "^text_video_fail2";
    }
}

void ShowSkipWindow(Action<EVideoResultType> callback) {
    if (const auto ui = UI::Get()) ui->GetWindow<UIForceVideoSkipWindow>()->ShowWindow(std::move(callback));
}

} // namespace

void VideoManager::StartWatch(const std::string& openSource, Action<EVideoResultType> watchCallBack, int bookId,
                              int chapterId, bool updateProgress, const std::string& secondParma) {
    StartAd(openSource, AdWatchType::Common, std::move(watchCallBack), bookId, chapterId, updateProgress, secondParma);
}

void VideoManager::StartWatchForceAd(const std::string& openSource, Action<EVideoResultType> watchCallBack, int bookId,
                                     int chapterId, bool updateProgress, const std::string& secondParma) {
    StartAd(openSource, AdWatchType::Force, std::move(watchCallBack), bookId, chapterId, updateProgress, secondParma);
}

void VideoManager::StartAd(const std::string& openSource, AdWatchType adWatchType,
                           Action<EVideoResultType> watchCallBack, int bookId, int chapterId, bool updateProgress,
                           const std::string& secondParma) {
    if (m_isStarting) {
        // The refused caller's callback travels in the routine and not in m_watchCallBack, which
        // belongs to the pending watch.
        StartRoutine(RefuseLater(std::move(watchCallBack)));
        return;
    }
    const SentRequest sent = HttpMsgReq::SendStartWatchVideoReq(openSource, bookId, chapterId);
    // An unsent request is refused in the same way. The fields are written only below this point,
    // so they still describe the earlier watch.
    if (!sent) {
        StartRoutine(RefuseLater(std::move(watchCallBack)));
        return;
    }
    // The flag covers only the wait for the service's answer, not the playing of the video.
    m_isStarting = true;
    // A request that fails gets no reply to clear the flag; without this handler each later start
    // would be refused as still pending.
    sent.OnFailure({this, [this](std::optional<int>) { EndStartRequest(); }});
    m_adType = adWatchType;
    m_openSource = openSource;
    m_watchCallBack = std::move(watchCallBack);
    this->secondParma = secondParma;
    m_bUpdateProgress = updateProgress;
    s_startCallBack = {this, &VideoManager::StartAction};
    TATools::SendWatchAd(openSource, secondParma);
}

void VideoManager::HandleStartCallback() {
    if (s_startCallBack) s_startCallBack();
}

void VideoManager::EndStartRequest() {
    m_isStarting = false;
}

void VideoManager::StartAction() {
    // With ads switched off nothing is played and the watch counts as a success, so rewards and
    // callbacks take their usual path.
    if (!Constant::AdMode) return HandleWatchVideoOver(EVideoResultType::Success);
    const Ref<GoogleAdMobController> controller = GoogleAdMobController::Get();
    if (controller && controller->IsRewardedAdReady())
        return controller->ShowRewardedAd({this, &VideoManager::HandleWatchVideoOver}, m_adType == AdWatchType::Common);
    // A forced watch without a ready ad goes straight to the skip window with the caller's
    // callback, passing over StartCallback and its reports. A common one ends as LoadFail and is
    // explained in an alert.
    if (m_adType == AdWatchType::Force) return ShowSkipWindow(m_watchCallBack);
    HandleWatchVideoOver(EVideoResultType::LoadFail);
}

void VideoManager::HandleWatchVideoOver(EVideoResultType result) {
    StartRoutine(StartCallback(result));
}

Routine VideoManager::StartCallback(EVideoResultType result) {
    // Callbacks, alerts and new windows run after the current frame, outside the call that
    // delivered the ad's result.
    co_await EndOfFrame();
    if (m_adType == AdWatchType::Force) {
        // Only an abnormal end of a forced watch is replaced by the skip window; other results, a
        // cancel among them, go to the caller as they are.
        if (result == EVideoResultType::Abnormal) {
            ShowSkipWindow(m_watchCallBack);
        } else if (m_watchCallBack) {
            m_watchCallBack(result);
        }
        if (result == EVideoResultType::Success) SendAttribution();
    } else if (result != EVideoResultType::Success) {
        ReportCommonFailure(result);
    } else {
        ReportCommonSuccess();
    }
    TATools::SendEndWatchAd(m_openSource, static_cast<int>(result), secondParma);
}

Routine VideoManager::RefuseLater(Action<EVideoResultType> watchCallBack) {
    co_await EndOfFrame();
    if (watchCallBack) watchCallBack(EVideoResultType::LoadFail);
}

void VideoManager::ReportCommonFailure(EVideoResultType result) {
    // An abnormal end sets up the ad network again before the player reads the alert, so that a
    // later try does not depend on the state that broke.
    if (result == EVideoResultType::Abnormal)
        if (const auto controller = GoogleAdMobController::Get()) controller->AbMobAdsInit();
    // Copied because the alert is confirmed at some later time, when m_watchCallBack may already
    // hold the callback of another watch.
    const Action<EVideoResultType> callback = m_watchCallBack;
    Dialogs::Alert(FailureText(result), {this, [callback, result] {
                                             if (callback) callback(result);
                                         }});
}

void VideoManager::ReportCommonSuccess() {
    // The caller hears of the success first, so its reward is handled before the task progress is
    // played.
    if (m_watchCallBack) m_watchCallBack(EVideoResultType::Success);
    if (const auto logic = LogicMgr::Get(); logic && logic->m_TaskLogic) {
        TaskLogic& tasks = *logic->m_TaskLogic;
        // Emptied even when this watch counts for no task, so that the playback below does not
        // repeat entries of earlier updates.
        tasks.bookTaskProgressList.clear();
        if (m_bUpdateProgress) tasks.UpdateTask(ETaskKey::AccumulatedWatchADKey, 1, EFinishTaskType::add);
        tasks.PlayBookTaskProgress();
    }
    SendAttribution();
}

void VideoManager::SendAttribution() const {
    if (const auto sdk = ThirdSDK::Get()) sdk->AFSendEvent("af_ads", {m_openSource});
}

void VideoManager::StartInterstitialAd(const std::string& openSource, Action<EVideoResultType> watchCallBack) {
    // Takes the same field as the rewarded watches, while m_adType, m_openSource and the pending
    // flag stay untouched. It has to be set before the ad is shown, since the result is delivered
    // through it.
    m_watchCallBack = std::move(watchCallBack);
    if (const auto controller = GoogleAdMobController::Get())
        controller->ShowInterstitialAd({this, &VideoManager::HandleWatchIsInterstitialOver});
    TATools::SendWatchAd(openSource, openSource);
}

void VideoManager::HandleWatchIsInterstitialOver(EVideoResultType result) {
    StartRoutine(StartInterstitialCallback(result));
}

Routine VideoManager::StartInterstitialCallback(EVideoResultType result) {
    co_await EndOfFrame();
    // The result is passed on unchanged: an interstitial brings no alert, task progress or
    // attribution.
    if (m_watchCallBack) m_watchCallBack(result);
}

void VideoManager::ShowBannerAd() {
    if (const auto controller = GoogleAdMobController::Get()) controller->ShowBannerAd();
}

void VideoManager::HideBannerAd() {
    if (const auto controller = GoogleAdMobController::Get()) controller->HideBannerAd();
}

} // namespace Zandrel
