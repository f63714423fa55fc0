/*
 * Offers the player a larger reward before a daily task's step is claimed. The VIP window leads,
 * by a purchase or by the normal button, to ClaimOrOfferVideo, which opens the video window for a
 * task with a video and otherwise sends the claim. The video window claims with flag 1 after a
 * watched video and with 0 without one. Each ShowWindow stores the config before it calls Show,
 * because Show fills the widgets from it.
 */
#include "game/activities/tasks/UIDailyTaskRewardWindows.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Label.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "game/activities/TaskCenterLogic.h"
#include "game/activities/TaskLogic.h"
#include "game/activities/tasks/DataDailyTask.h"
#include "game/ads/VideoManager.h"
#include "game/config/tasks/ConfigDailyTask.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/ShopLogic.h"
#include "game/ui/UI.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int VipShowType = 1;
constexpr int VipBought = 1;
constexpr auto VideoSource = "DailyTask";

TaskCenterLogic& Centre() {
    return *LogicMgr::Get()->m_TaskCenterLogic;
}

/// The next step's reward: a prop id and a count.
List<int> NextReward(const ConfigDailyTask& row) {
    List<int> reward;
    const int step = Centre().GetDailyTask().GetStep(row.taskId);
    for (const std::string& piece : Strings::Split(row.GetReward(step), ','))
        reward.push_back(Numbers::ParseInt(piece).value_or(0));
    // Callers read index 1 without a check, so a short reward is padded with zeros: "12" becomes
    // {12, 0}.
    if (reward.size() < 2) reward.resize(2);
    return reward;
}

std::string Times(const List<int>& reward, int times) {
    // Multiplied in 64 bits so that a large count cannot overflow; 50 taken 2 times reads "x100".
    return Concat("x", int64_t{reward[1]} * times);
}

} // namespace

REGISTER_COMPONENT(UIDailyTaskVipRewardWindow)
REGISTER_COMPONENT(UIDailyTaskVideoRewardWindow)

void UIDailyTaskVipRewardWindow::Claim(const Shared<ConfigDailyTask>& configDailyTask, int video) {
    // The stored step is an index from 0, while the request counts from 1: with nothing claimed
    // yet, step 1 is asked for.
    const int step = Centre().GetDailyTask().GetStep(configDailyTask->taskId);
    Centre().SendGetDailyTaskReward(configDailyTask->taskId, step + 1, video);
}

void UIDailyTaskVipRewardWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    vipClaim->onClick.Add(this, &UIDailyTaskVipRewardWindow::OnClickVipBtn);
    normalClaim->onClick.Add(this, &UIDailyTaskVipRewardWindow::OnClickNormalBtn);
    uIDontShowToday->onValueChanged.Add(this, &UIDailyTaskVipRewardWindow::OnClickNotShow);
}

void UIDailyTaskVipRewardWindow::ShowWindow(const Shared<ConfigDailyTask>& configDailyTask) {
    m_config = configDailyTask;
    m_bHasVideo = configDailyTask->video == 1;
    // The step is fixed at opening, and ClaimOrOfferVideo later asks for this one.
    m_iCurrentStep = Centre().GetDailyTask().GetStep(configDailyTask->taskId);
    Show();
}

void UIDailyTaskVipRewardWindow::Show() {
    UIPopupWindow::Show();
    // Without a task there is no reward to show, so the widgets stay as they are.
    if (!m_config) return;
    const List<int> reward = NextReward(*m_config);
    imgVipIcon->RefreshShow(reward);
    txtVipCount->SetText(Times(reward, 2));
    // These two parts swap places: one shows for a task without a video, the other for a task with
    // one.
    normalPart->SetActive(!m_bHasVideo);
    notneed->SetActive(m_bHasVideo);
    imgNormalIcon->RefreshShow(reward);
    txtNormalCount->SetText(Times(reward, 1));
    // Setting the tick silently keeps OnClickNotShow from running and overwriting the saved value
    // each time the window opens.
    uIDontShowToday->SetOnWithoutNotify(IsClick());
}

bool UIDailyTaskVipRewardWindow::IsClick() {
    return ISavedPrefs::GetInt(ISavedPrefs::dailyTaskNotShow, 0, true) >= UtilTime::GetDayZeroHourSecond(0, 0);
}

void UIDailyTaskVipRewardWindow::OnClickNotShow(bool ticked) {
    // The saved value is a time and not a flag: a tick stores the current server time, and
    // clearing it stores 0.
    ISavedPrefs::SetInt(ISavedPrefs::dailyTaskNotShow, ticked ? UtilTime::GetServerTime() : 0, true);
}

void UIDailyTaskVipRewardWindow::OnClickVipBtn() {
    LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(VipShowType, {this, &UIDailyTaskVipRewardWindow::BuyCallBack}, true,
                                                   EVipSourceType::Normal);
}

void UIDailyTaskVipRewardWindow::BuyCallBack(int result) {
    // Any other result does nothing here, so the player can still pick either button.
    if (result == VipBought) ClaimOrOfferVideo();
}

void UIDailyTaskVipRewardWindow::OnClickNormalBtn() {
    ClaimOrOfferVideo();
}

void UIDailyTaskVipRewardWindow::ClaimOrOfferVideo() {
    // Hiding first keeps this popup from staying open beneath the video window.
    Hide();
    if (!m_config) return;
    if (m_bHasVideo) return UI::Get()->GetWindow<UIDailyTaskVideoRewardWindow>()->ShowWindow(m_config);
    Centre().SendGetDailyTaskReward(m_config->taskId, m_iCurrentStep + 1, 0);
}

void UIDailyTaskVideoRewardWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnWatch->onClick.Add(this, &UIDailyTaskVideoRewardWindow::OnClickWatch);
    normalClaim->onClick.Add(this, &UIDailyTaskVideoRewardWindow::OnClickClaim);
}

void UIDailyTaskVideoRewardWindow::ShowWindow(const Shared<ConfigDailyTask>& configDailyTask) {
    m_ConfigDailyTask = configDailyTask;
    Show();
}

void UIDailyTaskVideoRewardWindow::Show() {
    UIPopupWindow::Show();
    if (!m_ConfigDailyTask) return;
    const List<int> reward = NextReward(*m_ConfigDailyTask);
    for (const auto& icon : propIcons) icon->RefreshShow(reward);
    // A video adds one more base reward. For a count of 50, a VIP sees "x100" and "x150", others
    // "x50" and "x100".
    const int base = UserData().IsVip() ? 2 : 1;
    txtNormalCount->SetText(Times(reward, base));
    txtVideoCount->SetText(Times(reward, base + 1));
}

void UIDailyTaskVideoRewardWindow::OnClickWatch() {
    VideoManager::Get()->StartWatch(VideoSource, {this, &UIDailyTaskVideoRewardWindow::WatchVideoCallBack}, 0, 0, false,
                                    "");
}

void UIDailyTaskVideoRewardWindow::WatchVideoCallBack(EVideoResultType result) {
    // A video that did not succeed claims nothing and leaves the window open, so the player can
    // try again or take the plain reward.
    if (result != EVideoResultType::Success || !m_ConfigDailyTask) return;
    Hide();
    UIDailyTaskVipRewardWindow::Claim(m_ConfigDailyTask, 1);
    // Besides paying for this claim, the video counts once towards tasks that ask for watched
    // videos.
    LogicMgr::Get()->m_TaskLogic->UpdateTask(ETaskKey::VideoTotalKey, 1);
}

void UIDailyTaskVideoRewardWindow::OnClickClaim() {
    Hide();
    // The flag 0 asks for the reward without the video's share.
    if (m_ConfigDailyTask) UIDailyTaskVipRewardWindow::Claim(m_ConfigDailyTask, 0);
}

} // namespace Zandrel
