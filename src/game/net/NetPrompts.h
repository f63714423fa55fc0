#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct Notice;

/// Title and message are text keys or plain texts.
struct NetAlert {
    std::string title;
    std::string message;
    Action<> onConfirm;
    Action<> onCancel;
    bool hideClose = false;
};

/// Everything that the protocol asks of the windows. Without a window manager nothing shows, and all else goes on.
namespace NetPrompts {

/// The blocker of locked requests. The login scene has its own progress display and never shows it.
void ShowWaiting();
void HideWaiting();
bool IsWaiting();

void ShowAlert(const NetAlert& alert);
/// How many alerts have been shown so far: a sender that counted them as its request went out can tell whether the
/// player has heard of its trouble since.
int AlertsShown();
/// The notice of a connection that failed, in the built-in texts, since it can fail before the tables are downloaded.
void ShowConnectionError();
/// Hears of each alert, whether or not a window can show it.
Signal<const NetAlert&>& OnAlert();

void ShowMaintenanceNotice(const Notice& notice);
/// Gives up the book that is being opened, if any.
void CloseBookCover();
void OpenUrl(const std::string& url);

} // namespace NetPrompts
} // namespace Zandrel
