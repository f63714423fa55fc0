/*
 * Switches between a task page and an achievement page held as two cards of one carousel. A tap on
 * a tab asks the carousel to move; the carousel's report then reaches OnTopChange, which sets
 * m_bShowTask, both toggles and the underline. The refresh paths read m_bShowTask to pick the page
 * to redraw. Achievement events are listened to between Show and Hide, and a one-second timer
 * keeps the red points current.
 */
#include "game/activities/UITaskCenterWindow.h"

#include "engine/canvas/controls/Toggle.h"
#include "game/activities/TaskCenterLogic.h"
#include "game/activities/tasks/UITaskInfoWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/platform/TATools.h"
#include "game/profile/AchievementLogic.h"
#include "game/profile/achievements/UIAchievementNewWindow.h"
#include "game/widgets/carousels/CardCollection.h"
#include "game/widgets/tabs/UITweenerLine.h"

namespace Zandrel {
namespace {

constexpr float RefreshSeconds = 1;
constexpr float TabSeconds = 0.23f;
// These numbers serve both as carousel slots and as underline positions, so cards and marks must
// be registered in this same order.
constexpr int TaskPage = 0, AchievementPage = 1;

// Keeps the horizontal offset and zeroes the vertical one: (12, 340) becomes (12, 0). A page
// without a scrollContent node is left as it is.
void ScrollToTop(const Ref<Node>& page) {
    if (const Ref<Node> content = page->FindDescendant("scrollContent"))
        content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
}

} // namespace

REGISTER_COMPONENT(UITaskCenterWindow)

void UITaskCenterWindow::OnCreated() {
    UIWindow::OnCreated();
    cardCollection->SpawnRegister(TaskPage, uITaskInfoWindow->GetNode());
    cardCollection->SpawnRegister(AchievementPage, uIAchievementNewWindow);
    for (const Ref<Toggle>& tab : {imgTaskToggle, imgAchievementToggle})
        uITweenerLine->Add(tab->GetNode()->Find("mark"));
    cardCollection->onTopChanged.Add(this, [this](Ref<Node>, int index) { OnTopChange(index); });
    // Reacts to switching on alone, so the other tab going off does not ask for a second move.
    imgTaskToggle->onValueChanged.Add(this, [this](bool on) {
        if (on) OnClickTask();
    });
    imgAchievementToggle->onValueChanged.Add(this, [this](bool on) {
        if (on) OnClickAchievement();
    });
}

void UITaskCenterWindow::Show() {
    UIWindow::Show();
    m_fDeltaTime = 0;
    cardCollection->MoveToImmediately(TaskPage);
    // Called directly so that the tabs and m_bShowTask are right for the refreshes below, whether
    // or not the immediate move is reported.
    OnTopChange(TaskPage);
    uITaskInfoWindow->Show();
    // The exchange returns the old flag, so the achievement page's own Show runs on the first
    // opening only, unlike the task page's.
    if (!std::exchange(m_bInit, true)) uIAchievementNewWindow->Get<UIAchievementNewWindow>()->Show();
    // Zero seconds puts the underline in place at once, in place of the timed glide OnTopChange
    // has just asked for.
    uITweenerLine->JumpTo(TaskPage, 0);
    ScrollToTop(uITaskInfoWindow->GetNode());
    ScrollToTop(uIAchievementNewWindow);
    UpdateShow();
    EventComponent& events = *EventComponent::Get();
    events.Subscribe(AchievementClaimEventArgs::EventId, {this, &UITaskCenterWindow::AchievementClaimEvent});
    events.Subscribe(AchievementUpdateProgressEventArgs::EventId,
                     {this, &UITaskCenterWindow::AchievementUpdateProgress});
}

void UITaskCenterWindow::Hide() {
    Unsubscribe();
    UIWindow::Hide();
}

void UITaskCenterWindow::OnDestroyed() {
    Unsubscribe();
}

// Runs from both Hide and OnDestroyed, and gives up if the event component is already gone. The
// pairs of event and handler must match those subscribed in Show.
void UITaskCenterWindow::Unsubscribe() {
    const auto events = EventComponent::Get();
    if (!events) return;
    events->Unsubscribe(AchievementClaimEventArgs::EventId, {this, &UITaskCenterWindow::AchievementClaimEvent});
    events->Unsubscribe(AchievementUpdateProgressEventArgs::EventId,
                        {this, &UITaskCenterWindow::AchievementUpdateProgress});
}

// With the tasks in front the page is not redrawn, but the red point still follows at the next
// UpdateShow.
void UITaskCenterWindow::AchievementClaimEvent(Ref<Object>, const GameEventArgs&) {
    if (!m_bShowTask) RefreshShow(false);
}

void UITaskCenterWindow::AchievementUpdateProgress(Ref<Object>, const GameEventArgs&) {
    if (!m_bShowTask) RefreshShow(false);
}

void UITaskCenterWindow::OnFrame() {
    UIWindow::OnFrame();
    m_fDeltaTime += Time::Delta();
    if (m_fDeltaTime < RefreshSeconds) return;
    m_fDeltaTime = 0;
    UpdateShow();
}

// Both red points are refreshed whichever page is in front; of the pages themselves, just the task
// page is updated here.
void UITaskCenterWindow::UpdateShow() {
    const LogicMgr& logics = *LogicMgr::Get();
    ToggleTaskRedPoint->SetActive(logics.m_TaskCenterLogic->HasClaimableRewards());
    ToggleAchievementRedPoint->SetActive(logics.m_AchievementLogic->HasFinished());
    if (m_bShowTask) uITaskInfoWindow->UpdateShow();
}

void UITaskCenterWindow::RefreshShow(bool anim) {
    if (m_bShowTask)
        uITaskInfoWindow->RefreshPanel(anim);
    else
        uIAchievementNewWindow->Get<UIAchievementNewWindow>()->RefreshShow();
    UpdateShow();
}

void UITaskCenterWindow::OnClickTask() {
    cardCollection->MoveTo(TaskPage, TabSeconds);
}

void UITaskCenterWindow::OnClickAchievement() {
    cardCollection->MoveTo(AchievementPage, TabSeconds);
    TATools::SendBtnClick(BtnName::pf_achievement);
}

void UITaskCenterWindow::OnTopChange(int index) {
    m_bShowTask = index == TaskPage;
    // Set without notifying, or the toggles' handlers would ask the carousel to move again in
    // answer to its own report.
    imgTaskToggle->SetOnWithoutNotify(m_bShowTask);
    imgAchievementToggle->SetOnWithoutNotify(!m_bShowTask);
    uITweenerLine->JumpTo(index, TabSeconds);
}

} // namespace Zandrel
