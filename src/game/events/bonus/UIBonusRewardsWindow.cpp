/*
 * Lists the bonus tasks as cards and claims their rewards, the base part alone or together with
 * the VIP part. A card keeps a task id and asks the bonus logic for the task at each use, and the
 * claim window reaches its task through the card that opened it. Claim clicks just send a request;
 * the task's state changes when the answer reaches HandleGetBonusRewardReward, which then shows
 * the rewards and redraws the card. Closing the list runs the callback it was shown with, so that
 * the queue of pop-ups can go on.
 */
#include "game/events/bonus/UIBonusRewardsWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/floats/UILobbyFloatIcon.h"
#include "game/activities/floats/UILobbyNewFloatPanel.h"
#include "game/ads/EAwardReasonType.h"
#include "game/config/tasks/ConfigBonusReward.h"
#include "game/events/BonusRewardLogic.h"
#include "game/events/bonus/EBonusRewardUserType.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/home/UINewLobbyWindow.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/ShopLogic.h"
#include "game/storywindows/ending/UIBookEndingWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/rewards/UICongratulationsWindow.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

using State = EBonusRewardTaskState;
// Which part of a task's reward a claim request asks for. The rewardSource of the answer is
// compared with the same values, so the two sides have to keep the same numbering.
constexpr int BaseOnly = 0, VipOnly = 1, Both = 2;
constexpr int VipShowType = 1;

constexpr auto PromotionPicture = "System/Texture/Picture/bonus_reward_img_promotion_package";
constexpr auto PromotionVipPicture = "System/Texture/Picture/bonus_reward_img_promotion_package_vip";
constexpr auto RandomGiftPicture = "System/Texture/Picture/bonus_reward_img_random_gift";
constexpr auto RandomGiftVipPicture = "System/Texture/Picture/bonus_reward_img_random_gift_vip";

/// A picture of the internal file system's picture folder, by its path.
Shared<Sprite> PictureOf(std::string_view path) {
    // Keeps what follows the last slash: "System/Texture/Picture/a" gives "a". Without a slash,
    // rfind returns npos, and adding 1 wraps it to 0, so the whole string is the name.
    return UIAtlasMgr::Get()->GetSpriteByTexture(std::string(path.substr(path.rfind('/') + 1)));
}

BonusRewardLogic& Bonus() {
    return *LogicMgr::Get()->m_BonusRewardLogic;
}

/// The random-gift kinds have art of their own; the others are promotion packages.
bool IsRandom(const ConfigBonusReward& row) {
    return row.userTaskType == EBonusRewardUserType::ReadingRandom ||
           row.userTaskType == EBonusRewardUserType::ConsumeRandom;
}

// Decides the reason under which ShowGranted presents the rewards.
bool IsReading(const ConfigBonusReward& row) {
    return row.userTaskType == EBonusRewardUserType::ReadingUpgrade ||
           row.userTaskType == EBonusRewardUserType::ReadingRandom;
}

void RefreshFloat() {
    if (LogicMgr::Get()->m_newLobbyLogic)
        LogicMgr::Get()->m_newLobbyLogic->RefreshLobbyCaseFloat(LobbyFloatRedPointType::BonusRewards);
}

} // namespace

REGISTER_COMPONENT(UIBonusRewardsTaskCard)
REGISTER_COMPONENT(UIBonusRewardsWindow)
REGISTER_COMPONENT(UIBonusRewardsProp)
REGISTER_COMPONENT(UIBonusRewardsClaimWindow)

// A card

void UIBonusRewardsTaskCard::OnCreated() {
    Component::OnCreated();
    btnClaim->onClick.Add(this, &UIBonusRewardsTaskCard::OnClaimBtn);
}

// The card keeps the id and not the task, so each use sees the state that the bonus logic holds at
// that moment.
void UIBonusRewardsTaskCard::SetProperty(int taskId) {
    m_iTaskId = taskId;
    Refresh();
}

DataBonusRewardsTask* UIBonusRewardsTaskCard::GetCurTask() const {
    return Bonus().GetTaskById(m_iTaskId);
}

void UIBonusRewardsTaskCard::OnClaimReward() {
    Refresh();
}

// In progress, the card shows the bar. Finished and ReceivedCommon both show the finished mark and
// the button, because after the base claim the VIP part is still open. ReceivedVip shows the
// claimed mark on a faded card without a button. A card whose task or row is missing hides itself.
void UIBonusRewardsTaskCard::Refresh() {
    const DataBonusRewardsTask* task = GetCurTask();
    if (!task || !task->mTaskConfig) return SetActive(false);
    const ConfigBonusReward& row = *task->mTaskConfig;
    if (const auto bottom = UIAtlasMgr::Get()->GetSpriteByName(
            IsRandom(row) ? "bonus_reward_img_random_gift_bottom" : "bonus_reward_img_promotion_package_bottom",
            EAtlasType::Lobby))
        imgBg->SetSprite(bottom);
    txtContent->SetText(Bonus().GetTaskDesc(task));
    const State state = task->mState;
    const bool done = state == State::Finished || state == State::ReceivedCommon;
    imgFinished->SetActive(done);
    imgClaimed->SetActive(state == State::ReceivedVip);
    // Once everything is claimed the mark takes the button's place: the two side by side read as a claim still open.
    btnClaim->SetActive(state != State::InProgress && state != State::ReceivedVip);
    progressNode->SetActive(state == State::InProgress);
    canvasGroup->SetAlpha(state == State::ReceivedVip ? ClaimedAlpha : 1);
    // The maximum with 1 avoids a division by zero when the row asks for 0. Progress 3 of 5 puts
    // the right anchor at 0.6; 7 of 5 is held at 1, while the label still reads 7/5.
    const int target = std::max(1, row.taskNum);
    txtProgress->SetText(Format("{0}/{1}", task->mCurProgress, row.taskNum));
    // The fill spans its share of the track by its anchors, since the row lays the track out only after this.
    imgProgress->SetAnchors({0, 0}, {std::clamp(float(task->mCurProgress) / float(target), 0.f, 1.f), 1});
}

void UIBonusRewardsTaskCard::OnClaimBtn() {
    const DataBonusRewardsTask* task = GetCurTask();
    // ReceivedCommon passes, so a player who took the base reward can come back for the VIP part.
    if (!task || task->mState == State::ReceivedVip) return;
    UI::Get()->GetWindow<UIBonusRewardsClaimWindow>()->ShowWindow(this);
}

// The list

void UIBonusRewardsWindow::OnCreated() {
    UIPopupWindow::OnCreated();
}

// Running routines are stopped before the count starts, so showing the window again does not leave
// two of them writing to the label. The reset time is read once per show, ahead of the count that
// uses it.
void UIBonusRewardsWindow::ShowWindow(Action<> popupCallback) {
    m_popupCallback = std::move(popupCallback);
    Show();
    RefreshCards();
    m_iResetTime = Bonus().GetResetTime();
    StopAllRoutines();
    StartRoutine(CountDown());
}

// Cards are cloned when the tasks outnumber them and are kept for later. With five cards and three
// tasks, the last two are hidden, not destroyed.
void UIBonusRewardsWindow::RefreshCards() {
    const List<DataBonusRewardsTask>& tasks = Bonus().mTaskList;
    for (int i = 0; i < tasks.Count(); ++i) {
        if (i >= m_cards.Count())
            m_cards.push_back(cardTemplate->GetNode()->Clone(cardList)->Get<UIBonusRewardsTaskCard>());
        // Switched on before the task is set, because SetProperty may hide the card again when its
        // task is missing.
        m_cards[i]->SetActive(true);
        m_cards[i]->SetProperty(tasks[i].mTaskConfig ? tasks[i].mTaskConfig->id : 0);
    }
    for (int i = tasks.Count(); i < m_cards.Count(); ++i) m_cards[i]->SetActive(false);
}

// Past the reset time the label stays at 00:00:00 and the loop goes on until the routines are
// stopped, on hiding or on deactivation.
Routine UIBonusRewardsWindow::CountDown() {
    while (true) {
        txtCountDown->SetText(UtilTime::GetServerTime() < m_iResetTime ? UtilTime::GetCountDownTime(m_iResetTime)
                                                                       : std::string("00:00:00"));
        co_await Seconds(1);
    }
}

void UIBonusRewardsWindow::OnDeactivated() {
    StopAllRoutines();
    UIPopupWindow::OnDeactivated();
}

void UIBonusRewardsWindow::Hide() {
    StopAllRoutines();
    UIPopupWindow::Hide();
    AfterHide();
}

void UIBonusRewardsWindow::AfterHide() {
    // The saved flag is cleared before the flight, so later closes skip it until the flag is 1
    // again. The float is refreshed first, because the flight needs its icon to be active.
    if (ISavedPrefs::GetInt(ISavedPrefs::BonusRewardsDayFirstShow, 0, true) == 1) {
        ISavedPrefs::SetInt(ISavedPrefs::BonusRewardsDayFirstShow, 0, true);
        RefreshFloat();
        FlyToFloat();
    }
    // Taken first: the queue's next pop-up may show this window again.
    const Action<> callback = std::exchange(m_popupCallback, {});
    if (callback) callback();
}

// The effect needs the lobby on screen, its float panel and an active icon; if one is missing, it
// is left out without an error and AfterHide goes on to its callback.
void UIBonusRewardsWindow::FlyToFloat() {
    const auto lobby = UI::Get()->FindVisibleWindow<UINewLobbyWindow>();
    const Ref<Node> column = lobby ? lobby->GetFloatPanel() : nullptr;
    const auto panel = column ? column->Get<UILobbyNewFloatPanel>() : nullptr;
    if (!panel) return;
    // A folded panel is opened first, as the icon in it is the target of the flight.
    if (panel->IsHideState()) panel->OnClickArrow();
    const auto icon = panel->GetIconByType(LobbyFloatRedPointType::BonusRewards);
    if (!icon || !icon->OwnNode().IsActive()) return;
    // The effect only shows the way; the next pop-up does not wait for it, so a page hidden meanwhile holds up nothing.
    lobby->ShowCollectEffect(UtilUI::GetTransformPositionByParent(lobby->GetNode(), lobby->objEff), icon->GetNode(),
                             {});
}

// The claim window goes at once, since its task has expired. The list stays behind the alert and
// hides when the alert calls back, and that hide also runs the pop-up callback.
void UIBonusRewardsWindow::HandleRefreshBonusRewardsRes() {
    if (const auto claim = UI::Get()->FindVisibleWindow<UIBonusRewardsClaimWindow>()) claim->Hide();
    Dialogs::AlertTitled("^text_tips_title", "^text_task_expired", {this, [this] { Hide(); }});
}

// A reward entry

void UIBonusRewardsProp::SetProperty(const List<int>& entry) {
    // An entry is a prop id followed by an amount, so [5, 20] shows prop 5 with the number 20; a
    // shorter one hides the view. The view is switched on again at the end because RefreshReward
    // reuses views that it hid earlier.
    if (entry.Count() < 2) return SetActive(false);
    mPropId = entry[0];
    mPropAmount = entry[1];
    imgIcon->RefreshShow(entry);
    labAmount->SetText(Concat(mPropAmount));
    SetActive(true);
}

// The claim

void UIBonusRewardsClaimWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnClaim->onClick.Add(this, &UIBonusRewardsClaimWindow::OnClaimNonVipRewardBtn);
    btnClaimAll->onClick.Add(this, &UIBonusRewardsClaimWindow::OnClaimAllReward);
    // Two buttons lead to the same offer: one stands beside the base claim, the other takes over
    // once the base reward has been received. RefreshState picks between them.
    btnBecomeAVip->onClick.Add(this, &UIBonusRewardsClaimWindow::OnClaimBecomeAVip);
    btnBecomeAVipMain->onClick.Add(this, &UIBonusRewardsClaimWindow::OnClaimBecomeAVip);
}

// The card has to be set before Show, which finds its task through it.
void UIBonusRewardsClaimWindow::ShowWindow(const Ref<UIBonusRewardsTaskCard>& card) {
    mUiTaskCard = card;
    Show();
}

void UIBonusRewardsClaimWindow::Show() {
    UIPopupWindow::Show();
    const DataBonusRewardsTask* task = mUiTaskCard ? mUiTaskCard->GetCurTask() : nullptr;
    if (!task || !task->mTaskConfig) return Log::Error("bonus rewards: the claim has no task");
    RefreshState();
    RefreshReward(task->mTaskConfig->reward, nonVipPropListNode, nonVipRewardList);
    RefreshReward(task->mTaskConfig->vipReward, vipPropListNode, vipRewardList);
    const bool random = IsRandom(*task->mTaskConfig);
    // If the picture is not found, the image keeps the one it had.
    if (const auto icon = PictureOf(random ? RandomGiftPicture : PromotionPicture)) imgNonVipIcon->SetSprite(icon);
    if (const auto icon = PictureOf(random ? RandomGiftVipPicture : PromotionVipPicture)) imgVipIcon->SetSprite(icon);
}

// Works on the caller's own list of views, so the base and the VIP rewards each keep their clones
// under their own parent. Views beyond the reward's entries are hidden and used again later.
void UIBonusRewardsClaimWindow::RefreshReward(const std::string& reward, const Ref<Node>& parent,
                                              List<Ref<UIBonusRewardsProp>>& views) {
    const List<List<int>> entries = UtilString::SplitStrToIntArr2(reward);
    for (int i = 0; i < entries.Count(); ++i) {
        if (i >= views.Count()) views.push_back(propBlueprint->GetNode()->Clone(parent)->Get<UIBonusRewardsProp>());
        views[i]->SetProperty(entries[i]);
    }
    for (int i = entries.Count(); i < views.Count(); ++i) views[i]->SetActive(false);
}

// A VIP sees just the button that claims everything. Others see the base claim with the VIP offer
// beside it while the task is Finished, and the main VIP offer alone after the base claim. It runs
// again after a VIP purchase and after a base claim, as both change which buttons apply.
void UIBonusRewardsClaimWindow::RefreshState() {
    const DataBonusRewardsTask* task = mUiTaskCard ? mUiTaskCard->GetCurTask() : nullptr;
    if (!task) return;
    const bool vip = UserData().IsVip();
    const State state = task->mState;
    imgVipTitle->SetActive(vip);
    imgNonVipTitle->SetActive(!vip);
    if (vip) {
        btnBecomeAVipMain->SetActive(false);
        btnClaim->SetActive(false);
        btnBecomeAVip->SetActive(false);
        btnClaimAll->SetActive(true);
    } else if (state == State::Finished || state == State::ReceivedCommon) {
        const bool open = state == State::Finished;
        btnClaim->SetActive(open);
        btnBecomeAVip->SetActive(open);
        btnBecomeAVipMain->SetActive(!open);
        btnClaimAll->SetActive(false);
    }
    // This part holds for VIPs too: a player may have taken the base reward before becoming one,
    // and it must then show as claimed.
    if (state != State::Finished && state != State::ReceivedCommon) return;
    const bool open = state == State::Finished;
    imgNonVipLight->SetActive(open);
    imgClaimed->SetActive(!open);
    nonVipOpacityGroup->SetAlpha(open ? 1 : ClaimedAlpha);
}

void UIBonusRewardsClaimWindow::OnClaimNonVipRewardBtn() {
    const DataBonusRewardsTask* task = mUiTaskCard ? mUiTaskCard->GetCurTask() : nullptr;
    if (!task || !task->mTaskConfig) return Log::Error("bonus rewards: the claim has no task");
    // Nothing changes here on the task or the window; both wait for the answer.
    SendAgainWhenLost(HttpMsgReq::SendGetBonusRewardReward(task->mTaskConfig->id, BaseOnly),
                      HttpMsgId::HIDE_TASK_GET_REWARD);
}

void UIBonusRewardsClaimWindow::OnClaimAllReward() {
    const DataBonusRewardsTask* task = mUiTaskCard ? mUiTaskCard->GetCurTask() : nullptr;
    if (!task || !task->mTaskConfig) return Log::Error("bonus rewards: the claim has no task");
    // Someone who took the base reward and then became a VIP is owed the VIP part alone, so the
    // request carries 1; from Finished it carries 2 for both.
    const int part = task->mState == State::ReceivedCommon ? VipOnly : Both;
    SendAgainWhenLost(HttpMsgReq::SendGetBonusRewardReward(task->mTaskConfig->id, part),
                      HttpMsgId::HIDE_TASK_GET_REWARD);
}

void UIBonusRewardsClaimWindow::OnClaimBecomeAVip() {
    LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(VipShowType,
                                                   {this,
                                                    [this](int bought) {
                                                        // The state is redrawn only for a result of 1. IsVip
                                                        // is read again there, which swaps the offer for the
                                                        // claim of everything.
                                                        if (bought == 1) RefreshState();
                                                    }},
                                                   false, EVipSourceType::bonus_rewards);
}

// The rewards shown come from the task's row, not from the answer. The row is used without a test,
// so the caller has to check it first. After the two early returns the source stands for both
// parts, whose lists are merged into one show.
void UIBonusRewardsClaimWindow::ShowGranted(const DataBonusRewardsTask& task, int rewardSource) {
    const ConfigBonusReward& row = *task.mTaskConfig;
    const EAwardReasonType reason = IsReading(row) ? EAwardReasonType::BAD_READ : EAwardReasonType::NORMAL;
    const auto rewards = UI::Get()->GetWindow<UICongratulationsWindow>();
    if (rewardSource == VipOnly) return rewards->ShowWindow(row.vipReward, 0, {}, reason, true, false);
    if (rewardSource == BaseOnly) return rewards->ShowWindow(row.reward, 0, {}, reason, true, false);
    List<List<int>> merged = UtilString::SplitStrToIntArr2(row.reward);
    rewards->ShowWindow(Util::MergeIntArr(merged, UtilString::SplitStrToIntArr2(row.vipReward)), 0, {}, reason, true,
                        false, true);
}

// The task is found by the id in the answer and not through the card, which is needed only for the
// redraw at the end.
void UIBonusRewardsClaimWindow::HandleGetBonusRewardReward(int taskId, int rewardSource) {
    if (!mUiTaskCard) return Log::Error("bonus rewards: a claim came back without its card");
    DataBonusRewardsTask* task = Bonus().GetTaskById(taskId);
    if (!task || !task->mTaskConfig) return Log::Error("bonus rewards: no task {0}", taskId);
    TATools::SendBonusRewardsClaim(task->mTaskConfig->id, task->mTaskConfig->userTaskType);
    // Set before RefreshState and the card's redraw, since both read it. A source of 0 gives
    // ReceivedCommon; 1 and 2 both give ReceivedVip, as nothing is left to claim after either.
    task->mState = rewardSource == BaseOnly ? State::ReceivedCommon : State::ReceivedVip;
    // After a base claim the window stays open, now with the VIP offer; after the other claims it
    // hides before the rewards are shown.
    if (rewardSource == BaseOnly) {
        RefreshState();
    } else {
        Hide();
    }
    ShowGranted(*task, rewardSource);
    if (rewardSource == BaseOnly)
        if (const auto ending = UI::Get()->FindVisibleWindow<UIBookEndingWindow>())
            ending->RefreshBonusRewardFloatShow();
    RefreshFloat();
    mUiTaskCard->OnClaimReward();
}

} // namespace Zandrel
