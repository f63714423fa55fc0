/*
 * Runs the anniversary check-in calendar: a daily button, a progress bar and a row of cumulative
 * reward cells, plus the popup that shows a check-in's reward with a wish. Window and cells read
 * the shared state through State() whenever they refresh. Presses only send requests;
 * HandleCheckIn and HandleClaimCumulativeRewards bring the results into that state and open a
 * reward popup with a callback that redraws. Cells are built on the first show that has an
 * activity, and later shows only refresh them.
 */
#include "game/events/anniversary/UIActivityAnniversarySignInWindow.h"
#include "game/events/CountedText.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/core/Strings.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/activities/ECustomActivity.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/events/AnniversarySignInLogic.h"
#include "game/events/anniversary/DataAnniversarySignIn.h"
#include "game/events/rebate/UIActivityCcWindow.h"
#include "game/events/signin/SingnInSource.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr auto FlowClip = "flow_light";
/// The shine that runs once across the check-in button as it shows and as it is pressed.
constexpr auto ButtonShine = "anniu_play";

constexpr int CellIconSize = 167;
constexpr auto RulesKey = "^text_anniversary_rules";
// The membership offer of a VIP-doubled reward.
constexpr int VipNeeded = 1;
constexpr auto VipLogo = "shop_vip_img_vip01";
constexpr float VipLogoScale = 1.68f;
/// The cells stand this far short of the panel's end.
constexpr float CellInset = 25;
/// The wish's entrance: its scales and their seconds.
constexpr float WishDelay = 0.4f, WishGrow = 1.2f, WishGrowSeconds = 0.23f, WishSettle = 0.95f,
                WishSettleSeconds = 0.132f, WishRestSeconds = 0.1f;

// Null when the activity's logic is not an AnniversarySignInLogic, so each caller checks the
// result before reading it.
Shared<DataAnniversarySignIn> State() {
    const auto logic = LogicMgr::Get()->GetCustomActivityLogic(ECustomActivity::ANNIVERSARY_SIGNIN);
    const Ref<AnniversarySignInLogic> anniversary = logic.As<AnniversarySignInLogic>();
    return anniversary ? anniversary->m_dataAniversarySignin : nullptr;
}

// Server time must lie within both the start-end and the show-hide spans, limits included. A null
// activity is not running.
bool IsRunning(const Shared<DataCustomActivity>& activity) {
    const int now = UtilTime::GetServerTime();
    return activity && activity->startTime <= now && now <= activity->endTime && activity->showTime <= now &&
           now <= activity->hideTime;
}

// True means the player has been told and the caller must stop. That covers a null activity and
// one that has not started, as well as one that has ended.
bool AlertIfOver(const Shared<DataCustomActivity>& activity) {
    if (IsRunning(activity)) return false;
    Dialogs::AlertTitled("^text_tips_title", "^text_activity_finish");
    return true;
}

/// "5.20": the UTC month and day.
std::string MonthDay(int stamp) {
    const DateTime date = UtilTime::ConvertToUtcDateTime(stamp);
    return Format("{0}.{1}", date.Month(), date.Day());
}

} // namespace

REGISTER_COMPONENT(UIAnniversaryBoxRewardItem)
REGISTER_COMPONENT(UIAnniversarySignInItem)
REGISTER_COMPONENT(UIActivityAnniversarySignInWindow)
REGISTER_COMPONENT(UIActivityAnniversaryCongratulationWindow)

// A box's gift

void UIAnniversaryBoxRewardItem::Init(const List<int>& reward) {
    // reward[1] is the count shown below, so a shorter entry hides the gift instead of being read
    // past its end.
    if (reward.Count() < 2) return SetActive(false);
    imgReward->RefreshShow(reward, {}, IconSize);
    txtCount->SetText(Concat(reward[1]));
}

// A reward cell

void UIAnniversarySignInItem::OnCreated() {
    Component::OnCreated();
    btnCell->onClick.Add(this, &UIAnniversarySignInItem::OnClickClaimButton);
}

int UIAnniversarySignInItem::GetDay() const {
    return m_iSigninDays;
}

bool UIAnniversarySignInItem::IsBox() const {
    const auto state = State();
    // The reward of the highest day is a box even with a single prop, and so is a reward with
    // several props on an earlier day. Without state only the number of props decides.
    return (state && m_iSigninDays == state->GetMaxDays()) || m_Reward.Count() > 1;
}

bool UIAnniversarySignInItem::IsClaimed() const {
    const auto state = State();
    // An absent claimed list means nothing is claimed, and so does a cell that has no activity.
    return m_CustomActivity && state && state->m_RewardClaimed && state->m_RewardClaimed->Contains(m_iId);
}

bool UIAnniversarySignInItem::IsClaimable() const {
    const auto state = State();
    return state && !IsClaimed() && state->m_iCheckDays >= m_iSigninDays;
}

// Expects a freshly cloned cell: gift copies are added under imgBottom and earlier ones are not
// removed, so a second call would show the gifts twice.
void UIAnniversarySignInItem::Init(const DataAnniversaryTotalReward& reward, const Shared<DataCustomActivity>& activity,
                                   int nextDay) {
    m_iId = reward.m_iId;
    m_iSigninDays = reward.m_iSigninDays;
    m_iDoubleVip = reward.m_iDoubleVip;
    m_awardStr = reward.awardStr;
    m_CustomActivity = activity;
    m_iNextDay = nextDay;
    // Entries with fewer than two numbers are dropped here, which is what makes reading
    // m_Reward[0][1] valid further down.
    m_Reward = UtilString::SplitStrToIntArr2(reward.awardStr).Filter([](const List<int>& e) { return e.Count() >= 2; });
    txtDay->SetText(Concat(m_iSigninDays));
    txtDayUnit->SetText(CountsAsOne(m_iSigninDays) ? "^text_day" : "^text_days");
    // IsBox reads m_iSigninDays and m_Reward, so both have to be set before this line.
    const bool box = IsBox();
    PanelNormalReward->SetActive(!box);
    txtCount->SetActive(!box);
    PanelSpecialReward->SetActive(box);
    if (box) {
        imgSpecialVip->SetActive(m_iDoubleVip == 1);
        for (const List<int>& entry : m_Reward) {
            // The row's template is kept inactive; each copy shows.
            const Ref<Node> made = prefUIAnniversaryBoxRewardItem->GetNode()->Clone(imgBottom);
            made->SetActive(true);
            made->Get<UIAnniversaryBoxRewardItem>()->Init(entry);
        }
        // The box's contents start out transparent and appear when a box that cannot be claimed
        // yet is tapped.
        HideExtraRewardImmediately();
    } else if (!m_Reward.empty()) {
        // A cell that is not a box has at most one entry, so the first is the whole reward.
        txtCount->SetText(Concat(m_Reward[0][1]));
        imgReward->RefreshShow(m_Reward[0], {}, CellIconSize);
        imgNormalVip->SetActive(m_iDoubleVip == 1);
    }
    RefreshShow();
}

void UIAnniversarySignInItem::RefreshShow() {
    // Stopping the pulse can leave animWave anywhere between 1 and 1.08, so its scale is put back
    // before the new look is chosen. Otherwise a claimed cell could stay slightly enlarged.
    m_wave.Kill();
    animWave->SetLocalScale(1);
    // Claimed is settled first and returns early, so a claimed cell is ticked and dimmed and never
    // starts the pulse.
    if (IsClaimed()) {
        effectClaim->SetActive(false);
        imgTick->SetActive(true);
        PanelReward->SetAlpha(ClaimedRewardAlpha);
        PanelDayCount->SetAlpha(ClaimedDayAlpha);
        return;
    }
    const bool claimable = IsClaimable();
    effectClaim->SetActive(claimable);
    if (claimable)
        m_wave = Tweens::Scale(animWave, 1.08f, 0.6f).Ease(EEase::InOutSine).Loops(Tween::Forever, ELoop::Yoyo);
    imgTick->SetActive(false);
    PanelReward->SetAlpha(1);
    PanelDayCount->SetAlpha(1);
}

// Sends the request without marking the cell as claimed; the claimed ids are replaced in
// HandleClaimCumulativeRewards. It also serves as the callback of the VIP offer, so it takes no
// arguments.
void UIAnniversarySignInItem::SendClaim() {
    SendAgainWhenLost(HttpMsgReq::SendAnniversaryAddReq(m_iId), HttpMsgId::ANNIVERSARY_SIGN_ADD_AWARD);
    TATools::SendCaculateSignReward(SingnInSource::activity, m_iSigninDays);
}

void UIAnniversarySignInItem::OnClickClaimButton() {
    if (AlertIfOver(m_CustomActivity) || IsClaimed()) return;
    if (IsClaimable()) {
        // A VIP-doubled reward asks a player without VIP first; declining claims it undoubled.
        if (m_iDoubleVip != 1 || UserData().IsVip()) return SendClaim();
        UI::Get()->GetWindow<UIActivityCcConfirmWindow>()->ShowWindow(
            VipNeeded, m_awardStr, {this, &UIAnniversarySignInItem::SendClaim}, VipLogo, VipLogoScale,
            EVipSourceType::LimitSignIn);
        return;
    }
    // Reached only while the reward is still out of reach. A box then shows what it holds, while a
    // plain cell already displays its prop and does nothing.
    if (IsBox()) ShowExtraReward();
}

void UIAnniversarySignInItem::ShowEffect() {
    effectClaim->SetActive(IsClaimable() && !IsClaimed());
}

void UIAnniversarySignInItem::HideEffect() {
    effectClaim->SetActive(false);
}

void UIAnniversarySignInItem::ShowExtraReward() {
    // A hide still pending from an earlier tap would close the panel too soon after this one, so
    // the time starts afresh. Killing the running fade keeps two fades from driving the same
    // alpha.
    m_hideExtra.Cancel();
    Tweens::Kill(PanelExtraReward);
    Tweens::Fade(PanelExtraReward, 1, FadeSeconds);
    m_hideExtra = Delay::After(ExtraSeconds, {this, &UIAnniversarySignInItem::HideExtraReward});
}

void UIAnniversarySignInItem::HideExtraReward() {
    Tweens::Kill(PanelExtraReward);
    Tweens::Fade(PanelExtraReward, 0, FadeSeconds);
}

// Drops the pending hide as well as the fade, so nothing touches the alpha after it is set to 0.
void UIAnniversarySignInItem::HideExtraRewardImmediately() {
    m_hideExtra.Cancel();
    Tweens::Kill(PanelExtraReward);
    PanelExtraReward->SetAlpha(0);
}

// The calendar

void UIActivityAnniversarySignInWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnCheckIn->onClick.Add(this, &UIActivityAnniversarySignInWindow::OnClaimButton);
    // The button's caption is a picture per language. Both sprite names are put together once
    // here, and RefreshButton picks between them.
    const std::string suffix = DataCenter::GetLanguage2LastName(UserData().m_curLanguage.value(), true);
    m_sClaimedName = Concat(IMAGECLAIMED, suffix);
    m_sUnclaimedName = Concat(IMAGEUNCLAIMED, suffix);
}

// Means that no check-in can be made now, which is wider than today's being done: it is also true
// at the maximum number of days and when there is no state.
bool UIActivityAnniversarySignInWindow::IsChecked() const {
    const auto state = State();
    return !state || !state->IsCheckable();
}

void UIActivityAnniversarySignInWindow::ShowWindow(const Shared<DataCustomActivity>& activity) {
    Show();
    // RefreshProgress uses this as the full length of the bar, so it must be measured before
    // RefreshShow below.
    m_fProgressWidth = imgProgress1->Size().x;
    m_customActivity = activity;
    // Hide switches this picture off, so every show has to switch it on again.
    imgBottom2->SetActive(true);
    // A show without an activity leaves the flag set, so the cells and the dates in the rules wait
    // for a later show that has one.
    if (m_bFirstInit && activity) {
        BuildCells();
        txtRules->SetText(RulesKey, MonthDay(activity->startTime), MonthDay(activity->endTime));
        m_bFirstInit = false;
    }
    RefreshShow();
    TATools::SendPopupWindow(activity_signin, "");
}

void UIActivityAnniversarySignInWindow::BuildCells() {
    const auto state = State();
    if (!state) return;
    // Sorts a copy, which leaves the shared state's order alone. The cells need ascending days,
    // because each one takes the next reward's day as its limit and ProgressWidth measures between
    // neighbours.
    List<DataAnniversaryTotalReward> rewards = state->m_totalReward;
    rewards.Sort([](const auto& a, const auto& b) { return a.m_iSigninDays < b.m_iSigninDays; });
    // Cells are spread evenly over this span. With a panel 625 wide the span is 600, and four
    // cells stand at 0, 200, 400 and 600.
    const float span = PanelCumulativeReward->Size().x - CellInset;
    for (int i = 0; i < rewards.Count(); ++i) {
        // For rewards on days 3, 5 and 7 the cells get 5, 7 and LastDay as their next day.
        const int next = i + 1 < rewards.Count() ? rewards[i + 1].m_iSigninDays : UIAnniversarySignInItem::LastDay;
        const auto cell =
            prefAnniversarySignInItem->GetNode()->Clone(PanelCumulativeReward)->Get<UIAnniversarySignInItem>();
        cell->SetActive(true);
        cell->Init(rewards[i], m_customActivity, next);
        // A lone cell stands at the panel's end.
        const float share = rewards.Count() > 1 ? float(i) / float(rewards.Count() - 1) : 1.f;
        const Vec2 at = cell->GetNode()->AnchoredPosition();
        cell->GetNode()->SetAnchoredPosition({share * span, at.y});
        m_lstCumulativeRewards.push_back(cell);
    }
}

void UIActivityAnniversarySignInWindow::RefreshShow() {
    RefreshButton();
    RefreshProgress();
    for (const Ref<UIAnniversarySignInItem>& cell : m_lstCumulativeRewards) cell->RefreshShow();
}

// Switches the glow, the flowing light, the background and the caption together. A sprite that is
// not found leaves the earlier picture in place. The press effect started by OnClaimButton is
// ended here too.
void UIActivityAnniversarySignInWindow::RefreshButton() {
    const bool checked = IsChecked();
    effectClaim->SetActive(!checked);
    // The flowing light runs over the button only while there is a check-in to make.
    FlowLight3->SetActive(!checked);
    const auto atlases = UIAtlasMgr::Get();
    if (const auto bottom =
            atlases->GetSpriteByName(checked ? IMAGECLAIMEDBOTTOM : IMAGEUNCLAIMEDBOTTOM, EAtlasType::Lobby))
        imgBottom2->SetSprite(bottom);
    if (const auto label =
            atlases->GetSpriteByName(checked ? m_sClaimedName : m_sUnclaimedName, EAtlasType::MulLanguage))
        imgClaim->SetSprite(label);
    effectExplore->SetActive(false);
}

// Maps days to the bar's width, or returns -1 when no width can be worked out. Take a full width
// of 800, a panel of 600 and rewards from day 3 to day 10: the bar has 200 before the panel. Day 2
// gives 2/3 of 200, about 133. Day 4, between cells of day 3 at x 0 and day 5 at x 200, gives 200
// + 0 + 200 * 1/2 = 300. Day 10 gives 800.
float UIActivityAnniversarySignInWindow::ProgressWidth(int checkDays, int minDays, int maxDays, float fullWidth,
                                                       float panelWidth,
                                                       const List<Ref<UIAnniversarySignInItem>>& cells) {
    const float before = fullWidth - panelWidth;
    if (checkDays >= maxDays) return fullWidth;
    if (checkDays < minDays) return minDays > 0 ? float(checkDays) / float(minDays) * before : 0;
    const int at = cells.FindIndex([&](const Ref<UIAnniversarySignInItem>& cell) {
        return cell->GetDay() <= checkDays && checkDays < cell->NextDay();
    });
    // Interpolating needs a cell on both sides, so a day in no cell's range, or in the last
    // cell's, has no width.
    if (at < 0 || at + 1 >= cells.Count()) return -1;
    const auto& cell = cells[at];
    const auto& next = cells[at + 1];
    const float x = cell->GetNode()->AnchoredPosition().x, nextX = next->GetNode()->AnchoredPosition().x;
    // Kept at 1 or more because it is the divisor below.
    const int span = std::max(1, next->GetDay() - cell->GetDay());
    return before + x + (nextX - x) * float(checkDays - cell->GetDay()) / float(span);
}

void UIActivityAnniversarySignInWindow::RefreshProgress() {
    const auto state = State();
    if (!state) return;
    const float width = ProgressWidth(state->m_iCheckDays, state->GetMinDays(), state->GetMaxDays(), m_fProgressWidth,
                                      PanelCumulativeReward->Size().x, m_lstCumulativeRewards);
    // A negative width is the mark for unknown, and the bar then keeps its present length.
    if (width >= 0) imgProgress2->SetWidth(width);
}

// The day count stays as it is until HandleCheckIn. The press effect switched on here lasts until
// RefreshButton or HandleClaimCumulativeRewards switches it off.
void UIActivityAnniversarySignInWindow::OnClaimButton() {
    if (AlertIfOver(m_customActivity) || IsChecked()) return;
    PlayButtonShine();
    effectExplore->SetActive(true);
    SendAgainWhenLost(HttpMsgReq::SendAnniversarySignInReq(), HttpMsgId::ANNIVERSARY_SIGN_DAY_AWARD);
}

// State is written before the popup opens, so the RefreshShow passed as its callback draws the new
// day. signDays is the new total, not an increment, and it also selects the wish.
void UIActivityAnniversarySignInWindow::HandleCheckIn(int signDays, const std::string& dayAward, int propTime) {
    if (const auto state = State()) {
        state->m_iChecked = 1;
        state->m_iCheckDays = signDays;
    }
    UI::Get()->GetWindow<UIActivityAnniversaryCongratulationWindow>()->ShowWindow(
        dayAward, propTime, signDays, {this, &UIActivityAnniversarySignInWindow::RefreshShow}, EAwardReasonType::NORMAL,
        true);
    TATools::SendSignin(SingnInSource::activity, signDays);
}

void UIActivityAnniversarySignInWindow::HandleClaimCumulativeRewards(const List<int>& claimed, const std::string& award,
                                                                     int propTime) {
    effectExplore->SetActive(false);
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(award, propTime,
                                                                {this,
                                                                 [this, claimed] {
                                                                     // The list replaces the old one, so it must hold
                                                                     // every claimed id and not just the newest. It is
                                                                     // written inside the callback, so the cells keep
                                                                     // their unclaimed look until the popup runs it; the
                                                                     // lambda holds its own copy for that reason.
                                                                     if (const auto state = State())
                                                                         state->m_RewardClaimed = claimed;
                                                                     for (const auto& cell : m_lstCumulativeRewards)
                                                                         cell->RefreshShow();
                                                                 }},
                                                                EAwardReasonType::NORMAL, true);
}

void UIActivityAnniversarySignInWindow::OnShowEffectObject() {
    UIPopupWindow::OnShowEffectObject();
    // Must come before PlayButtonShine, which does nothing while this effect is inactive. Without
    // an activity the glow still shows, but the flowing light below does not.
    effectClaim->SetActive(!IsChecked() || !m_customActivity);
    PlayButtonShine();
    const bool open = m_customActivity && !IsChecked();
    FlowLight3->SetActive(open);
    if (const auto flow = FlowLight3->Get<Animator>(); flow && open) flow->Play(FlowClip);
    for (const auto& cell : m_lstCumulativeRewards) cell->ShowEffect();
}

void UIActivityAnniversarySignInWindow::PlayButtonShine() {
    // At rest the shine is clear: shown but not played, the effect would show nothing.
    if (!effectClaim->IsActiveSelf()) return;
    // The shine is skipped when the effect has no SkeletonGraphic or its skeleton is not there
    // yet.
    if (const auto shine = effectClaim->Get<SkeletonGraphic>(); shine && shine->HasSkeleton()) shine->Play(ButtonShine);
}

// Undoes OnShowEffectObject for the button and each cell; the cells' ticks, dimming and pulse are
// left alone.
void UIActivityAnniversarySignInWindow::OnHideEffectObject() {
    UIPopupWindow::OnHideEffectObject();
    effectClaim->SetActive(false);
    FlowLight3->SetActive(false);
    for (const auto& cell : m_lstCumulativeRewards) cell->HideEffect();
}

void UIActivityAnniversarySignInWindow::Hide() {
    UIPopupWindow::Hide();
    imgBottom2->SetActive(false);
}

// The check-in's reward

int UIActivityAnniversaryCongratulationWindow::WishId(int checkDays, int wishCount) {
    // Wishes are numbered from 1 and repeat. With 7 wishes, day 7 gives 7, day 8 gives 1 and day
    // 14 gives 7 again, since a remainder of 0 stands for the last one. The check for no wishes
    // also avoids a remainder by zero.
    if (wishCount <= 0) return checkDays;
    const int id = checkDays % wishCount;
    return id == 0 ? wishCount : id;
}

void UIActivityAnniversaryCongratulationWindow::ShowWindow(const std::string& awardStr, int propTime, int checkDays,
                                                           Action<> callback, EAwardReasonType type,
                                                           bool showFlyAnimation) {
    // Counted once by key prefix and then kept. WishId turns the count into a key, so the wish
    // texts must be numbered from 1 without gaps, and another key with this prefix would raise the
    // count.
    if (m_iWishCount == 0)
        for (const auto& [key, row] : Config::Get()->mul_language->values())
            if (std::string_view(key).starts_with("^text_anniversary_wish")) ++m_iWishCount;
    // Hidden before the base window shows, so the wish stays out of sight until OpenAnim brings it
    // in.
    wishPanel->SetActive(false);
    txtWish->SetText(Concat("^text_anniversary_wish", WishId(checkDays, m_iWishCount)));
    UICongratulationsWindow::ShowWindow(awardStr, propTime, std::move(callback), type, showFlyAnimation, false);
}

void UIActivityAnniversaryCongratulationWindow::OpenAnim() {
    UICongratulationsWindow::OpenAnim();
    // If the window opens again within the delay, the earlier entrance is dropped so that two do
    // not run at once.
    m_wishDelay.Cancel();
    m_wishDelay = Delay::After(
        WishDelay,
        {this, [this] {
             // The panel is shown and shrunk to 0 in the same step, then each tween starts the
             // next on completion: up to 1.2, back to 0.95, then to 1. With the delay that is 0.4
             // + 0.23 + 0.132 + 0.1, about 0.86 seconds.
             wishPanel->SetActive(true);
             const Ref<Node> panel = wishPanel;
             panel->SetLocalScale(0);
             Tweens::Scale(panel, WishGrow, WishGrowSeconds)
                 .OnComplete({this, [this] {
                                  Tweens::Scale(wishPanel, WishSettle, WishSettleSeconds)
                                      .OnComplete({this, [this] { Tweens::Scale(wishPanel, 1, WishRestSeconds); }});
                              }});
         }});
}

} // namespace Zandrel
