/*
 * Shows the season's pass as a list of cells, with the progress towards the next level, the claims
 * and the count-down. The level reached fixes the list's layout: a head, the reached levels, a
 * separator, then the rest, so a change of level needs a reload while a claim needs just a redraw
 * of cells. The cells look the window up to share its one bubble. The count-down ends the season
 * on the pass logic and then calls back, so that the window can draw the new one.
 */
#include "game/events/battlepass/UIBattlePassWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/scroll/RecyclingList.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/activities/EActivityType.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/activities/ConfigBattlePass.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/events/BattlePassLogic.h"
#include "game/events/battlepass/UIBattlePassPurchases.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/widgets/buttons/CloseBtnAnim.h"
#include "game/widgets/buttons/CustomButton.h"
#include "game/widgets/props/UIPropBubble.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr float ClaimedAlpha = 0.3f;
constexpr int BubbleMiddle = 0;

BattlePassLogic& Pass() {
    return *LogicMgr::Get()->m_BattlePassLogic;
}

Shared<ConfigBattlePass> LevelRow(int level) {
    return Config::Get()->battle_pass->Find(level);
}

// Level 1 sits at position 0: level 3 needs at least three entries and a 1 in claims[2]. Both
// bounds are tested before the index is used, so a list too short for the level reads as
// unclaimed.
bool IsClaimed(const List<int>& claims, int level) {
    return claims.Count() >= level && level >= 1 && claims[level - 1] == 1;
}

} // namespace

REGISTER_COMPONENT(BattlePassTopGrid)
REGISTER_COMPONENT(BattlePassBottomGrid)
REGISTER_COMPONENT(UIBattlePassLevelGrid)
REGISTER_COMPONENT(UIBattlePassWindow)
REGISTER_COMPONENT(UIBattlePassTipsWindow)

Routine SeasonCountDown(Ref<Label> label, Action<> restarted) {
    // The end is the one of the season that was running when the count began; taken anew each second, it would
    // always lie ahead and the season would never end here.
    int end = UtilTime::GetNextFirstDayOfMonth();
    // The count has no end of its own while the label is there, so a window that starts it again
    // must first stop the routine it holds.
    while (label) {
        if (UtilTime::GetServerTime() >= end) {
            // EndSeason gets the old end, so `end` is renewed after the call. The `continue` skips
            // the wait: the label is tested again after the callback, and the new season's time is
            // written at once.
            Pass().EndSeason(end);
            end = UtilTime::GetNextFirstDayOfMonth();
            if (restarted) restarted();
            continue;
        }
        label->SetText(UtilString::GetRemainTimeStr(end, 1, EMulTextType::FirstUpper));
        co_await Seconds(1);
    }
}

// The head

void BattlePassTopGrid::Setdata() {
    hightLightFrame->SetActive(Pass().GetTargetLevel() > 0);
}

// A level

void UIBattlePassLevelGrid::OnCreated() {
    Component::OnCreated();
    btnBasicIconFrame->onClick.Add(this, &UIBattlePassLevelGrid::OnClickBasic);
    btnUpgradeIconFrame->onClick.Add(this, &UIBattlePassLevelGrid::OnClickUpgrade);
    // Both slots get the same two handlers. The slot and the side are captured by value because
    // they are locals of the loop, while the prop id is read from the grid at the time of the
    // press, since a refill of the cell changes it.
    for (const bool advanced : {false, true}) {
        const Ref<CustomButton> slot = advanced ? btnUpgradeIconFrame : btnBasicIconFrame;
        slot->OnLongPress.Add(this, [this, slot, advanced] {
            isLongPressed = true;
            ShowBubble(slot, advanced ? m_iUpgradePropId : m_iBasicPropId, false);
        });
        slot->OnClickPointerUp.Add(this, [this] {
            // A release hides the bubble only after a long press opened it; the bubble of a plain
            // click stays.
            if (!isLongPressed) return;
            isLongPressed = false;
            if (const auto window = UI::Get()->FindWindow<UIBattlePassWindow>()) window->Bubble()->HideBubble();
        });
    }
}

void UIBattlePassLevelGrid::OnStarted() {
    Component::OnStarted();
    Pass().onHandleButtlePassUpgrage.Add(this, &UIBattlePassLevelGrid::OnUpgraded);
}

// The index is a position in the list, not a level. The level is worked out first, because the
// redraw reads it.
void UIBattlePassLevelGrid::Setdata(int index) {
    m_iGridIndex = index;
    CheckDataLevel();
    RefreshCellView();
}

void UIBattlePassLevelGrid::CheckDataLevel() {
    m_iDataLevel = UIBattlePassWindow::LevelOfCell(m_iGridIndex, Pass().GetTargetLevel());
}

void UIBattlePassLevelGrid::RefreshCellView() {
    const auto row = LevelRow(m_iDataLevel);
    // ShowSlot uses the row without testing it, so this check has to come before both of its
    // calls.
    if (!row) {
        Log::Warning("battle pass: no level {0}", m_iDataLevel);
        return GetNode()->SetActive(false);
    }
    const int reached = Pass().GetTargetLevel(), top = Pass().GetMaxLevel(), level = row->GetKeyID();
    levelFrame->SetActive(level <= reached);
    levelHighlightFrame->SetActive(level <= reached);
    // The last level has no bar below it. With 5 of 60 levels reached, levels 1 to 5 show the lit
    // bar and level 60 shows neither.
    imgBarNomalBottom->SetActive(level != top);
    imgBarHightlightBottom->SetActive(level != top && level <= reached);
    texLevel->SetText(Concat(level));
    ShowSlot(false);
    ShowSlot(true);
}

void UIBattlePassLevelGrid::ShowSlot(bool advanced) {
    const DataCenterUser& user = UserData();
    const auto row = LevelRow(m_iDataLevel);
    const int level = row->GetKeyID();
    const bool claimed = IsClaimed(advanced ? user.m_BpAdvancedReward : user.m_BpBaseReward, level);
    const Ref<Node> finishFrame = advanced ? upgradeFinishFrame : baseFinishFrame;
    const Ref<Group> frame = advanced ? upgradeIconFrame : basicIconFrame;
    const Ref<Node> finish = advanced ? imgUpgradeFinish : imgBasicFinish;
    // This frame follows the level and the claim alone, so on the advanced side it also lights
    // before the upgrade is bought.
    finishFrame->SetActive(level <= Pass().GetTargetLevel() && !claimed);
    const List<List<int>> entries = UtilString::SplitStrToIntArr2(advanced ? row->exReward : row->reward);
    // An entry is a prop id followed by an amount, and the slot shows the first entry of the
    // reward. With no usable entry the slot turns transparent, and the advanced side drops its
    // lock and star as well.
    if (entries.empty() || entries[0].Count() < 2) {
        finish->SetActive(false);
        frame->SetAlpha(0);
        if (advanced) {
            upgrageImgLock->SetActive(false);
            spineStar->SetActive(false);
        }
        return;
    }
    frame->SetAlpha(claimed ? ClaimedAlpha : 1);
    (advanced ? m_iUpgradePropId : m_iBasicPropId) = entries[0][0];
    (advanced ? upgrageImgIcon : baseImgIcon)->RefreshShow(entries[0]);
    (advanced ? upgrageTexNum : baseTexNum)->SetText(Concat(entries[0][1]));
    finish->SetActive(claimed);
    if (!advanced) return;
    upgrageImgLock->SetActive(user.m_iBuyAdvancement != 1);
    spineStar->SetActive(!claimed);
}

void UIBattlePassLevelGrid::ShowBubble(const Ref<CustomButton>& slot, int propId, bool isClick) {
    const auto window = UI::Get()->FindWindow<UIBattlePassWindow>();
    // A prop id of 0 means that the slot has nothing to describe.
    if (window && propId) window->Bubble()->ShowBubble(slot->GetNode()->Position(), propId, BubbleMiddle, isClick);
}

void UIBattlePassLevelGrid::OnClickBasic() {
    if (Pass().CanGetReward(m_iDataLevel, false))
        Pass().SendBpGetReward(BattlePassLogic::BaseReward, m_iDataLevel, {this, &UIBattlePassLevelGrid::OnClaimed});
    ShowBubble(btnBasicIconFrame, m_iBasicPropId, true);
}

// A claimable reward is requested; otherwise a reached level without the upgrade opens the offer.
// With level 5 reached and no upgrade, a click on level 3 opens the purchase, while one on level 8
// shows just the bubble. The bubble comes in all cases.
void UIBattlePassLevelGrid::OnClickUpgrade() {
    if (Pass().CanGetReward(m_iDataLevel, true))
        Pass().SendBpGetReward(BattlePassLogic::AdvancedReward, m_iDataLevel,
                               {this, &UIBattlePassLevelGrid::OnClaimed});
    else if (UserData().m_iBuyAdvancement != 1 && m_iDataLevel <= Pass().GetTargetLevel())
        UI::Get()->GetWindow<UIBattlePassBuyUpgradeWindow>()->Show();
    ShowBubble(btnUpgradeIconFrame, m_iUpgradePropId, true);
}

// The redraw uses the level the cell holds when the answer arrives, so a cell refilled in the
// meantime still draws its own level.
void UIBattlePassLevelGrid::OnClaimed(const std::string&) {
    RefreshCellView();
}

// Each grid listens for the upgrade itself. The still lock gives way to the skeleton, which plays
// its clip once and is hidden when the clip completes.
void UIBattlePassLevelGrid::OnUpgraded() {
    upgrageImgLock->SetActive(false);
    spineLock->SetActive(true);
    spineLock->Reinitialize();
    const auto entry = spineLock->Play("idle", false, 0);
    // A skeleton without the clip plays nothing: the lock goes at once.
    if (!entry) return spineLock->SetActive(false);
    entry->OnComplete.Add(this, [this] { spineLock->SetActive(false); });
}

// The window

int UIBattlePassWindow::GetNumberOfCells(int reached, int levels) {
    return levels + 1 + (reached > 0 ? 1 : 0);
}

// With level 5 reached, index 0 is the head, 1 to 5 are levels, 6 is the separator, and levels go
// on from 7. With none reached, every index above 0 is a level.
UIBattlePassWindow::ECell UIBattlePassWindow::CellKind(int index, int reached) {
    if (index == 0) return Top;
    if (reached > 0 && index == reached + 1) return Bottom;
    return Level;
}

float UIBattlePassWindow::GetCellViewSize(int index, int reached) {
    switch (CellKind(index, reached)) {
        case Top: return heightBattlePassTopGrid;
        case Bottom: return heightBattlePassBottomGrid;
        default: return heightUIBattlePassLevelGrid;
    }
}

// Past the separator the positions run one ahead of the levels: with level 5 reached, index 5 is
// level 5 and index 7 is level 6. The separator's own index also gives 5, so the result has
// meaning for level cells alone.
int UIBattlePassWindow::LevelOfCell(int index, int reached) {
    return reached != 0 && index > reached ? index - 1 : index;
}

void UIBattlePassWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnHelp->onClick.Add(this, &UIBattlePassWindow::OnClickHelp);
    btnAdd->onClick.Add(this, &UIBattlePassWindow::OnClickAdd);
    btnClaim->onClick.Add(this, &UIBattlePassWindow::OnClickClaim);
    btnUpgrade->onClick.Add(this, &UIBattlePassWindow::OnClickUpgrade);
    // The bubble is placed at the slot's position when it opens, so it goes at once when a drag
    // starts to move the slots.
    scrollview->onBeginDrag.Add(this, [this](const PointerEvent&) { bubble->HideBubbleImmediate(); });
    Pass().onHandleButtlePassUpgrage.Add(this, &UIBattlePassWindow::OnUpgraded);
    if (m_closeButton) {
        closeBtnAnim = m_closeButton->GetNode()->GetOrAdd<CloseBtnAnim>();
        closeBtnAnim->closeBtnType = ECloseBtnType::close;
    }
}

void UIBattlePassWindow::FillCell(Ref<Node> cell, int index) {
    switch (CellKind(index, Pass().GetTargetLevel())) {
        case Top: return cell->Get<BattlePassTopGrid>()->Setdata();
        case Bottom: return;
        default: return cell->Get<UIBattlePassLevelGrid>()->Setdata(index);
    }
}

// Sizes and templates use the level captured here, while FillCell asks the pass for the current
// one. The two must agree, or a cell would be filled as another kind than its template, so call
// this after any change of level.
void UIBattlePassWindow::Reload() {
    const int reached = Pass().GetTargetLevel();
    scrollview->SetSource(this, {.count = GetNumberOfCells(reached, Pass().GetMaxLevel()),
                                 .fill = [this](Ref<Node> cell, int index) { FillCell(cell, index); },
                                 .sizeOf = [reached](int index) { return GetCellViewSize(index, reached); },
                                 .templateOf = [reached](int index) { return int(CellKind(index, reached)); }});
}

void UIBattlePassWindow::Show() {
    UIPopupWindow::Show();
    m_bClosing = false;
    // Hidden until OnShowTweenComplete plays the button's own entrance.
    if (m_closeButton) m_closeButton->SetActive(false);
    OnRefresh();
    // OnRefresh has just restored the list's former place. The layout is brought up to date before
    // the jump to the rewards replaces that place.
    UtilUI::ForceRefresh(scrollview->GetNode());
    scrollview->JumpTo(Pass().GetTopRewards());
    btnUpgrade->SetActive(UserData().m_iBuyAdvancement != 1);
    SetLocalCost();
    // Showing the window again without this stop would leave two routines writing to the same
    // label.
    m_countDown.Stop();
    m_countDown = StartRoutine(SeasonCountDown(textTime, {this, &UIBattlePassWindow::OnSeasonRestarted}));
    TATools::NewGiftShowWindow(EActivityType::BattlePass, BattlePassLogic::PayId);
}

void UIBattlePassWindow::OnShowTweenComplete() {
    UIPopupWindow::OnShowTweenComplete();
    if (closeBtnAnim) closeBtnAnim->PlayShowAnim();
}

void UIBattlePassWindow::ShowWindow(Action<int> hideCallback) {
    Show();
    m_hideCallback = std::move(hideCallback);
}

void UIBattlePassWindow::Hide() {
    UIPopupWindow::Hide();
    TATools::ClearPopupWindowSource();
}

// Progress is measured against the row of the next level: at level 5 the target is row 6's exp. At
// the last level there is no next row, so its own exp is shown as reached, such as 300/300, with a
// full bar. The maximum with 1 keeps the slider's range from being empty when a row's exp is 0.
void UIBattlePassWindow::OnRefresh() {
    const int reached = Pass().GetTargetLevel();
    texLevel->SetText(Concat(reached));
    if (const auto next = LevelRow(reached + 1)) {
        const int inLevel = Pass().GetNowLevelExp();
        texExp->SetText(Format("{0}/{1}", inLevel, next->exp));
        slider->SetRange(0, float(std::max(1, next->exp)));
        slider->SetValueWithoutNotify(float(inLevel));
    } else if (const auto last = LevelRow(reached)) {
        texExp->SetText(Format("{0}/{1}", last->exp, last->exp));
        slider->SetRange(0, float(std::max(1, last->exp)));
        slider->SetValueWithoutNotify(float(std::max(1, last->exp)));
    }
    // The list keeps its place across the reload.
    const int first = scrollview->FirstShown();
    Reload();
    scrollview->JumpTo(first);
}

void UIBattlePassWindow::SetLocalCost() {
    const auto row = Config::Get()->infull_config->GetInfullConfigById(BattlePassLogic::PayId);
    if (!row) return Log::Error("battle pass: no pay row {0}", BattlePassLogic::PayId);
    texUpgrage->SetText("^text_reading_upgrade", row->GetShowPrice(false));
}

void UIBattlePassWindow::OnClickHelp() {
    UI::Get()->GetWindow<UIBattlePassTipsWindow>()->Show();
}

void UIBattlePassWindow::OnClickAdd() {
    UI::Get()->GetWindow<UIBattleBuyExpWindow>()->Show();
}

void UIBattlePassWindow::OnClickUpgrade() {
    UI::Get()->GetWindow<UIBattlePassBuyUpgradeWindow>()->Show();
}

void UIBattlePassWindow::OnClickClaim() {
    if (!Pass().HaveRewards()) {
        Dialogs::AlertTitled("^text_tips_title", "^text_no_reward");
        return;
    }
    // The answer redraws the cells in place, without a reload or a jump, so the list stays where
    // the player left it.
    Pass().SendBpGetAllReward({this, [this](const std::string&) { scrollview->RefreshItems(); }});
}

// Updates the button alone; the grids take their locks off through their own subscriptions.
void UIBattlePassWindow::OnUpgraded() {
    btnUpgrade->SetActive(UserData().m_iBuyAdvancement != 1);
}

void UIBattlePassWindow::OnSeasonRestarted() {
    // The list would otherwise go on offering the old season's claims, which the service refuses.
    OnRefresh();
    scrollview->JumpTo(Pass().GetTopRewards());
    OnUpgraded();
}

// The flag makes a second click or an escape during the button's animation do nothing; otherwise
// FinishClose could run twice and repeat its callbacks. Without an active animation the window
// closes at once.
void UIBattlePassWindow::OnClickClose() {
    if (m_bClosing) return;
    m_bClosing = true;
    if (!closeBtnAnim || !closeBtnAnim->IsActiveAndEnabled()) return FinishClose();
    closeBtnAnim->PlayHideAnim({this, &UIBattlePassWindow::FinishClose});
}

// The flag is cleared first, so the window can be closed again after a later show. Both callbacks
// run after the hide, and each is copied before its call, so a callback that assigns a new one to
// the member does not destroy the function being run.
void UIBattlePassWindow::FinishClose() {
    m_bClosing = false;
    Hide();
    const Action<> after = callBack;
    if (after) after();
    const Action<int> hidden = m_hideCallback;
    if (hidden) hidden(1);
}

// Escape takes the same path as the close button, with its guard, animation and callbacks.
void UIBattlePassWindow::HandleEscape() {
    OnClickClose();
}

// The help

void UIBattlePassTipsWindow::Show() {
    UIPopupWindow::Show();
    m_countDown.Stop();
    // No callback is given, as the label is all that changes here with the season. This count runs
    // apart from the pass window's own.
    m_countDown = StartRoutine(SeasonCountDown(textTime));
}

} // namespace Zandrel
