/*
 * Moves a user through the guide by a stored progress number: the reward window, then the guide's
 * pages, then the finish reported to the service. RoleTrack and CheckGuide lead into it, and both
 * show nothing once mWardrobeGuideFinished is 1. Where a window cannot be had, the callback still
 * runs, so whoever waits for it can go on.
 */
#include "game/wardrobe/WardrobeGuideLogic.h"

#include "game/ads/EAwardReasonType.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"
#include "game/wardrobe/WardrobeUtil.h"
#include "game/wardrobe/windows/guide/UIWardrobeGuideWindow.h"

namespace Zandrel {
namespace {

constexpr int DefaultTriggerCount = 3;

int Progress() {
    return ISavedPrefs::GetInt(WardrobeGuideLogic::ProgressKey, WardrobeGuideLogic::NotStarted, true);
}

void SetProgress(int progress) {
    ISavedPrefs::SetInt(WardrobeGuideLogic::ProgressKey, progress, true);
}

} // namespace

int WardrobeGuideLogic::GetRoleCount() const {
    return ISavedPrefs::GetInt(RoleCountKey, 0, true);
}

int WardrobeGuideLogic::GetTriggerCount() const {
    return WardrobeUtil::Param("wardrobe_guide_role_trigger_count", DefaultTriggerCount);
}

// With a trigger count of 3, the first two calls store 1 and 2 and the third shows the reward. If
// no window could be had, the progress stays NotStarted, and thanks to `>=` the next call, with
// count 4, tries again.
void WardrobeGuideLogic::RoleTrack() {
    if (mWardrobeGuideFinished == 1 || Progress() >= RewardShown) return;
    const int count = GetRoleCount() + 1;
    if (count >= GetTriggerCount()) ShowReward({});
    ISavedPrefs::SetInt(RoleCountKey, count, true);
}

// The window only shows the item: the service credits it when the guide is finished.
void WardrobeGuideLogic::ShowReward(Action<> callback) {
    const int itemId = WardrobeUtil::Param("wardrobe_guide_item_id", 0);
    const auto window = itemId > 0 && UI::Get() ? UI::Get()->GetWindow<UICongratulationsWindow>() : nullptr;
    if (!window) {
        if (callback) callback();
        return;
    }
    // Stored before the window opens, so if the game ends while it is up, the next CheckGuide goes
    // on with the pages.
    SetProgress(RewardShown);
    window->ShowWindow(itemId, 1, 0, std::move(callback), EAwardReasonType::WARDROBE_GUIDE, true, false);
}

void WardrobeGuideLogic::CheckGuide(Action<> done) {
    if (mWardrobeGuideFinished == 1) {
        if (done) done();
        return;
    }
    switch (Progress()) {
        case RewardShown: return ShowGuide(std::move(done));
        case NotStarted:
            return ShowReward({this, [this, done] {
                                   // ShowReward leaves the progress alone when it has no item or
                                   // window, so it is set here as well.
                                   SetProgress(RewardShown);
                                   ShowGuide(done);
                               }});
        default:
            if (done) done();
    }
}

void WardrobeGuideLogic::ShowGuide(Action<> done) {
    const auto window = UI::Get() ? UI::Get()->GetWindow<UIWardrobeGuideWindow>() : nullptr;
    if (window) return window->ShowWindow(std::move(done));
    if (done) done();
}

void WardrobeGuideLogic::FinishedGuide() {
    SetProgress(Finished);
    // Set without waiting for the answer, so that RoleTrack and CheckGuide stop at once.
    mWardrobeGuideFinished = 1;
    // The service credits the guide's item once: an answer lost on the way back is asked for again.
    SendAgainWhenLost(HttpMsgReq::SendFinishedWardrobeGuide(), HttpMsgId::FINISHED_WARDROBE_GUIDE);
}

} // namespace Zandrel
