#pragma once

#include "game/kernel/Prelude.h"

/// The short ways to the shared dialogs. Texts are keys or finished texts. Each gives false, and will call nothing,
/// when there is no window manager to show it.
namespace Zandrel::Dialogs {

/// An alert with the usual title.
bool Alert(std::string_view message, Action<> confirm = {}, Action<> cancel = {}, bool hideClose = false);
bool AlertTitled(std::string_view title, std::string_view message, Action<> confirm = {}, Action<> cancel = {},
                 bool hideClose = false);
/// Yes or no.
bool Confirm(std::string_view title, std::string_view message, Action<> confirm, Action<> cancel = {});
bool Toast(std::string_view message);

/// The overlay that blocks the screen during a wait.
void ShowWaiting();
void HideWaiting();

} // namespace Zandrel::Dialogs
