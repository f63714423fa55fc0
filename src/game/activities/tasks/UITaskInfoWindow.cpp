/*
 * Alternates two sign-in panels above a daily task panel. Showing the page fetches the sign-in
 * record, picks a panel by the record's type and then may open the make-up window. A later refresh
 * compares that type with the panel shown last, and either refreshes it or swaps to the other.
 */
#include "game/activities/tasks/UITaskInfoWindow.h"

#include "game/activities/TaskCenterLogic.h"
#include "game/activities/tasks/UIDailyTaskItem.h"
#include "game/events/signin/DataSevenDaySignin.h"
#include "game/events/signin/SevenDaySigninConstant.h"
#include "game/events/signin/UILoopSigninPanel.h"
#include "game/events/signin/UINormalSignInPanel.h"
#include "game/events/signin/UISevenDaySigninWindows.h"
#include "game/kernel/LogicMgr.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(UITaskInfoWindow)

void UITaskInfoWindow::Show() {
    m_DataSevenDaySignin = LogicMgr::Get()->m_TaskCenterLogic->GetSevenDaySigninin();
    ShowPanel();
    CheckSupply();
}

bool UITaskInfoWindow::IsLoop() const {
    // Without a record this is false, so the normal panel is the one shown, and it is handed a
    // null record.
    return m_DataSevenDaySignin && m_DataSevenDaySignin->m_iSigninType == SevenDaySigninConstant::LOOP;
}

void UITaskInfoWindow::ShowPanel() {
    signinSlot->SetActive(true);
    IsLoop() ? ShowLoopPanel() : ShowNormalPanel();
    uIDailyTaskPanel->RefreshShow();
}

void UITaskInfoWindow::CheckSupply() {
    if (LogicMgr::Get()->m_TaskCenterLogic->IsShowSupplySignin())
        UI::Get()->GetWindow<UISevenDaySigninSupplyWindow>()->Show();
}

void UITaskInfoWindow::ShowLoopPanel() {
    m_bIsShowLoop = true;
    uINormalSignInPanel->HidePanel();
    uILoopSigninPanel->ShowPanel(m_DataSevenDaySignin);
}

void UITaskInfoWindow::ShowNormalPanel() {
    m_bIsShowLoop = false;
    uILoopSigninPanel->HidePanel();
    uINormalSignInPanel->ShowPanel(m_DataSevenDaySignin);
}

// Both sign-in panels are updated, the hidden one too.
void UITaskInfoWindow::UpdateShow() {
    uILoopSigninPanel->UpdatePanel();
    uINormalSignInPanel->UpdatePanel();
    uIDailyTaskPanel->UpdatePanel();
}

void UITaskInfoWindow::RefreshPanel(bool anim) {
    if (!m_DataSevenDaySignin) m_DataSevenDaySignin = LogicMgr::Get()->m_TaskCenterLogic->GetSevenDaySigninin();
    // IsLoop() tells which panel is due, m_bIsShowLoop which one was shown last. When they differ,
    // the swap shows the due panel from scratch and ignores `anim`.
    if (IsLoop())
        m_bIsShowLoop ? uILoopSigninPanel->RefreshPanel(anim) : ShowLoopPanel();
    else
        m_bIsShowLoop ? ShowNormalPanel() : uINormalSignInPanel->RefreshPanel();
    uIDailyTaskPanel->RefreshShow();
}

} // namespace Zandrel
