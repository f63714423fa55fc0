/*
 * Registers the lobby windows as gallery entries; the sub-page entry alone changes the lobby
 * before its picture.
 */
#include "game/lobby/shell/UILobbyWindow.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// The fresh lobby shows all three already.
void Nothing(Driver&) {}

void ShowSubPage(Driver&) {
    // The lobby must already be open, because the found window is used directly.
    UI::Get()->FindWindow<UILobbyWindow>()->HideBottomWithBackBtn({}, false, false, true);
}

const bool s_registeredLobbyShell = GalleryEntry::Register({
    {"UILobbyWindow", Nothing, 2},
    {"UILobbyWindow-subpage", ShowSubPage, 2},
    {"UILobbyBgWindow", Nothing},
    {"UINewLobbyWindow", Nothing, 2},
});

} // namespace
} // namespace Zandrel::Drive
