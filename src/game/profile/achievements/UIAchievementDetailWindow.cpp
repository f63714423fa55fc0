/*
 * Shows one achievement stage by stage and plays the unlock of a claimed stage. ShowWindow fills
 * the strip and selects a stage; a tap reaches OnClickIcon through the grid's callback, and
 * RefreshUI redraws the detail. The window and its grids share one record, whose step is the
 * zero-based index of the next stage to claim, so the stages below it count as claimed. A claim
 * runs in order: OnClickClaim sends the request, GetRewardBack covers the window,
 * ShowGetRewardAnim plays the unlock and moves the selection on. The record has to carry the new
 * step by then.
 */
#include "game/profile/achievements/UIAchievementDetailWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/TaskLogic.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/tasks/ConfigAchievementNew.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/profile/AchievementLogic.h"
#include "game/profile/achievements/UIAchievementIcon.h"
#include "game/profile/achievements/UIAchievementNewWindow.h"

namespace Zandrel {
namespace {

// The steps of the unlock after a claim, in seconds.
constexpr float BeforeUnlock = 0.5f, BeforeBurst = 1.3f, BeforeLook = 0.1f, BeforeSettle = 0.2f, BurstTime = 0.6f,
                BeforeNext = 0.3f;
// The name's colour, bright once the stage is claimed, on the window's dark ground.
constexpr Color ClaimedText = Color::FromBytes(0xF4, 0xE6, 0xFF), OpenText = Color::FromBytes(0x9A, 0x8C, 0xB0);

} // namespace

REGISTER_COMPONENT(AchievementStageGrid)
REGISTER_COMPONENT(UIAchievementDetailWindow)

void AchievementStageGrid::OnCreated() {
    btnStage->onClick.Add(this, [this] { OnClickGrid(); });
}

void AchievementStageGrid::LoadData(const Shared<DataUserAchievement>& record, const Shared<ConfigAchievementNew>& row,
                                    Action<int> callback) {
    m_record = record;
    m_row = row;
    SetData();
    m_callback = callback;
    uiAchievementIcon->LoadAchievementIcon(row->GetIconPath(m_stage, false));
}

// Puts the grid back to grey, locked and unselected before reading the record, so it can run again
// on a grid already in use. With step 2, stages 0 and 1 come out in colour, stage 2 keeps its lock
// and gains the dot if it can be claimed, and stage 3 only has its lock. The selection is lost
// here, so the caller has to select again.
void AchievementStageGrid::SetData() {
    imgSelect->SetActive(false);
    objRing->SetActive(false);
    imgRedDot->SetActive(false);
    objUnlockEffect->SetActive(false);
    imgLock->SetActive(true);
    isShowRing = false;
    uiAchievementIcon->SetLoadingColor(true);
    uiAchievementIcon->OwnNode().SetLocalScale(NormalScale);
    if (m_record->IsComplete() || m_stage < m_record->step) {
        imgRedDot->SetActive(false);
        imgLock->SetActive(false);
        uiAchievementIcon->SetLoadingColor(false);
        isShowRing = true;
    } else if (m_stage == m_record->step && m_record->IsCalimable()) {
        imgRedDot->SetActive(true);
    }
}

// Runs for a tap and also from RefreshUI, which uses it to mark the selected stage. The ring
// appears only if SetData or HideAnimation found the stage claimed.
void AchievementStageGrid::OnClickGrid() {
    imgSelect->SetActive(true);
    objRing->SetActive(isShowRing);
    uiAchievementIcon->OwnNode().SetLocalScale(SelectedScale);
    if (m_callback) m_callback(m_stage);
}

void AchievementStageGrid::CancelClick() {
    imgSelect->SetActive(false);
    objRing->SetActive(false);
    uiAchievementIcon->OwnNode().SetLocalScale(NormalScale);
}

void AchievementStageGrid::ShowAnimation() {
    imgLock->SetActive(false);
    objUnlockEffect->SetActive(true);
}

// Ends in the state SetData gives a claimed stage, except that the ring shows at once because the
// stage is still selected.
void AchievementStageGrid::HideAnimation() {
    objUnlockEffect->SetActive(false);
    imgRedDot->SetActive(false);
    imgLock->SetActive(false);
    uiAchievementIcon->SetLoadingColor(false);
    objRing->SetActive(true);
    isShowRing = true;
}

void UIAchievementDetailWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnClaim->onClick.Add(this, &UIAchievementDetailWindow::OnClickClaim);
    stageTemplate->SetActive(false);
    rewardTemplate->SetActive(false);
}

void UIAchievementDetailWindow::ShowWindow(const Shared<DataUserAchievement>& record) {
    Show();
    // An unlock still running from an earlier showing would otherwise move curIndex and redraw
    // over the new record.
    StopAllRoutines();
    curAmData = record;
    m_row = record->config;
    achiStepCount = m_row->GetMaxStep();
    // Once every stage is claimed, step can equal the stage count: with 5 stages and step 5 the
    // last one, index 4, is selected.
    curIndex = std::min(record->step, achiStepCount - 1);
    BuildStrip();
    RefreshUI(curIndex);
    ScrollToSelection();
}

void UIAchievementDetailWindow::BuildStrip() {
    for (int i = 0; i < achiStepCount; ++i) {
        if (i >= m_stages.Count()) {
            m_stages.push_back(stageTemplate->OwnNode().Clone(stageParent)->Get<AchievementStageGrid>());
            // Set once, because a grid keeps its place in m_stages when it is reused for another
            // achievement. Grids beyond the current count are hidden below, not destroyed.
            m_stages.back()->m_stage = i;
        }
        m_stages[i]->SetActive(true);
        m_stages[i]->LoadData(curAmData, m_row, {this, &UIAchievementDetailWindow::OnClickIcon});
    }
    for (int i = achiStepCount; i < m_stages.Count(); ++i) m_stages[i]->SetActive(false);
    PlaceStrip();
}

void UIAchievementDetailWindow::PlaceStrip() {
    Node& row = *stageParent;
    const bool scrolls = achiStepCount >= ScrollingStages;
    stageScroll->SetHorizontal(scrolls);
    stageScroll->StopMovement();
    if (scrolls) {
        row.SetAnchors({0, 0}, {0, 1});
        row.SetPivot({0, 0.5f});
        row.SetSizeDelta({float(achiStepCount) * stageTemplate->OwnNode().Size().x, 0});
        row.SetAnchoredPosition({0, 0});
    } else {
        row.SetAnchors({0, 0}, {1, 1});
        row.SetPivot({0.5f, 0.5f});
        row.SetSizeDelta({0, 0});
        row.SetAnchoredPosition({0, 0});
    }
    // ScrollToSelection measures the strip right after this, so the new width has to be laid out
    // now.
    Layout::RebuildNow(stageParent);
}

void UIAchievementDetailWindow::ScrollToSelection() {
    if (!StripScrolls()) return;
    // The stage before the current one starts the view, so that what comes next shows beside it; the strip's end
    // stays at the view's end. The stages stand side by side without gaps.
    const float stageWidth = stageTemplate->OwnNode().Size().x;
    // With stages 100 wide, 8 of them and a view of 500, room is 300: index 2 starts the view at
    // 100, while index 6 would ask for 500 and is held at 300.
    const float room = std::max(stageParent->Size().x - stageScroll->Viewport()->Size().x, 0.f);
    const float start = std::clamp(float(std::max(curIndex - 1, 0)) * stageWidth, 0.f, room);
    stageParent->SetAnchoredPosition({-start, 0});
}

bool UIAchievementDetailWindow::StripScrolls() const {
    return achiStepCount >= ScrollingStages;
}

float UIAchievementDetailWindow::StripOffset() const {
    return -stageParent->AnchoredPosition().x;
}

void UIAchievementDetailWindow::RefreshUI(int index) {
    objBurst->SetActive(false);
    objCover->SetActive(false);
    bigIcon->LoadAchievementIcon(m_row->GetIconPath(index + 1, true));
    txtName->SetLiteralText(TryText(m_row->GetName()));

    const int target = m_row->GetCondition(index);
    const int progress = curAmData->GetProgress();
    // A target of zero or less counts as reached, which also avoids the division. Progress 30 of
    // 20 fills the slider to 1 and reads "20/20" below.
    slider->SetNormalizedValue(target > 0 ? std::min(1.f, float(progress) / float(target)) : 1);
    txtDes->SetLiteralText(LogicMgr::Get()->m_TaskLogic->GetTaskDes(m_row->GetTaskTypes(), target));
    txtProgress->SetLiteralText(Format("{0}/{1}", std::min(target, progress), target));

    const List<List<int>> reward =
        UtilString::SplitStrToIntArr2(m_row->GetReward(index)).Filter([](const List<int>& entry) {
            // Entries with fewer than two numbers are dropped, so they neither take up a reward
            // item nor keep the group visible.
            return entry.Count() >= 2;
        });
    rewardGroup->SetActive(!reward.empty());
    while (m_rewards.Count() < reward.Count())
        m_rewards.push_back(rewardTemplate->OwnNode().Clone(rewardPanel)->Get<UIAchievementNewRewardItem>());
    for (int i = 0; i < m_rewards.Count(); ++i) {
        m_rewards[i]->SetActive(i < reward.Count());
        if (i < reward.Count()) m_rewards[i]->RefreshShow(reward[i]);
    }

    btnClaim->SetActive(false);
    btnClaimed->SetActive(false);
    btnLocked->SetActive(false);
    buttonGroup->SetActive(true);
    // Exactly one of the three buttons ends up visible: claimed, claimable now, or locked. The
    // claim button is made interactable again here after GetRewardBack turned it off.
    const bool claimed = index < curAmData->step || curAmData->IsComplete();
    if (claimed) {
        btnClaimed->SetActive(true);
    } else if (index == curAmData->step && curAmData->IsCalimable()) {
        btnClaim->SetActive(true);
        btnClaim->SetInteractable(true);
    } else {
        btnLocked->SetActive(true);
    }
    txtClaim->SetText(reward.empty() ? "^text_complete" : "^text_achievement_claim");
    RefreshLook(index);
    // This calls back into OnClickIcon, which returns at once because the callers here set
    // curIndex first. Without that early return the two methods would call each other without end.
    if (index < m_stages.Count()) m_stages[index]->OnClickGrid();
}

// Kept apart from RefreshUI so that RewardAnim can brighten the icon and name midway without
// hiding the burst and the cover.
void UIAchievementDetailWindow::RefreshLook(int index) {
    const bool claimed = index < curAmData->step || curAmData->IsComplete();
    bigIcon->SetLoadingColor(!claimed);
    txtName->SetColor(claimed ? ClaimedText : OpenText);
}

void UIAchievementDetailWindow::OnClickIcon(int index) {
    if (index == curIndex) return;
    if (curIndex < m_stages.Count()) m_stages[curIndex]->CancelClick();
    curIndex = index;
    RefreshUI(index);
}

// Only the stage at step can be claimed. The request numbers stages from one, so step 2 asks for
// stage 3.
void UIAchievementDetailWindow::OnClickClaim() {
    if (curAmData && curAmData->IsCalimable() && curIndex == curAmData->step)
        LogicMgr::Get()->m_AchievementLogic->SendAchievementGetRewardReq(curAmData->id, curAmData->step + 1);
}

void UIAchievementDetailWindow::GetRewardBack() {
    objCover->SetActive(true);
    btnClaim->SetInteractable(false);
}

void UIAchievementDetailWindow::ShowGetRewardAnim() {
    StopAllRoutines();
    StartRoutine(RewardAnim());
}

// The waits add up to 3 seconds: the lock opens at 0.5, the burst starts at 1.8, the icon
// brightens at 1.9, the grid settles at 2.1, the burst ends at 2.7 and the next stage is selected
// at 3.0.
Routine UIAchievementDetailWindow::RewardAnim() {
    co_await Seconds(BeforeUnlock);
    btnClaim->SetActive(false);
    btnClaimed->SetActive(true);
    btnLocked->SetActive(false);
    // Held for the whole routine, so the grid that started the unlock is also the one that
    // finishes it.
    const Ref<AchievementStageGrid> stage = curIndex < m_stages.Count() ? m_stages[curIndex] : nullptr;
    if (stage) stage->ShowAnimation();
    co_await Seconds(BeforeBurst);
    objBurst->SetActive(true);
    co_await Seconds(BeforeLook);
    RefreshLook(curIndex);
    co_await Seconds(BeforeSettle);
    if (stage) stage->HideAnimation();
    co_await Seconds(BurstTime);
    objBurst->SetActive(false);
    co_await Seconds(BeforeNext);
    if (stage) stage->CancelClick();
    // Every grid reads the record again, which puts the dot on the next stage if that can already
    // be claimed.
    for (const Ref<AchievementStageGrid>& each : m_stages) each->SetData();
    curIndex = std::min(curAmData->step, achiStepCount - 1);
    RefreshUI(curIndex);
    ScrollToSelection();
}

} // namespace Zandrel
