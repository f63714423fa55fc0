/*
 * Opens the settings window and then refreshes its parts in turn: basic settings, social area,
 * tool buttons and version text. Nothing is cached between openings, so a new part needs its own
 * refresh call in ShowWindow.
 */
#include "game/settings/UISettingsWindow.h"

#include "engine/canvas/text/Label.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/settings/UISettingBasicControl.h"
#include "game/settings/UISettingMoreControl.h"

namespace Zandrel {

REGISTER_COMPONENT(UISettingsWindow)

void UISettingsWindow::ShowWindow() {
    Show();
    uisettingBasicControl->RefreshSettings();
    RefreshSocial();
    uiSettingMoreControl->RefreshButtons();
    RefreshVersion();
}

void UISettingsWindow::RefreshSocial() {
    const std::string& ids = UserData().m_sCommunityIds;
    // The text "0" counts as no pages, just like an empty list.
    if (ids.empty() || ids == "0") objSocial->SetActive(false);
}

void UISettingsWindow::RefreshVersion() {
    const std::string version = ISavedPrefs::GetString(ISavedPrefs::SystemVersion, false);
    TexSysVer->SetText(version.empty() ? BuiltInVersion : version);
}

void UISettingsWindow::HandleEscape() {
    Hide();
}

} // namespace Zandrel
