#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Zandrel {

/// Before a player who is not VIP pays diamonds for an option of a finished book, offers VIP instead, at most once
/// every few days. Either answer is remembered; the option is not picked.
class UIPaymentOptionAlertWindow : public UIPopupWindow {
public:
    /// The service time of the last answer, per player.
    static constexpr std::string_view AnsweredKey = "PaymentOptionAlert";
    static void MarkAnswered();
    /// Whether VIP may be offered again: the last answer is a few days old, and the player is past the first day.
    static bool IsDue();
    /// Offers VIP in place of a priced option. `answered` runs after either answer, once the VIP window has closed.
    static void OfferVip(Action<> answered);

    void ShowWindow(Action<> confirmAction, Action<> cancelAction);
    void OnClickConfirmButton();
    void OnClickCancelButton();
    void HandleEscape() override;
    void OnClickClose() override { OnClickCancelButton(); }

protected:
    void OnCreated() override;

private:
    Ref<Button> btnConfirm, btnCancel;
    FIELDS(UIPaymentOptionAlertWindow, btnConfirm, btnCancel)

    Action<> confirmAction, cancelAction;
};

} // namespace Zandrel
