#include "game/net/NetPrompts.h"

#include "game/kernel/LevelStartor.h"
#include "game/net/records/account/NoticeRecords.h"

namespace Zandrel::NetPrompts {
namespace {

bool s_waiting = false;

[[maybe_unused]] const bool s_forgetsOnReset = Loop::Join(EPhase::Reset, [] {
    s_waiting = false;
    OnAlert().Clear();
});

} // namespace

void ShowWaiting() {
    const auto scene = LevelStartor::Get();
    if (scene && scene->domain == EDomain::Login) return;
    s_waiting = true;
    // TODO(ui): if (UI::Get()) UI::ShowWindow<UIWaittingWindow>();
}

void HideWaiting() {
    s_waiting = false;
    // TODO(ui): if (UI::Get()) UI::HideWindow<UIWaittingWindow>();
}

bool IsWaiting() {
    return s_waiting;
}

void ShowAlert(const NetAlert& alert) {
    OnAlert()(alert);
    // TODO(ui): if (UI::Get()) UIAlertWindow::ShowWindow(alert.title, alert.message, alert.onConfirm, alert.onCancel,
    // false, alert.hideClose, false);
}

Signal<const NetAlert&>& OnAlert() {
    static Signal<const NetAlert&> signal;
    return signal;
}

void ShowMaintenanceNotice(const Notice& notice) {
    Log::Warning("{}: {}", notice.title, notice.content);
    // TODO(social): if (UI::Get()) UINoticePupupWindow::ShowWindow(notice, nullptr);
}

void CloseBookCover() {
    // TODO(reader): CloseBook() on the UIBookCoverWindow that LoadTransitonManager holds, if it holds one.
}

void OpenUrl(const std::string& url) {
    // TODO(ui): UtilUI::OpenURL(url);
}

} // namespace Zandrel::NetPrompts
