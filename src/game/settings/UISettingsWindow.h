#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

class UISettingBasicControl;
class UISettingMoreControl;

/// The lobby's settings. It keeps nothing of its own: every showing reads the switches, the player and the settings
/// again.
class UISettingsWindow : public UIPopupWindow {
public:
    /// Shown when the setting "system_version" is empty.
    static constexpr auto BuiltInVersion = "V3.1.2.0";

    void ShowWindow();
    void RefreshSocial();
    void RefreshVersion();
    void HandleEscape() override;

private:
    Ref<Node> objSocial;
    Ref<UISettingBasicControl> uisettingBasicControl;
    Ref<UISettingMoreControl> uiSettingMoreControl;
    Ref<Label> TexSysVer;
    FIELDS(UISettingsWindow, objSocial, uisettingBasicControl, uiSettingMoreControl, TexSysVer)
};

} // namespace Zandrel
