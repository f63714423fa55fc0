/*
 * Forwards the protocol's prompts to Dialogs, FeatureCalls and UtilUI, keeping a little state of
 * its own. The waiting flag and the alert count live here and not in the windows, so callers can
 * ask for them at any time. A reset drops the flag and the alert listeners.
 */
#include "game/net/NetPrompts.h"

#include "game/config/Texts.h"
#include "game/kernel/FeatureCalls.h"
#include "game/kernel/LevelStartor.h"
#include "game/net/records/account/NoticeRecords.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/transitions/LoadTransitonManager.h"

namespace Zandrel::NetPrompts {
namespace {

bool s_waiting = false;
// Not cleared on reset, so it only rises and a count taken earlier stays comparable.
int s_alertsShown = 0;

[[maybe_unused]] const bool s_forgetsOnReset = Loop::Join(EPhase::Reset, [] {
    s_waiting = false;
    OnAlert().Clear();
});

} // namespace

void ShowWaiting() {
    const auto scene = LevelStartor::Get();
    // With no scene the blocker does show; only a known login scene suppresses it.
    if (scene && scene->domain == EDomain::Login) return;
    s_waiting = true;
    Dialogs::ShowWaiting();
}

void HideWaiting() {
    s_waiting = false;
    Dialogs::HideWaiting();
}

bool IsWaiting() {
    return s_waiting;
}

void ShowAlert(const NetAlert& alert) {
    // Counted before the listeners run, so one that reads AlertsShown finds this alert included.
    ++s_alertsShown;
    OnAlert()(alert);
    Dialogs::AlertTitled(alert.title, alert.message, alert.onConfirm, alert.onCancel, alert.hideClose);
}

int AlertsShown() {
    return s_alertsShown;
}

void ShowConnectionError() {
    ShowAlert({ExcerptText("^text_tips_title"), ExcerptText("^text_connect_error_desc")});
}

Signal<const NetAlert&>& OnAlert() {
    static Signal<const NetAlert&> signal;
    return signal;
}

void ShowMaintenanceNotice(const Notice& notice) {
    Log::Warning("{}: {}", notice.title, notice.content);
    FeatureCalls::Get().showNotice(notice);
}

void CloseBookCover() {
    FeatureCalls::Get().closeBookCover();
}

void OpenUrl(const std::string& url) {
    UtilUI::OpenURL(url);
}

} // namespace Zandrel::NetPrompts
