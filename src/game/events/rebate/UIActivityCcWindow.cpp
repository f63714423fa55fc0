/*
 * Shows the rebate's tiers as one page for each tier type and carries a claim from the tap to the
 * congratulations. The window groups the tiers of the shared state by type and clones a page for
 * each group; a page shows one tier at a time and moves between tiers by their order number. Pages
 * keep copies of the tiers but read progress and claims from the shared state at each redraw, so a
 * claim's reply has to mark that state before it redraws a page. A claim whose extra reward needs
 * a membership passes through the confirm window first, where declining still sends it.
 */
#include "game/events/rebate/UIActivityCcWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "game/ads/EAwardReasonType.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/profile/ConfigHeadFrame.h"
#include "game/events/battlepass/UIBattlePassWindow.h"
#include "game/events/rebate/ActivityCcLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/platform/TATools.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/card/UIDiamondCardWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/rewards/UICongratulationsWindow.h"
#include "game/widgets/language/UIDiskResources.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr auto FirstDateKey = "FirstCCDate";
constexpr auto BannerFolder = "banner";
constexpr auto RewardLogo = "rebate_time_img_reward";
constexpr int RemainDayLimit = 1;
constexpr int GridIconSize = 282, TypeIconSize = 295, FrameIconSize = 230;
constexpr int caculate_charge = 5009;
constexpr int VipShowType = 1;

// Null when there is no logic or no state has been stored yet, so callers check it. The shared
// pointer keeps the state alive for the caller even if a new reply replaces the logic's own.
Shared<DataCc> State() {
    const auto logic = LogicMgr::Get()->m_ActivityCcLogic;
    return logic ? logic->m_dataCc : nullptr;
}

// A tier without an extra reward carries either an empty text or "0", so both count as none.
bool HasExtra(const DataCcReward& tier) {
    return !tier.extraRewardStr.empty() && tier.extraRewardStr != "0";
}

/// The name of what an extra reward needs; empty for what is never met.
std::string MembershipName(int type) {
    switch (type) {
        case 1: return Text("^text_name_vippass");
        case 2: return Text("^text_name_readingreward");
        case 3: return Text("^text_name_diamondcard");
        default: return "";
    }
}

} // namespace

REGISTER_COMPONENT(UIActivityCcGrid)
REGISTER_COMPONENT(UIActivityCcReward)
REGISTER_COMPONENT(UIActivityCcWindow)
REGISTER_COMPONENT(UIActivityCcConfirmWindow)

// A reward

void UIActivityCcGrid::Init(const List<int>& entry, bool claimed) {
    icon->RefreshShow(entry, {}, GridIconSize);
    // The second number of an entry is its count, shown from 2 up: {7, 50} shows 50, while {7, 1}
    // and {7} show the icon alone.
    const bool counted = entry.Count() >= 2 && entry[1] > 1;
    num->GetNode()->SetActive(counted);
    if (counted) num->SetText(Concat(entry[1]));
    tick->SetActive(claimed);
    grid->SetAlpha(claimed ? ClaimedAlpha : 1);
}

// A page

void UIActivityCcReward::OnCreated() {
    Component::OnCreated();
    btnClaim->onClick.Add(this, &UIActivityCcReward::OnClickCliam);
    leftArrow->GetNode()->Get<Button>()->onClick.Add(this, &UIActivityCcReward::OnClickLeftArrow);
    rightArrow->GetNode()->Get<Button>()->onClick.Add(this, &UIActivityCcReward::OnClickRightArrow);
}

// The tiers must come sorted by ascending order number, since LastOrder and the searches in
// SetShowCcRewardId rely on it. The order to show is chosen before RefreshShow, which looks the
// tier up by it.
void UIActivityCcReward::Init(const Shared<DataCustomActivity>& activity, const List<DataCcReward>& tiers) {
    m_dataCustomActivity = activity;
    m_dataCcRewardList = tiers;
    SetShowCcRewardId();
    RefreshShow();
}

// Takes the last entry of the list, not the largest order. An empty list gives 1, the lowest order
// that the arrows reach.
int UIActivityCcReward::LastOrder() const {
    return m_dataCcRewardList.Count() > 0 ? m_dataCcRewardList.back().order : 1;
}

// With orders 1 to 5, where 4 is the first unfinished and 2 can be claimed, the first loop gives 4
// and the second min(4, 2) = 2. With nothing to claim it stays at 4.
void UIActivityCcReward::SetShowCcRewardId() {
    const auto state = State();
    m_iShowRewardOrder = LastOrder();
    if (!state) return;
    for (const DataCcReward& tier : m_dataCcRewardList)
        if (!state->HasFinishedRebate(tier)) {
            m_iShowRewardOrder = tier.order;
            break;
        }
    for (const DataCcReward& tier : m_dataCcRewardList)
        if (state->HasReward(tier)) {
            // The minimum keeps a claimable tier that lies above the first unfinished one from
            // moving the page past it.
            m_iShowRewardOrder = std::min(m_iShowRewardOrder, tier.order);
            break;
        }
}

void UIActivityCcReward::RefreshShow() {
    // Cleared first, so that an order without a tier leaves it empty and the refreshes below skip
    // their tier details instead of showing the former tier's.
    m_dataCcReward.reset();
    for (const DataCcReward& tier : m_dataCcRewardList)
        if (tier.order == m_iShowRewardOrder) m_dataCcReward = tier;
    RefreshRewardIcon();
    RefreshProgress();
    RefreshArrow();
}

void UIActivityCcReward::RefreshRewardIcon() {
    // The icons are clones made for the former tier. Their nodes are destroyed before the lists
    // are cleared, because these lists are how the page finds them again.
    for (const auto& made : m_rewardList) made->GetNode()->Destroy();
    for (const auto& made : m_extraRewardList) made->GetNode()->Destroy();
    if (m_plusGrid) m_plusGrid->Destroy();
    m_rewardList.clear();
    m_extraRewardList.clear();
    m_plusGrid = nullptr;
    const auto state = State();
    // Checked after the clearing, so a page without a tier or state shows an empty row and not old
    // icons.
    if (!m_dataCcReward || !state) return;
    const DataCcReward& tier = *m_dataCcReward;
    for (const List<int>& entry : UtilString::SplitStrToIntArr2(tier.rewardStr)) {
        const auto grid = rewardGrid->GetNode()->Clone(rewardContent)->Get<UIActivityCcGrid>();
        grid->SetActive(true);
        grid->Init(entry, state->GetedBaseReward(tier.type, tier.order));
        m_rewardList.push_back(grid);
    }
    if (!HasExtra(tier)) return txtExtraCondition->GetNode()->SetActive(false);
    // The plus sign is cloned after the base rewards and before the extra ones, so that it joins
    // the row between them.
    m_plusGrid = plusIcon->Clone(rewardContent);
    m_plusGrid->SetActive(true);
    for (const List<int>& entry : UtilString::SplitStrToIntArr2(tier.extraRewardStr)) {
        const auto grid = extraRewardGrid->GetNode()->Clone(rewardContent)->Get<UIActivityCcGrid>();
        grid->SetActive(true);
        grid->Init(entry, state->GetedExtraReward(tier.type, tier.order));
        m_extraRewardList.push_back(grid);
    }
    // Ends a routine still waiting from an earlier redraw, so that two quick redraws do not both
    // place the label.
    StopAllRoutines();
    StartRoutine(SetExtraCondition());
}

Routine UIActivityCcReward::SetExtraCondition() {
    // After the row has laid its icons out.
    co_await EndOfFrame();
    // Checked again because the page may have been redrawn without a tier during the wait.
    if (!m_dataCcReward) co_return;
    const std::string name = MembershipName(m_dataCcReward->extraCondtion);
    if (!name.empty()) txtExtraCondition->SetText(Text("^text_rebate_vip_only", name));
    // Centres the condition's label over the extra icons by averaging their x: icons at 100 and
    // 300 put it at 200. Its height is left alone, and with no icons it is not moved, which also
    // avoids a division by zero.
    float sum = 0;
    for (const auto& grid : m_extraRewardList) sum += grid->GetNode()->Position().x;
    if (!m_extraRewardList.empty()) {
        Vec3 at = txtExtraCondition->GetNode()->Position();
        at.x = sum / float(m_extraRewardList.Count());
        txtExtraCondition->GetNode()->SetPosition(at);
    }
    txtExtraCondition->GetNode()->SetActive(true);
}

// Needs m_dataCcReward as RefreshShow has just set it; without a tier or state the controls keep
// what they showed.
void UIActivityCcReward::RefreshProgress() {
    const auto state = State();
    if (!m_dataCcReward || !state) return;
    const DataCcReward& tier = *m_dataCcReward;
    imgTypeIcon->RefreshShow(tier.type, {}, TypeIconSize);
    txtTypeNum->SetText(Concat(tier.condition));
    const int spent = state->GetProgress(tier.type);
    sliderProgress->SetRange(0, 1);
    // The bar is capped while the text below is not: 30 of 120 fills a quarter, and 150 of 120
    // fills it whole but reads "150/120". A condition of 0 or less counts as full and is never
    // divided by.
    sliderProgress->SetValueWithoutNotify(tier.condition > 0 ? std::min(1.f, float(spent) / float(tier.condition)) : 1);
    txtProgress->SetText(Format("{0}/{1}", spent, tier.condition));
    const bool claimable = state->HasReward(tier);
    // Exactly one of the two buttons is active, so an unclaimable tier shows the other in the same
    // redraw.
    btnClaim->SetActive(claimable);
    btnUnclaim->SetActive(!claimable);
}

// Looks strictly below the shown order, so the tier on view does not light the dot itself; its
// claim button already tells of it.
bool UIActivityCcReward::GetLeftClaimState() const {
    const auto state = State();
    return state && m_dataCcRewardList.Any([&](const DataCcReward& tier) {
        return tier.order < m_iShowRewardOrder && state->HasReward(tier);
    });
}

bool UIActivityCcReward::GetRightClaimState() const {
    const auto state = State();
    return state && m_iShowRewardOrder < LastOrder() && m_dataCcRewardList.Any([&](const DataCcReward& tier) {
        return tier.order > m_iShowRewardOrder && state->HasReward(tier);
    });
}

// The arrows are faded and not deactivated, so their nodes stay active at both ends of the ladder.
void UIActivityCcReward::RefreshArrow() {
    leftArrow->SetAlpha(m_iShowRewardOrder <= 1 ? 0 : 1);
    rightArrow->SetAlpha(m_iShowRewardOrder >= LastOrder() ? 0 : 1);
    leftRedPoint->SetAlpha(GetLeftClaimState() ? 1 : 0);
    rightRedPoint->SetAlpha(GetRightClaimState() ? 1 : 0);
}

void UIActivityCcReward::OnClickLeftArrow() {
    // The clamp keeps the order at 1 if the faded arrow still takes a tap. The step is by number,
    // so the orders of a page have to run without gaps, or the page would land on an order that
    // has no tier.
    m_iShowRewardOrder = std::max(1, m_iShowRewardOrder - 1);
    RefreshShow();
}

void UIActivityCcReward::OnClickRightArrow() {
    m_iShowRewardOrder = std::min(LastOrder(), m_iShowRewardOrder + 1);
    RefreshShow();
}

// An activity that has ended is caught first, before the tier is looked at, and the alert then
// closes the window. The window is looked up when the alert is answered, as it may no longer be
// visible by then.
void UIActivityCcReward::OnClickCliam() {
    const auto state = State();
    if (!m_dataCustomActivity || !m_dataCustomActivity->IsShow()) {
        Dialogs::AlertTitled("^text_tips_title", "^text_activity_finish",
                             {this,
                              [] {
                                  if (const auto window = UI::Get()->FindVisibleWindow<UIActivityCcWindow>())
                                      window->Hide();
                              }},
                             {}, true);
        return;
    }
    if (!m_dataCcReward || !state) return;
    if (!state->HasExtraRewardWithoutSpecial(*m_dataCcReward)) return ClaimReward();
    // ClaimReward is passed as the action for No, so turning the membership down still claims the
    // tier. Taking the offer sends no claim from here.
    UI::Get()->GetWindow<UIActivityCcConfirmWindow>()->ShowWindow(
        m_dataCcReward->extraCondtion, m_dataCcReward->extraRewardStr, {this, &UIActivityCcReward::ClaimReward},
        RewardLogo, 1, EVipSourceType::Normal);
}

// Runs straight from the tap or later from the confirm window, so it checks the tier and state
// afresh. It marks nothing as claimed: that waits for CcGetRewardRes, and a refused claim
// therefore leaves the page as it was.
void UIActivityCcReward::ClaimReward() {
    const auto state = State();
    if (!m_dataCcReward || !state || !state->HasReward(*m_dataCcReward)) return;
    SendAgainWhenLost(HttpMsgReq::SendCcGetRewardReq(m_dataCcReward->type, m_dataCcReward->order),
                      HttpMsgId::CC_GET_REWARD);
}

// The window

void UIActivityCcWindow::OnCreated() {
    UIPopupWindow::OnCreated();
}

// Can be called while pages of an earlier opening exist, so it destroys them and rebuilds all from
// the current state. The size is set last because it depends on the number of pages and on whether
// the activity is over.
void UIActivityCcWindow::ShowWindow(const Shared<DataCustomActivity>& activity) {
    m_dataCustomActivity = activity;
    Show();
    RecordActivity();
    for (const auto& page : m_showCcRewardList) page->GetNode()->Destroy();
    m_showCcRewardList.clear();
    m_dataCcRewardDic.clear();
    // Keeps the types in the order they first appear, so the pages do not depend on the
    // dictionary's own order. Tiers of types 2, 2, 5, 2 give the pages 2 and 5, and the first
    // holds three tiers in their former sequence.
    List<int> types;
    if (const auto state = State())
        for (const DataCcReward& tier : state->m_rewardList) {
            if (!types.Contains(tier.type)) types.push_back(tier.type);
            m_dataCcRewardDic.GetOrAdd(tier.type).push_back(tier);
        }
    for (int type : types) {
        const auto page = ActivityCcRewardPref->GetNode()->Clone(Content)->Get<UIActivityCcReward>();
        page->SetActive(true);
        page->Init(activity, m_dataCcRewardDic[type]);
        m_showCcRewardList.push_back(page);
    }
    // An activity set up without a picture wears its kind's; without any, the window's own ground stays.
    if (const std::string banner = activity ? CustomActivityLogic::BannerOf(*activity) : ""; !banner.empty())
        imgBanner->RefreshShow(BannerFolder, banner);
    m_fTime = 0;
    // Sets m_bIsOver, which SetActivityWindow reads, so the two calls cannot change places.
    IsActivityOver();
    SetActivityWindow();
    rebateScroll->SetVerticalPosition(1);
    TATools::SendPopupWindow(caculate_charge, "");
}

// Stores the time of the first opening in each activity. For a start of 1000, a stored 0 becomes
// 1200 when opened at 1200; opening again at 1500 leaves 1200, since that is not before the start.
// A later activity that starts at 5000 replaces it.
void UIActivityCcWindow::RecordActivity() {
    if (m_dataCustomActivity && ISavedPrefs::GetInt(FirstDateKey, 0, true) < m_dataCustomActivity->startTime)
        ISavedPrefs::SetInt(FirstDateKey, UtilTime::GetServerTime(), true);
}

// More than a question: it also switches the end labels, writes the remaining time and stores the
// answer in m_bIsOver. The second of endTime itself still counts as running, and a missing
// activity counts as over.
bool UIActivityCcWindow::IsActivityOver() {
    const bool over = !m_dataCustomActivity || m_dataCustomActivity->endTime < UtilTime::GetServerTime();
    endText->SetActive(over);
    endTime->GetNode()->SetActive(!over);
    if (!over)
        endTime->SetText(
            UtilString::GetRemainTimeStr(m_dataCustomActivity->endTime, RemainDayLimit, EMulTextType::FirstUpper));
    m_bIsOver = over;
    return over;
}

// With up to two pages the frame is short and grows by the tip's height; from three pages on it is
// tall and fixed, and the tip takes its room from the scroll area. A tip of 40 gives a short
// height of 805 - 300 + 40 = 545, or a tall one of 928, and a bottom offset of 40 + 70 = 110 in
// both.
void UIActivityCcWindow::SetActivityWindow() {
    const bool tall = m_showCcRewardList.Count() >= 3;
    endTip->GetNode()->SetActive(m_bIsOver);
    const float tip = m_bIsOver ? endTip->PreferredHeight() : 0;
    if (!tall) {
        rebateBg->SetHeight(ShortFrame - FrameHead + tip);
        if (m_bIsOver) rebateScroll->GetNode()->SetOffsetMin({0, tip + ScrollGap});
        return;
    }
    rebateBg->SetHeight(TallFrame - FrameHead);
    rebateScroll->GetNode()->SetOffsetMin({0, m_bIsOver ? tip + ScrollGap : ScrollGap});
}

// Renews the countdown about once a second and stops when the activity is over. The layout is
// redone just at that change, as nothing else in it moves with time. Dropping the fraction over a
// second does no harm, because the text is worked out from the server's clock.
void UIActivityCcWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    if (m_bIsOver) return;
    m_fTime += Time::Delta();
    if (m_fTime < 1) return;
    m_fTime = 0;
    if (IsActivityOver()) SetActivityWindow();
}

// The marks come first, since both page calls below read them from the shared state. An empty base
// or extra text means that part was not granted, so it is not marked.
void UIActivityCcWindow::CcGetRewardRes(const CcGetRewardResDef& res, const CcGetRewardReqDef& req) {
    const auto state = State();
    if (state && !res.baseReward.empty()) state->AddBaseReward(req.type, req.order);
    if (state && !res.extraReward.empty()) state->AddExtraReward(req.type, req.order);
    // The page is found by type and not by what it shows, so the reply still reaches it after the
    // player has moved to another tier. It then jumps to the next tier worth showing.
    for (const auto& page : m_showCcRewardList)
        if (page->Type() == req.type) {
            page->SetShowCcRewardId();
            page->RefreshShow();
        }
    Rewards rewards = UtilString::SplitStrToIntArr2(res.baseReward);
    const Rewards merged = Util::MergeIntArr(rewards, UtilString::SplitStrToIntArr2(res.extraReward));
    // A reply that grants nothing still redraws the page but opens no empty congratulations.
    if (merged.empty()) return;
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(merged, res._pt, {}, EAwardReasonType::NORMAL, true,
                                                                false, true);
}

// The membership offer

void UIActivityCcConfirmWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnNo->onClick.Add(this, &UIActivityCcConfirmWindow::OnNoClick);
    btnAcquire->onClick.Add(this, &UIActivityCcConfirmWindow::OnAcquireClick);
}

void UIActivityCcConfirmWindow::ShowWindow(int type, const std::string& extraRewardStr, Action<> noAction,
                                           const std::string& logoName, float scale, EVipSourceType sourceType) {
    // Kept until No is tapped; each opening replaces the action, type and source of the one
    // before.
    m_noAction = std::move(noAction);
    m_iType = type;
    m_SourceType = sourceType;
    // A sprite that is not found leaves the logo as it is.
    if (const auto sprite = UIAtlasMgr::Get()->GetSpriteByName(logoName, EAtlasType::Lobby)) {
        logo->SetSprite(sprite);
        logo->GetNode()->SetSize(logo->NativeSize());
        logo->GetNode()->SetLocalScale(scale);
    }
    const Rewards entries = UtilString::SplitStrToIntArr2(extraRewardStr);
    const auto fill = [](const Ref<UIPropIcon>& icon, const Ref<Label>& num, const List<int>& entry) {
        // The first number of an entry is looked up among the picture frames, and a match is drawn
        // at 230 instead of 295. Unlike the page's icons, a count of 1 is written out here.
        const bool frame = entry.Count() > 0 && Config::Get()->picture_frame->GetFrameById(entry[0]);
        icon->RefreshShow(entry, {}, frame ? FrameIconSize : TypeIconSize);
        num->SetText(entry.Count() >= 2 ? Concat(entry[1]) : std::string());
    };
    if (entries.Count() == 2) {
        imgReward1->SetActive(true);
        imgReward2->SetActive(true);
        fill(icon1, num1, entries[0]);
        fill(icon2, num2, entries[1]);
    } else if (entries.Count() == 1) {
        imgReward1->SetActive(true);
        // Hides the second slot, which an earlier offer with two rewards may have left on.
        imgReward2->SetActive(false);
        fill(icon1, num1, entries[0]);
    }
    // Types other than 2 and 3 take the name of type 1, so the tip is not built around an empty
    // name.
    m_sSpecial = MembershipName(type == 2 || type == 3 ? type : 1);
    tips->SetText(Text("^text_rebate_acquire_tip", m_sSpecial));
    Show();
}

void UIActivityCcConfirmWindow::OnNoClick() {
    // Called through a copy, so the action stays whole while it runs even if it opens this window
    // again and replaces m_noAction.
    const Action<> no = m_noAction;
    if (no) no();
    Hide();
}

// The declining action is not called here, so no claim goes out and the tier can still be claimed
// after the purchase.
void UIActivityCcConfirmWindow::OnAcquireClick() {
    Hide();
    switch (m_iType) {
        case 1: LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(VipShowType, {}, true, m_SourceType); break;
        case 2: UI::Get()->ShowWindow<UIBattlePassWindow>(); break;
        case 3: UI::Get()->ShowWindow<UIDiamondCardWindow>(); break;
        default: break;
    }
}

// Closing neither claims nor buys, unlike No, which runs the stored action.
void UIActivityCcConfirmWindow::OnCloseBtnClick() {
    Hide();
}

} // namespace Zandrel
