/*
 * Stages small general windows: a toast, a text input and the overlay that waits for the socket.
 * The first two are shown once with fixed text, while the overlay goes through a helper that holds
 * it up.
 */
#include "game/widgets/input/UIInputWindow.h"
#include "game/widgets/notices/UILittleAlertWindow.h"
#include "game/widgets/notices/UISocketWaittingWindow.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel {

namespace Drive {
namespace {

void ShowToast(Driver&) {
    UI::Get()->GetWindow<UILittleAlertWindow>()->ShowWindow("Added to your bookshelf");
}

void ShowInput(Driver&) {
    // The callback returns true for any text, so it turns no input down.
    UI::Get()->GetWindow<UIInputWindow>()->ShowWindow(
        "I never trusted the man at the lighthouse. Did anyone else keep the letter?", ELineMode::MultiLineSubmit, 500,
        Owner::None(), [](const std::string&) { return true; });
}

/// The push channel connects again with every lobby, and its replies take the overlay down.
void HoldSocketWaiting(Driver& driver) {
    // The helper gets a function that shows the overlay, not an overlay already shown.
    HoldWaitingOverlay(driver, "UISocketWaittingWindow", [] { UI::Get()->ShowWindow<UISocketWaittingWindow>(); });
}

const bool s_registeredWidgets = GalleryEntry::Register({
    {"UILittleAlertWindow", ShowToast},
    {"UIInputWindow", ShowInput},
    {"UISocketWaittingWindow", HoldSocketWaiting, 0},
    {"UIMaskWindow"},
});

} // namespace
} // namespace Drive

} // namespace Zandrel
