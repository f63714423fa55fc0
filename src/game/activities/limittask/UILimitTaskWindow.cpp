/*
 * Shows a started limit task, counts its time down and closes in one of two ways. ShowWindow
 * resets what an earlier flight left behind, hands the task to the panel and keeps the caller's
 * callback. Hide reads the saved first-showing flag: at 0 the pop-up flies to the home page's
 * icon, otherwise it fades where it stands. Both ways end in PlainHide, which gives the callback
 * its single run.
 */
#include "game/activities/limittask/UILimitTaskWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/motion/Tweens.h"
#include "game/activities/floats/UILobbyFloatIcon.h"
#include "game/activities/floats/UILobbyNewFloatPanel.h"
#include "game/activities/limittask/UILimitTaskLogic.h"
#include "game/activities/limittask/UILimitTaskTriggerPanel.h"
#include "game/config/Config.h"
#include "game/config/tasks/ConfigLimitTask.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/home/UINewLobbyWindow.h"
#include "game/platform/TATools.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/UserFeatureRecords.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(UILimitTaskWindow)

void UILimitTaskWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    canvasMain = panelMain->GetOrAdd<Group>();
    // Kept before anything moves the panel, because the flight leaves it at the icon and
    // ShowWindow has to put it back.
    m_restingPosition = panelMain->LocalPosition();
    btnAwsome->onClick.Add(this, [this] { trigerPanel->OnClickAwsome(); });
}

void UILimitTaskWindow::ShowWindow(const Shared<LimitTask>& limitTask, Action<> hideCB) {
    Show();
    m_flying = false;
    // Tweens still running from an earlier closing would go on changing position, scale and alpha,
    // so they are stopped before these are set back.
    Tweens::Kill(panelMain);
    Tweens::Kill(canvasMain);
    panelMain->SetLocalPosition(m_restingPosition);
    panelMain->SetLocalScale(1);
    canvasMain->SetAlpha(1);
    eff->SetActive(true);
    m_task = limitTask;
    m_taskConfig = Config::Get()->limit_time_task->Find(limitTask->id);
    SetUpTriggerPanel();
    hideCallBack = std::move(hideCB);
    TATools::SendPopupWindow(limit_task_trigger);
}

void UILimitTaskWindow::SetUpTriggerPanel() {
    trigerPanel->SetPanel(m_task, this);
    trigerPanel->FadeTo(0, 0);
    trigerPanel->FadeTo(1, m_fTweenTime);
}

void UILimitTaskWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    const auto tasks = LogicMgr::Get()->m_LimitedTaskLogic;
    // IsExpired is true here while the task still has time, so the countdown stops being updated
    // once it runs out.
    if (!m_task || !m_taskConfig || !tasks || !trigerPanel->GetNode()->IsActive() || !tasks->IsExpired(*m_task)) return;
    // With a startTime of 1000, a limitTime of 2 hours and a server time of 4600, this gives 1000
    // + 7200 - 4600 = 3600 seconds. Server time is used, so the device's clock does not matter.
    trigerPanel->UpdateTime(m_task->startTime + m_taskConfig->limitTime * UtilTime::HOUR_SECOND -
                            UtilTime::GetServerTime());
}

void UILimitTaskWindow::Hide() {
    // A second close during the flight is ignored; otherwise it would start another flight or run
    // the callback before the first one ends.
    if (m_flying) return;
    if (ISavedPrefs::GetInt(ISavedPrefs::FirstTriggerLimitTask, 0, true) != 0) return PlainHide();
    FlyAway();
}

// The target is a world position, which is why the flight uses WorldMove while the resting
// position is local.
std::optional<Vec3> UILimitTaskWindow::FlyTarget() const {
    const auto lobby = UI::Get()->FindVisibleWindow<UINewLobbyWindow>();
    if (!lobby) return std::nullopt;
    // The task's icon on the home page, or where the page keeps its activities when that is not shown.
    if (const auto column = lobby->GetFloatPanel() ? lobby->GetFloatPanel()->Get<UILobbyNewFloatPanel>() : nullptr)
        if (const auto icon = column->GetIconByType(LobbyFloatRedPointType::LimitTask); icon && icon->IsActive())
            return icon->GetNode()->Position();
    return lobby->ActivityIconPosition();
}

void UILimitTaskWindow::FlyAway() {
    eff->SetActive(false);
    const auto target = FlyTarget();
    // Without a home page to fly to, the pop-up closes as usual rather than stay up.
    if (!target) return PlainHide();
    m_flying = true;
    panelMain->SetLocalPosition(m_restingPosition);
    panelMain->SetLocalScale(1);
    // Shrinking, moving and fading share the first 0.5 s. The second scale repeats the size
    // already reached, which holds the panel at the icon for 0.07 s, and the last one takes it to
    // nothing in 0.1 s, about 0.67 s in all.
    Sequence::Start(this)
        .Append(Tweens::Scale(panelMain, FlyScale, FlySeconds))
        .Join(Tweens::WorldMove(panelMain, *target, FlySeconds))
        .Join(Tweens::Fade(canvasMain, FlyAlpha, FlySeconds))
        .Append(Tweens::Scale(panelMain, FlyScale, ShrinkSeconds))
        .Append(Tweens::Scale(panelMain, 0, VanishSeconds))
        .OnComplete({this, [this] {
                         m_flying = false;
                         PlainHide();
                     }});
}

void UILimitTaskWindow::PlainHide() {
    if (trigerPanel->GetNode()->IsActive()) trigerPanel->FadeTo(0, m_fTweenTime);
    UIPopupWindow::Hide();
    // The callback is taken out of the member before it runs, so it cannot run twice, and a
    // callback that opens this window again does not have its new hideCallBack wiped afterwards.
    const Action<> done = hideCallBack;
    hideCallBack = {};
    done();
}

} // namespace Zandrel
