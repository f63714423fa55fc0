/*
 * Fills and runs the puzzle event's popups: the alert, the extra-exchange rows and their window,
 * the wild cards, the rules and the dropped piece. The popups read their counts and claims from
 * one shared collect-puzzle state, reached through the logic manager and null until it exists, so
 * each reader has a fallback. The alert's views set the same buttons and layouts, and its icons
 * are laid over blanks in the text one frame after the text is set. A claim goes from a row to the
 * service; the reply marks the shared state first, and then the row, the alert and the event
 * window are refreshed from it. Follow-up windows open through the loading window, whose callbacks
 * look the window up again and do nothing when it is gone.
 */
#include "game/events/puzzle/UICollectPuzzlesPopups.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/events/CountedText.h"
#include "game/events/GapIcon.h"
#include "game/events/anniversarygift/PuzzleGiftLogic.h"
#include "game/events/battlepass/UIBattlePassWindow.h"
#include "game/events/puzzle/CollectPuzzleLogic.h"
#include "game/events/puzzle/DataCollectPuzzles.h"
#include "game/events/puzzle/UIActivityCollectPuzzlesWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/card/UIDiamondCardWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/ui/waiting/UIWaitforLoadingWindow.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int IconSize = 295;
/// Both icons, the wild card and the piece, are as wide in the text as their template's 72 units.
constexpr float IconWidth = 72;
// The wild-card window knows the large group by this number of needed pieces, not by an id.
constexpr int LargeGroup = 6;
// Used only where no middle of the blanks can be found: the first icon in a text takes 65, the
// second 70.
constexpr float FirstGapShift = 65, SecondGapShift = 70;
constexpr int VipShowType = 1;
constexpr float DropSeconds = 2.25f;
/// Where the texts leave room for an icon.
constexpr std::string_view Gap = "       ";

Ref<CollectPuzzleLogic> Logic() {
    return LogicMgr::Get() ? LogicMgr::Get()->m_CollectPuzzleLogic : nullptr;
}

DataCollectPuzzles* State() {
    const auto logic = Logic();
    return logic && logic->m_dataCollectPuzzle ? logic->m_dataCollectPuzzle.Get() : nullptr;
}

/// The gap's place in UTF-16 units, searched from `from`; -1 when there is none.
int GapAt(const std::string& text, int from) {
    const std::u16string wide = Strings::ToUtf16(text);
    const std::u16string gap = Strings::ToUtf16(Gap);
    // A start past the end counts as no gap, so a caller may search on from the end of the
    // previous gap without checking the text's length.
    if (from < 0 || from > int(wide.size())) return -1;
    const size_t at = wide.find(gap, size_t(from));
    return at == std::u16string::npos ? -1 : int(at);
}

/// Lays `icon` over the gap at `index` of the label's text, in the middle of the gap, or against the "?" that follows
/// it, as a word would stand; where the line breaks inside it, `shift` units right of the character before it. Our
/// type's blanks are narrower than the shifts suppose, which would lay the icon over the next word.
void PlaceAt(const Ref<Label>& label, Node& icon, int index, float shift) {
    if (index < 0) {
        icon.SetActive(false);
        return;
    }
    const Vec2 pos = UtilUI::GetPosAtText2(label, index);
    // The place before a "?" is tried first, then the middle of the blanks. Only when both give
    // nothing is the shift used: with the character at x = 100 and a shift of 65, the icon lands
    // at 165. The height comes from the character in each case.
    std::optional<float> middle = BeforeMarkAfterBlanks(*label, index, int(Gap.size()), IconWidth);
    if (!middle) middle = MiddleOfBlanks(*label, index);
    icon.SetAnchoredPosition({middle ? *middle : pos.x + shift, pos.y});
    icon.SetActive(true);
}

} // namespace

REGISTER_COMPONENT(UIActivityCollectPuzzlesAlertWindow)
REGISTER_COMPONENT(UIActivityCollectMoreTimes)
REGISTER_COMPONENT(UIActivityCollectPuzzlesGetMoreWindow)
REGISTER_COMPONENT(UIActivityExchangeUniversalWindow)
REGISTER_COMPONENT(UIActivityCollectPuzzlesRuleWindow)
REGISTER_COMPONENT(UIActivityPuzzlesDropWindow)

// The alert.

void UIActivityCollectPuzzlesAlertWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnExchange->onClick.Add(this, &UIActivityCollectPuzzlesAlertWindow::OnExchangeClick);
    btnConfirm->onClick.Add(this, &UIActivityCollectPuzzlesAlertWindow::OnConfirmClick);
    btnNoThanks->onClick.Add(this, &UIActivityCollectPuzzlesAlertWindow::OnNoThanksClick);
    btnGetmore->onClick.Add(this, &UIActivityCollectPuzzlesAlertWindow::OnGetMoreClick);
    btnClose->onClick.Add(this, &UIActivityCollectPuzzlesAlertWindow::OnCloseBtnClick);
}

void UIActivityCollectPuzzlesAlertWindow::ShowLayout(bool first) {
    objBg1->SetActive(first);
    objBg2->SetActive(!first);
}

// The group and activity are kept because the get-more button passes them on to the next window.
void UIActivityCollectPuzzlesAlertWindow::ShowGetMore(int groupId, const Shared<DataCustomActivity>& activity) {
    Show();
    m_groupId = groupId;
    m_dataCustomActivity = activity;
    ShowLayout(false);
    btnExchange->SetActive(false);
    btnConfirm->SetActive(false);
    btnClose->SetActive(false);
    txtContent2->SetText("^text_collect_noChances");
}

// This text has one gap, for the piece, so the wild card's index is -1 and its icon stays hidden.
// The gap is sought in the very string that the label shows, after the number is filled in: a
// longer number moves the gap to the right.
void UIActivityCollectPuzzlesAlertWindow::ShowRecyclePuzzle(int propId, int propNum, Action<> exchangeAction) {
    Show();
    m_exchangeAction = std::move(exchangeAction);
    ShowLayout(true);
    btnExchange->SetActive(true);
    btnClose->SetActive(true);
    btnConfirm->SetActive(false);
    const std::string text = Format(Text("^text_collect_exchange_all"), propNum);
    txtContent1->SetLiteralText(text);
    bg1Icon2->RefreshShow(propId, {}, IconSize);
    // The alert may be shown again while open. An earlier routine still waiting for its frame
    // would lay the icons by the old text's indexes.
    m_place.Stop();
    m_place = StartRoutine(PlaceIcons(-1, GapAt(text, 0)));
}

void UIActivityCollectPuzzlesAlertWindow::ShowExchangePuzzle(int propId, Action<> exchangeAction) {
    Show();
    m_exchangeAction = std::move(exchangeAction);
    ShowLayout(true);
    btnExchange->SetActive(true);
    btnClose->SetActive(true);
    btnConfirm->SetActive(false);
    const std::string text = Text("^text_collect_exchange_confirm");
    txtContent1->SetLiteralText(text);
    // The first gap is the wild card's and the second the piece's. The second search starts behind
    // the whole first gap, or it would find the same blanks again: with a gap of 7 found at 4, it
    // starts at 11. Gap.size() counts bytes and equals the UTF-16 length only while the gap is
    // plain ASCII. Without a first gap both indexes are -1 and neither icon shows.
    const int first = GapAt(text, 0);
    bg1Icon2->RefreshShow(propId, {}, IconSize);
    m_place.Stop();
    m_place = StartRoutine(PlaceIcons(first, first < 0 ? -1 : GapAt(text, first + int(Gap.size()))));
}

// Both icons are hidden before the wait, so they don't stand at their old places for a frame. The
// piece is moved and hidden through its parent node, which carries whatever else hangs there along
// with it. A piece that is alone in the text takes the first shift.
Routine UIActivityCollectPuzzlesAlertWindow::PlaceIcons(int wildGap, int pieceGap) {
    bg1Icon1->SetActive(false);
    bg1Icon2->OwnNode().Parent()->SetActive(false);
    co_await NextFrame();
    if (wildGap >= 0) PlaceAt(txtContent1, *bg1Icon1, wildGap, FirstGapShift);
    if (pieceGap >= 0)
        PlaceAt(txtContent1, *bg1Icon2->OwnNode().Parent(), pieceGap, wildGap >= 0 ? SecondGapShift : FirstGapShift);
}

// Places no icons and relies on Hide having put away those of the view before.
void UIActivityCollectPuzzlesAlertWindow::ShowConfirmChances(int chances) {
    Show();
    ShowLayout(true);
    btnConfirm->SetActive(true);
    btnExchange->SetActive(false);
    btnClose->SetActive(false);
    txtContent1->SetText(CountedText("^text_collect_get_extra_chances", chances, {chances}));
}

void UIActivityCollectPuzzlesAlertWindow::OnExchangeClick() {
    Hide();
    // Hiding comes first, so that an action which shows this alert again isn't closed at once. The
    // copy keeps the running action alive if such a call replaces the member.
    const Action<> action = m_exchangeAction;
    if (action) action();
}

void UIActivityCollectPuzzlesAlertWindow::OnGetMoreClick() {
    Hide();
    // The callback runs once the loading is through, so it captures copies of the group and
    // activity and not this alert, which may be showing something else by then.
    const int group = m_groupId;
    const Shared<DataCustomActivity> activity = m_dataCustomActivity;
    UI::Get()->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UIActivityCollectPuzzlesGetMoreWindow>(
        {Logic(), [group, activity] {
             if (const auto window = UI::Get()->FindWindow<UIActivityCollectPuzzlesGetMoreWindow>())
                 window->ShowWindow(group, activity);
         }});
}

void UIActivityCollectPuzzlesAlertWindow::OnNoThanksClick() {
    Hide();
}

void UIActivityCollectPuzzlesAlertWindow::OnConfirmClick() {
    Hide();
}

void UIActivityCollectPuzzlesAlertWindow::OnCloseBtnClick() {
    Hide();
}

void UIActivityCollectPuzzlesAlertWindow::Hide() {
    UIPopupWindow::Hide();
    // Without the stop, an alert closed within its first frame would have its icons switched on
    // after this, and they would show over the next view's text.
    m_place.Stop();
    bg1Icon1->SetActive(false);
    bg1Icon2->OwnNode().Parent()->SetActive(false);
}

// A get-more row.

void UIActivityCollectMoreTimes::OnCreated() {
    btnReceive->onClick.Add(this, &UIActivityCollectMoreTimes::OnReceiveBtnClick);
}

// Expects identityType to be set already, as it picks the count, the claim and the title. Without
// a state the count is 0 and the row is hidden. Also called again after a claim, when the button
// gives way to the received mark.
void UIActivityCollectMoreTimes::RefreshShow(int groupId, const Shared<DataCustomActivity>& dataCustomActivity) {
    m_groupId = groupId;
    m_dataCustomActivity = dataCustomActivity;
    const DataCollectPuzzles* state = State();
    m_chances = state ? state->GetBaseExtraExchangeCount(groupId, identityType) : 0;
    // A holder whom the set gives no extra exchange has nothing to claim: no row offers "+0".
    OwnNode().SetActive(m_chances > 0);
    txtAddChances->SetText(CountedText("^text_collect_exchange_count", m_chances, {m_chances}));
    const bool claimed = state && state->GetExtraChancesReceiveState(groupId, identityType);
    imgReceived->SetActive(claimed);
    btnReceive->SetActive(!claimed);
    if (!claimed) {
        // Kept for the click, so that the button does what its text says. It isn't checked again
        // until the next refresh, and a claimed row leaves it as it was because its button is
        // hidden.
        hasSpecialIdentity = CollectPuzzleLogic::GetIdentityEnable(identityType);
        txtReceive->SetText(hasSpecialIdentity ? "^text_claim_function" : "^text_collect_get_more");
    }
    std::string name;
    switch (identityType) {
        case DataCollectPuzzles::VIP_Pass: name = Text("^text_name_vippass"); break;
        case DataCollectPuzzles::Reading_Reward: name = Text("^text_name_readingreward"); break;
        case DataCollectPuzzles::Diamond_Card: name = Text("^text_name_diamondcard"); break;
        default: break;
    }
    txtTitle->SetText(Format(Text("^text_collect_own_identity"), name));
}

// A holder of the identity sends the claim, and the row changes only when the reply comes. Others
// are taken to where the identity is sold or earned, with a callback for that window's closing.
void UIActivityCollectMoreTimes::OnReceiveBtnClick() {
    if (hasSpecialIdentity) {
        if (const auto logic = Logic())
            logic->SendGetMoreTimes(m_groupId, identityType,
                                    {this, &UIActivityCollectMoreTimes::OnGetMoreChancesReceived});
        return;
    }
    const Action<int> hidden{this, &UIActivityCollectMoreTimes::HideCallback};
    switch (identityType) {
        case DataCollectPuzzles::VIP_Pass:
            LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(VipShowType, hidden, true, EVipSourceType::CollectChar);
            break;
        case DataCollectPuzzles::Reading_Reward: UI::Get()->GetWindow<UIBattlePassWindow>()->ShowWindow(hidden); break;
        case DataCollectPuzzles::Diamond_Card: UI::Get()->GetWindow<UIDiamondCardWindow>()->ShowWindow(hidden); break;
        default: break;
    }
}

// Runs when the window that offers the identity closes, whether or not the player got it. The rows
// are refreshed to check the identity anew, which turns "get more" into "claim" if it is now held.
// The argument isn't used.
void UIActivityCollectMoreTimes::HideCallback(int) {
    if (const auto window = UI::Get()->FindWindow<UIActivityCollectPuzzlesGetMoreWindow>()) window->RefreshContent();
    if (const auto events = UI::Get()->FindWindow<UIActivityCollectPuzzlesWindow>()) events->RefreshWindow();
}

void UIActivityCollectMoreTimes::OnGetMoreChancesReceived() {
    // Must come before the refreshes: the row reads its claim back from the state, and would
    // otherwise offer the same claim again.
    if (DataCollectPuzzles* state = State()) state->AddReceivedChance(m_groupId, identityType);
    RefreshShow(m_groupId, m_dataCustomActivity);
    const int chances = m_chances;
    UI::Get()->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UIActivityCollectPuzzlesAlertWindow>(
        {Logic(), [chances] {
             if (const auto alert = UI::Get()->FindWindow<UIActivityCollectPuzzlesAlertWindow>())
                 alert->ShowConfirmChances(chances);
         }});
    if (const auto events = UI::Get()->FindWindow<UIActivityCollectPuzzlesWindow>()) events->RefreshWindow();
}

// The get-more window.

void UIActivityCollectPuzzlesGetMoreWindow::ShowWindow(int groupId,
                                                       const Shared<DataCustomActivity>& dataCustomActivity) {
    m_groupId = groupId;
    m_dataCustomActivity = dataCustomActivity;
    RefreshContent();
    Show();
}

void UIActivityCollectPuzzlesGetMoreWindow::RefreshContent() {
    for (const Ref<UIActivityCollectMoreTimes>& row : getMoreTimes) row->RefreshShow(m_groupId, m_dataCustomActivity);
}

void UIActivityCollectPuzzlesGetMoreWindow::OnCloseBtnClick() {
    Hide();
}

// The wild cards.

void UIActivityExchangeUniversalWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnGetmore->onClick.Add(this, &UIActivityExchangeUniversalWindow::OnGetmoreBtnClick);
}

void UIActivityExchangeUniversalWindow::ShowWindow(const Shared<DataCustomActivity>& dataCustomActivity) {
    m_dataCustomActivity = dataCustomActivity;
    RefreshWindow();
    Show();
}

void UIActivityExchangeUniversalWindow::RefreshWindow() {
    const Ref<PuzzleGiftLogic> gift = LogicMgr::Get()->m_PuzzleGiftLogic;
    m_puzzleGiftCustomActivity = gift ? gift->GetValid() : nullptr;
    const DataCollectPuzzles* state = State();
    if (state) {
        for (const DataExchangePuzzle& entry : state->m_exchangeList) {
            // Each entry of the parsed need starts with the prop id, at [0]. The first group with
            // six entries fills the slots and ends the search. Slots beyond the entries, or all of
            // them when there is no state, keep what they showed.
            const List<List<int>> need = UtilString::SplitStrToIntArr2(entry.need);
            if (need.Count() != LargeGroup) continue;
            for (int i = 0; i < collectItems.Count() && i < need.Count(); ++i)
                if (!need[i].empty()) collectItems[i]->RefreshIcon(need[i][0], m_dataCustomActivity, 0);
            break;
        }
    }
    const int wild = state ? state->GetOwnedWildCardNum() : 0;
    // Both labels get the count, as either wild-card picture may be the one that shows.
    num1->SetText("{0}", wild);
    num2->SetText("{0}", wild);
    // The gift is offered only while it is valid and unfinished and the puzzle event itself is
    // valid. The first test also guards `gift`: the activity can be non-null only when the logic
    // is.
    const bool offer =
        m_puzzleGiftCustomActivity && !gift->IsFinish() && m_dataCustomActivity && m_dataCustomActivity->IsValid();
    imgWildCard1->SetActive(offer);
    btnGetmore->SetActive(offer);
    imgWildCard2->SetActive(!offer);
}

void UIActivityExchangeUniversalWindow::OnGetmoreBtnClick() {
    const Ref<PuzzleGiftLogic> gift = LogicMgr::Get()->m_PuzzleGiftLogic;
    if (gift) gift->Open(EGiftSourceType::Puzzle_Get_More);
}

void UIActivityExchangeUniversalWindow::OnCloseBtnClick() {
    Hide();
}

// The rules.

void UIActivityCollectPuzzlesRuleWindow::ShowWindow() {
    // The builder is a member and keeps its text between openings; without the clear, a second
    // opening would list the rules twice.
    m_strBuilder.clear();
    for (int i = 1; i <= m_iRuleCount; ++i)
        m_strBuilder += Format("{0}. {1}\n\n", i, Text(Format("^text_collect_rule{0}", i)));
    txtContent->SetLiteralText(m_strBuilder);
    Show();
}

void UIActivityCollectPuzzlesRuleWindow::OnCloseBtnClick() {
    Hide();
}

// A dropped piece.

void UIActivityPuzzlesDropWindow::OnCreated() {
    UIWindow::OnCreated();
    mask->onClick.Add(this, &UIActivityPuzzlesDropWindow::OnMaskClick);
}

void UIActivityPuzzlesDropWindow::ShowWindow(int propId) {
    Show();
    imgPuzzle->OwnNode().SetActive(true);
    imgPuzzle->RefreshShow(propId, {}, IconSize);
    // Gives each piece its full time. If a second one drops 2 seconds after the first, the old
    // timer would close it after 0.25 seconds.
    m_close.Stop();
    m_close = StartRoutine(CloseLater());
}

Routine UIActivityPuzzlesDropWindow::CloseLater() {
    const TimeWait shown = Seconds(DropSeconds);
    co_await shown;
    imgPuzzle->OwnNode().SetActive(false);
    Hide();
}

void UIActivityPuzzlesDropWindow::OnMaskClick() {
    // Ends the timer with the tap, or it would hide the closed window a second time.
    m_close.Stop();
    imgPuzzle->OwnNode().SetActive(false);
    Hide();
}

} // namespace Zandrel
