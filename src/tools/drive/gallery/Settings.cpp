/*
 * Registers the settings windows with the gallery, opened by short functions or, for the plain
 * language window, by the entry's name alone.
 */
#include "game/settings/UIAboutWindow.h"
#include "game/settings/UILanguageSetWindow.h"
#include "game/settings/UILobbyClearCacheWindow.h"
#include "game/settings/UISettingsWindow.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

void ShowSettings(Driver&) {
    UI::Get()->GetWindow<UISettingsWindow>()->ShowWindow();
}

void ShowAbout(Driver&) {
    UI::Get()->GetWindow<UIAboutWindow>()->ShowWindow();
}

// The tap needs the window already open, so it is shown first; the picture is of what choosing
// French brings up.
void AskForLanguage(Driver& driver) {
    UI::Get()->ShowWindow<UILanguageSetWindow>();
    driver.Do("tap UILanguageSetWindow/togFR");
}

const bool s_registeredSettings = GalleryEntry::Register({
    {"UISettingsWindow", ShowSettings},
    {"UILanguageSetWindow"},
    {"UILanguageSetWindow-confirm", AskForLanguage},
    {"UIAboutWindow", ShowAbout},
    {"UILobbyClearCacheWindow", [](Driver&) { UILobbyClearCacheWindow::ShowWindow(); }},
});

} // namespace
} // namespace Zandrel::Drive
