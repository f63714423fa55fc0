/*
 * Puts a two-button VIP offer in front of a purchase and remembers when it was answered. A caller
 * asks IsDue first and then calls OfferVip, which wraps its refresh callback into a confirm and a
 * cancel action and hands both to ShowWindow. Both paths end in MarkAnswered, which restarts the
 * waiting time that IsDue measures.
 */
#include "game/storywindows/choices/UIPaymentOptionAlertWindow.h"

#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/ShopLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr int PromptPopup = 3004;
// The difference has to exceed this number: an answer on day 10 blocks days 11 and 12, and the
// offer is due again on day 13.
constexpr int DaysBetweenPrompts = 2;
constexpr int FirstLifeDayPrompted = 2;

} // namespace

REGISTER_COMPONENT(UIPaymentOptionAlertWindow)

void UIPaymentOptionAlertWindow::MarkAnswered() {
    ISavedPrefs::SetInt(AnsweredKey, UtilTime::GetServerTime(), true);
}

bool UIPaymentOptionAlertWindow::IsDue() {
    // A player who never answered reads as 0, a date so far back that only the life day decides.
    const int answered = ISavedPrefs::GetInt(AnsweredKey, 0, true);
    if (UtilTime::GetAbsDaysDifference(UtilTime::GetServerTime(), answered) <= DaysBetweenPrompts) return false;
    return UserData().GetLifeDay() >= FirstLifeDayPrompted;
}

void UIPaymentOptionAlertWindow::OfferVip(Action<> refresh) {
    // The answer is stored before refresh runs, so a refresh that asks IsDue already sees it.
    const Action<> answered{refresh.GetOwner(), [refresh] {
                                MarkAnswered();
                                refresh();
                            }};
    // The int that the VIP window reports is ignored, so any outcome it reports counts as an
    // answer.
    const Action<> confirm{refresh.GetOwner(), [answered] {
                               LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(
                                   1, {answered.GetOwner(), [answered](int) { answered(); }}, true,
                                   EVipSourceType::BookOption);
                           }};
    UI::Get()->GetWindow<UIPaymentOptionAlertWindow>()->ShowWindow(confirm, answered);
}

void UIPaymentOptionAlertWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnConfirm->onClick.Add(this, &UIPaymentOptionAlertWindow::OnClickConfirmButton);
    btnCancel->onClick.Add(this, &UIPaymentOptionAlertWindow::OnClickCancelButton);
}

void UIPaymentOptionAlertWindow::ShowWindow(Action<> confirm, Action<> cancel) {
    Show();
    confirmAction = std::move(confirm);
    cancelAction = std::move(cancel);
    TATools::SendPopupWindow(PromptPopup);
}

void UIPaymentOptionAlertWindow::OnClickConfirmButton() {
    // The other action is dropped and the chosen one is moved out before it runs, so a second tap
    // finds nothing left to call.
    cancelAction = {};
    if (Action<> action = std::exchange(confirmAction, {})) action();
    Hide();
}

void UIPaymentOptionAlertWindow::OnClickCancelButton() {
    confirmAction = {};
    if (Action<> action = std::exchange(cancelAction, {})) action();
    Hide();
}

void UIPaymentOptionAlertWindow::HandleEscape() {
    OnClickCancelButton();
}

} // namespace Zandrel
