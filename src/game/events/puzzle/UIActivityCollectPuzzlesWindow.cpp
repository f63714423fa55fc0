/*
 * Shows the event's groups of pieces and turns presses into exchanges, recycling, wild card trades
 * and claims of extra chances. ShowWindow clones one view for each group of a known size, and
 * InitGroup fills it from the group's entry and the shared state held by the logic. Presses mostly
 * open an alert first, whose confirmation sends the request through the logic. Callbacks carry ids
 * and values instead of views, because reopening the window destroys the group views. After a
 * reply has changed the state, RefreshWindow must run for the views to show it. The same views
 * switch from exchanging to recycling once the activity is no longer valid.
 */
#include "game/events/puzzle/UIActivityCollectPuzzlesWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/activities/ConfigPuzzleProp.h"
#include "game/events/puzzle/CollectPuzzleLogic.h"
#include "game/events/puzzle/DataCollectPuzzles.h"
#include "game/events/puzzle/UICollectPuzzlesPopups.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/SavedPrefKeys.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/ui/UI.h"
#include "game/ui/waiting/UIWaitforLoadingWindow.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int collect_char = 5014;
constexpr int OwnedIconSize = 295, MissingIconSize = 230;
constexpr int RemainDayLimit = 1;
constexpr float LongFontSize = 48, ShortFontSize = 58;
constexpr auto FirstEnterKey = "First_Enter_Collect_Puzzle";
constexpr auto ReadySprite = "anniversary_collect_cards_btn_bottom";
constexpr auto WaitingSprite = "anniversary_collect_cards_btn_bottom02";
constexpr Color MissingInk = Color::FromBytes(0xad, 0x8a, 0x8a);
// The number of entries in a group's need text, which picks the view to clone; it is not the
// number of copies needed.
enum EGroupSize { Small = 2, Middle = 4, Large = 6 };

Ref<CollectPuzzleLogic> Logic() {
    return LogicMgr::Get() ? LogicMgr::Get()->m_CollectPuzzleLogic : nullptr;
}

/// The state, or null before the info reply (or after a new login).
DataCollectPuzzles* State() {
    // The pointer does not own the state, and a new info reply replaces the object. Callers ask
    // for it afresh in each method and do not store it.
    const auto logic = Logic();
    return logic && logic->m_dataCollectPuzzle ? logic->m_dataCollectPuzzle.Get() : nullptr;
}

// While valid, groups can be exchanged. An activity that is shown but no longer valid is in its
// recycling stage, which ShownNow tests.
bool ValidNow(const Shared<DataCustomActivity>& activity) {
    return activity && activity->IsValid();
}

bool ShownNow(const Shared<DataCustomActivity>& activity) {
    return activity && activity->IsShow();
}

} // namespace

REGISTER_COMPONENT(UIActivityCollectItem)
REGISTER_COMPONENT(UIActivityCollectGroupS)
REGISTER_COMPONENT(UIActivityCollectGroupM)
REGISTER_COMPONENT(UIActivityCollectGroupL)
REGISTER_COMPONENT(UIActivityCollectPuzzlesWindow)

// A piece.

void UIActivityCollectItem::OnCreated() {
    button->onClick.Add(this, &UIActivityCollectItem::OnItemClick);
}

// A condition of 0 shows the plain count. With 3 owned and 2 needed the text is "3/2" while the
// event is valid and "3/3" after it, when the need no longer matters.
void UIActivityCollectItem::RefreshIcon(int propId, const Shared<DataCustomActivity>& dataCustomActivity,
                                        int condition) {
    m_propId = propId;
    m_dataCustomActivity = dataCustomActivity;
    const DataCollectPuzzles* state = State();
    m_ownedNum = state ? state->GetOwnedPuzzleNum(propId) : 0;
    if (condition != 0)
        num->SetText("{0}/{1}", m_ownedNum, ValidNow(dataCustomActivity) ? condition : m_ownedNum);
    else
        num->SetText("{0}", m_ownedNum);
    const bool owned = m_ownedNum >= 1;
    icon->RefreshShow(propId, {}, owned ? OwnedIconSize : MissingIconSize, !owned);
    num->SetColor(owned ? Color::White() : MissingInk);
    icon->SetActive(true);
}

void UIActivityCollectItem::OnItemClick() {
    const DataCollectPuzzles* state = State();
    // Pressing a piece offers to trade a wild card for it, so without a wild card, or after the
    // end, the press does nothing.
    if (!state || state->GetOwnedWildCardNum() <= 0 || !ValidNow(m_dataCustomActivity)) return;
    // Copied out so that the callbacks do not reach back into this view, which may be destroyed
    // while the alert is open.
    const int piece = m_propId;
    UI::Get()->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UIActivityCollectPuzzlesAlertWindow>(
        {Logic(), [piece] {
             if (const auto alert = UI::Get()->FindWindow<UIActivityCollectPuzzlesAlertWindow>())
                 alert->ShowExchangePuzzle(piece, {Logic(), [piece] { SendExchangeWildCard(piece); }});
         }});
}

void UIActivityCollectItem::SendExchangeWildCard(int propId) {
    // The logic holds the answer's callback: the piece's view may be gone by then.
    if (const auto logic = Logic())
        logic->SendExchangeWildPuzzle(propId, {logic, [propId] { OnExchangeReceived(propId); }});
}

// Mirrors the accepted trade in the local state, one piece gained and one wild card spent, before
// the windows read the counts again. Either window may be closed by now, so each is looked up.
void UIActivityCollectItem::OnExchangeReceived(int propId) {
    if (DataCollectPuzzles* state = State()) {
        state->AddOwnedPuzzleNum(propId, 1);
        state->AddOwnedWildCardNum(-1);
    }
    if (const auto events = UI::Get()->FindWindow<UIActivityCollectPuzzlesWindow>()) events->RefreshWindow();
    if (const auto wild = UI::Get()->FindWindow<UIActivityExchangeUniversalWindow>()) wild->RefreshWindow();
}

// A group.

void UIActivityCollectGroup::OnCreated() {
    if (const auto button = btnExchange->GetNode()->Get<Button>())
        button->onClick.Add(this, &UIActivityCollectGroup::OnExchangeBtnClick);
}

bool UIActivityCollectGroup::Valid() const {
    return ValidNow(m_dataCustomActivity);
}

bool UIActivityCollectGroup::Shown() const {
    return ShownNow(m_dataCustomActivity);
}

// Runs for the first fill and for each refresh, so everything shown is worked out again from the
// entry and the state. The needs and the reward must be split before the last two calls, which
// read them.
void UIActivityCollectGroup::InitGroup(const DataExchangePuzzle& entry,
                                       const Shared<DataCustomActivity>& dataCustomActivity) {
    m_dataCustomActivity = dataCustomActivity;
    m_configPuzzle = MakeShared<DataExchangePuzzle>(entry);
    m_id = entry.id;
    m_condition = UtilString::SplitStrToIntArr2(entry.need);
    m_reward = UtilString::SplitStrToIntArr2(entry.awardStr);
    // Reset here because RefreshRewardShow sets it only after the event has ended.
    m_recycleCount = 0;
    for (int i = 0; i < collectItems.Count(); ++i) {
        // Slots match needs by position: "101,2|102,1" fills slots 0 and 1. A slot without a full
        // pair of piece and count is hidden.
        const bool used = m_condition.HasIndex(i) && m_condition[i].Count() >= 2;
        collectItems[i]->GetNode()->SetActive(used);
        if (used) collectItems[i]->RefreshIcon(m_condition[i][0], dataCustomActivity, m_condition[i][1]);
    }
    RefreshRewardShow();
    RefreshExchangeBtn();
}

void UIActivityCollectGroup::RefreshGroup() {
    if (!m_configPuzzle) return;
    // InitGroup replaces the entry it is given.
    const DataExchangePuzzle entry = *m_configPuzzle;
    InitGroup(entry, m_dataCustomActivity);
}

// During the event this shows the first entry of the award; after it, the worth of the pieces
// still owned. If two pieces recycle into 10 and 20, and 3 and 1 are owned, 30 + 20 shows 50.
// Pieces without a recycle value add nothing.
void UIActivityCollectGroup::RefreshRewardShow() {
    if (Valid()) {
        if (!m_reward.empty() && m_reward[0].Count() >= 2) {
            rewardItem->RefreshShow(m_reward[0], {}, OwnedIconSize);
            rewardNum->SetText("{0}", m_reward[0][1]);
        }
        return;
    }
    const DataCollectPuzzles* state = State();
    int64_t total = 0;
    for (const List<int>& need : m_condition) {
        if (need.empty()) continue;
        const auto row = Config::Get()->puzzle_prop->GetPuzzleById(need[0]);
        const List<List<int>> recycle = row ? UtilString::SplitStrToIntArr2(row->recycle) : List<List<int>>();
        if (recycle.empty() || recycle[0].Count() < 2) continue;
        // One item stands for the whole total, the one named by the last piece that has a value.
        // The pieces of a group therefore have to recycle into the same item for the sum to make
        // sense.
        m_recycleItemId = recycle[0][0];
        total += int64_t(recycle[0][1]) * (state ? state->GetOwnedPuzzleNum(need[0]) : 0);
    }
    m_recycleCount = Numbers::Narrow(total);
    if (m_recycleItemId != 0) rewardItem->RefreshShow(m_recycleItemId, {}, OwnedIconSize);
    rewardNum->SetText("{0}", m_recycleCount);
}

void UIActivityCollectGroup::RefreshExchangeBtn() {
    btnExchange->SetSprite(
        UIAtlasMgr::Get()->GetSpriteByName(CanExchangeReward() ? ReadySprite : WaitingSprite, EAtlasType::NineGrid));
    RefreshRedPoint();
}

// Stricter than CanExchangeReward during the event: a full set with no exchanges left can still be
// pressed, to get more chances, but sets no red point by itself.
bool UIActivityCollectGroup::RedPointState() {
    if (Valid()) return ConditionMet() && ExchangesLeft();
    return Shown() && AnyPiece();
}

void UIActivityCollectGroup::RefreshRedPoint() {
    redPoint->SetActive(RedPointState());
}

bool UIActivityCollectGroup::ConditionMet() const {
    const DataCollectPuzzles* state = State();
    // Without this check, a group with no needs would pass the loop untested and count as
    // complete.
    if (!state || m_condition.empty()) return false;
    for (const List<int>& need : m_condition)
        if (need.Count() < 2 || state->GetOwnedPuzzleNum(need[0]) < need[1]) return false;
    return true;
}

bool UIActivityCollectGroup::ExchangesLeft() const {
    const DataCollectPuzzles* state = State();
    return state && state->GetRemainExchangeCount(m_id) > 0;
}

bool UIActivityCollectGroup::AnyPiece() const {
    const DataCollectPuzzles* state = State();
    if (!state) return false;
    for (const List<int>& need : m_condition)
        if (!need.empty() && state->GetOwnedPuzzleNum(need[0]) > 0) return true;
    return false;
}

// With no exchanges left, the button still works while some identity's extras are unclaimed, as
// long as the set is complete. For extras "1,2|2,1" with only identity 1 claimed,
// IsAllChancesGained is false, so the press can lead to the offer of more chances. After the end,
// a single owned piece is enough.
bool UIActivityCollectGroup::CanExchangeReward() {
    if (!Valid()) return Shown() && AnyPiece();
    const DataCollectPuzzles* state = State();
    if (!ExchangesLeft() && state && state->IsAllChancesGained(m_id)) return false;
    return ConditionMet();
}

// True when some listed identity is both held by the player and not yet claimed for this group.
// One of the two alone is not enough.
bool UIActivityCollectGroup::CanGetMoreChances() {
    const DataCollectPuzzles* state = State();
    if (!state || !m_configPuzzle || m_configPuzzle->extraTimes == "0") return false;
    for (const List<int>& extra : UtilString::SplitStrToIntArr2(m_configPuzzle->extraTimes)) {
        if (extra.empty()) continue;
        if (!state->GetExtraChancesReceiveState(m_id, extra[0]) && CollectPuzzleLogic::GetIdentityEnable(extra[0]))
            return true;
    }
    return false;
}

// A press has three outcomes: an exchange at once while exchanges are left, the alert for more
// chances when they have run out, or the recycling alert after the end.
void UIActivityCollectGroup::OnExchangeBtnClick() {
    if (!CanExchangeReward()) return;
    const int group = m_id;
    if (Valid() && ExchangesLeft()) return SendExchange(group, DataCollectPuzzles::Exchange, {});
    const Shared<DataCustomActivity> activity = m_dataCustomActivity;
    if (Valid()) {
        UI::Get()->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UIActivityCollectPuzzlesAlertWindow>(
            {Logic(), [group, activity] {
                 if (const auto alert = UI::Get()->FindWindow<UIActivityCollectPuzzlesAlertWindow>())
                     alert->ShowGetMore(group, activity);
             }});
        return;
    }
    // Taken at the press, so the amount the alert shows is the amount later sent on to the reward
    // window, even if the group is rebuilt in between.
    const int item = m_recycleItemId, count = m_recycleCount;
    UI::Get()->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UIActivityCollectPuzzlesAlertWindow>(
        {Logic(), [group, item, count] {
             if (const auto alert = UI::Get()->FindWindow<UIActivityCollectPuzzlesAlertWindow>())
                 alert->ShowRecyclePuzzle(item, count,
                                          {Logic(), [group, item, count] { SendRecyclePuzzle(group, item, count); }});
         }});
}

void UIActivityCollectGroup::SendRecyclePuzzle(int groupId, int recycleItemId, int recycleCount) {
    // Item first, then count: the row that ShowExchangeReward displays for a recycling.
    SendExchange(groupId, DataCollectPuzzles::Recycle, {recycleItemId, recycleCount});
}

void UIActivityCollectGroup::SendExchange(int groupId, int type, List<int> recycle) {
    // The type and the recycled value go with the callback, which the logic holds: the answer may come after the end,
    // or after the window has rebuilt its groups.
    const auto logic = Logic();
    if (!logic) return;
    logic->SendExchangePuzzle(groupId, type, {logic, [groupId, type, recycle](std::string award, int propTime) {
                                                  // The logic is looked up again when the answer
                                                  // comes, since LogicMgr may be gone by then.
                                                  if (const auto now = Logic())
                                                      now->ShowExchangeReward(groupId, type, award, propTime, recycle);
                                              }});
}

// The small and middle groups.

void UIActivityCollectGroupSM::OnCreated() {
    UIActivityCollectGroup::OnCreated();
    txtGetMore->onClick.Add(this, &UIActivityCollectGroupSM::OnGetMoreClick);
}

void UIActivityCollectGroupSM::InitGroup(const DataExchangePuzzle& entry,
                                         const Shared<DataCustomActivity>& dataCustomActivity) {
    // Must come first: it sets the id, the activity and the entry that the lines below read.
    UIActivityCollectGroup::InitGroup(entry, dataCustomActivity);
    const DataCollectPuzzles* state = State();
    txtTimes->SetText(Format(Text("^text_collect_times_left"), state ? state->GetRemainExchangeCount(m_id) : 0));
    txtGetMore->SetActive(Valid());
    // This second point marks chances that can be claimed now, apart from the exchange button's
    // own point.
    redPoint2->SetActive(CanGetMoreChances());
}

void UIActivityCollectGroupSM::OnGetMoreClick() {
    const int group = m_id;
    const Shared<DataCustomActivity> activity = m_dataCustomActivity;
    UI::Get()->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UIActivityCollectPuzzlesGetMoreWindow>(
        {Logic(), [group, activity] {
             if (const auto window = UI::Get()->FindWindow<UIActivityCollectPuzzlesGetMoreWindow>())
                 window->ShowWindow(group, activity);
         }});
}

// The large group.

void UIActivityCollectGroupL::InitGroup(const DataExchangePuzzle& entry,
                                        const Shared<DataCustomActivity>& dataCustomActivity) {
    UIActivityCollectGroup::InitGroup(entry, dataCustomActivity);
}

// The large group has no recycling value: after the end its reward is left as it was and
// m_recycleCount stays 0.
void UIActivityCollectGroupL::RefreshRewardShow() {
    if (Valid()) UIActivityCollectGroup::RefreshRewardShow();
}

// The button shows only while exchanges are left. Otherwise a text takes its place: obtained if
// the event is still valid, over if it has ended.
void UIActivityCollectGroupL::RefreshExchangeBtn() {
    if (Valid() && ExchangesLeft()) {
        objEventOver->SetActive(false);
        btnExchange->GetNode()->SetActive(true);
        btnExchange->SetSprite(
            UIAtlasMgr::Get()->GetSpriteByName(ConditionMet() ? ReadySprite : WaitingSprite, EAtlasType::NineGrid));
    } else {
        objEventOver->SetActive(true);
        txtEventOver->SetText(Valid() ? "^text_collect_obtained" : "^text_collect_event_over");
        btnExchange->GetNode()->SetActive(false);
    }
    RefreshRedPoint();
}

void UIActivityCollectGroupL::RefreshRedPoint() {
    redPoint->SetActive(CanExchangeReward());
}

// Unlike the base version, this needs an exchange to be left even when extras are unclaimed, and
// it is never true after the end.
bool UIActivityCollectGroupL::CanExchangeReward() {
    return Valid() && ExchangesLeft() && ConditionMet();
}

// The window.

void UIActivityCollectPuzzlesWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnIntro->onClick.Add(this, &UIActivityCollectPuzzlesWindow::OnIntroBtnClick);
    btnUniversal->onClick.Add(this, &UIActivityCollectPuzzlesWindow::OnUniversalPuzzleClick);
}

// Builds the group views anew from the state, so it is also the way to pick up a changed group
// list; RefreshWindow only updates the views already there.
void UIActivityCollectPuzzlesWindow::ShowWindow(const Shared<DataCustomActivity>& dataCustomActivity) {
    Show();
    m_customActivity = dataCustomActivity;
    // The window may be shown again after an earlier event ended, so the flag and timer that steer
    // OnFrame start over.
    m_bIsOver = false;
    m_fTime = 0;
    // True on the first opening of this run of the event. With a start at 1000 and nothing saved,
    // 0 < 1000 resets the first-enter flag and saves the server time, say 1200; at the next
    // opening 1200 < 1000 is false. A later run with a newer start passes again.
    if (m_customActivity && ISavedPrefs::GetInt(SavedPrefKeys::CollectPuzzle, 0, true) < m_customActivity->startTime) {
        ISavedPrefs::SetBool(FirstEnterKey, false, true);
        ISavedPrefs::SetInt(SavedPrefKeys::CollectPuzzle, UtilTime::GetServerTime(), true);
    }
    for (const Ref<Node>& child : exchangePanel->Children()) child->Destroy();
    // The list must not keep views whose nodes were just destroyed, since RefreshWindow and the
    // red point test walk it.
    groupList.clear();
    if (const DataCollectPuzzles* state = State()) {
        for (const DataExchangePuzzle& entry : state->m_exchangeList) {
            const int size = Strings::SplitNonEmpty(entry.need, '|').Count();
            Ref<UIActivityCollectGroup> group;
            if (size == Small)
                group = collectGroupS->GetNode()->Clone(exchangePanel)->Get<UIActivityCollectGroupS>();
            else if (size == Middle)
                group = collectGroupM->GetNode()->Clone(exchangePanel)->Get<UIActivityCollectGroupM>();
            else if (size == Large)
                group = collectGroupL->GetNode()->Clone(exchangePanel)->Get<UIActivityCollectGroupL>();
            // A group with some other number of needs gets no view, and so takes no part in
            // refreshes or red points.
            if (!group) continue;
            group->SetActive(true);
            group->InitGroup(entry, m_customActivity);
            groupList.push_back(group);
        }
    }
    RefreshTopPanel();
    TATools::SendPopupWindow(collect_char);
}

void UIActivityCollectPuzzlesWindow::RefreshWindow() {
    for (const Ref<UIActivityCollectGroup>& group : groupList) group->RefreshGroup();
    RefreshTopPanel();
}

void UIActivityCollectPuzzlesWindow::RefreshTopPanel() {
    if (!m_customActivity) return;
    const int endTime = m_customActivity->endTime;
    // With more than a day left the smaller font is used; at exactly one day or less, the larger
    // one.
    txtEndTime->SetFontSize(endTime - UtilTime::GetServerTime() > UtilTime::DAY_SECOND ? LongFontSize : ShortFontSize);
    txtEndTime->SetText(UtilString::GetRemainTimeStr(endTime, RemainDayLimit, EMulTextType::FirstUpper));
    const DataCenterUser& user = UserData();
    labRMoneyNum->SetText("{0}", user.GetRMoney());
    labDiamondNum->SetText("{0}", user.GetDiamond());
    const DataCollectPuzzles* state = State();
    txtCardNum->SetText("{0}", state ? state->GetOwnedWildCardNum() : 0);
    // Once the event is no longer valid, the remaining time and its background give way to the
    // event-over object.
    const bool valid = ValidNow(m_customActivity);
    txtEndTime->SetActive(valid);
    txtBg->SetActive(valid);
    objEventOver->SetActive(!valid);
}

// DataCollectPuzzles::HasRedPoint asks this for the event's entry; one group that can be
// exchanged, recycled or given more chances is enough.
bool UIActivityCollectPuzzlesWindow::GetGroupRedPointState() {
    for (const Ref<UIActivityCollectGroup>& group : groupList)
        if (group->RedPointState() || group->CanGetMoreChances()) return true;
    return false;
}

// More than a question: it stores the result in m_bIsOver and redraws the top panel. The second in
// which the end time is reached still counts as running.
bool UIActivityCollectPuzzlesWindow::IsActivityOver() {
    m_bIsOver = !m_customActivity || m_customActivity->endTime < UtilTime::GetServerTime();
    RefreshTopPanel();
    return m_bIsOver;
}

// Checks about once a second, and each check also moves the remaining time on, as IsActivityOver
// redraws the top panel. When the end is found the groups are refreshed once, which turns them to
// recycling, and m_bIsOver then stops further checks.
void UIActivityCollectPuzzlesWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    if (m_bIsOver || !m_customActivity) return;
    m_fTime += Time::Delta();
    if (m_fTime < 1) return;
    if (IsActivityOver()) RefreshWindow();
    m_fTime = 0;
}

void UIActivityCollectPuzzlesWindow::OnIntroBtnClick() {
    // Hidden at the press, without waiting for the rules window to open.
    introRedPoint->SetActive(false);
    UI::Get()->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UIActivityCollectPuzzlesRuleWindow>(
        {this, [] {
             if (const auto rules = UI::Get()->FindWindow<UIActivityCollectPuzzlesRuleWindow>()) rules->ShowWindow();
         }});
}

void UIActivityCollectPuzzlesWindow::OnUniversalPuzzleClick() {
    UI::Get()->GetWindow<UIActivityExchangeUniversalWindow>()->ShowWindow(m_customActivity);
}

void UIActivityCollectPuzzlesWindow::OnCloseBtnClick() {
    Hide();
}

} // namespace Zandrel
