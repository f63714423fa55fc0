#pragma once

#include "engine/canvas/controls/Button.h"
#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
class Slider;
} // namespace Engine

namespace Zandrel {

/// The switches of the settings window: music, sound, notifications and the content warning, and the language. Each
/// switch is a slider that shows 0 for off and 1 for on, under a button. They are placed at once when shown and move
/// only when tapped.
class UISettingBasicControl : public Component {
public:
    static constexpr auto AdultWarningKey = "AdultWarning";
    static constexpr auto ScopedStorageKey = "AndroidScopedStorage";
    static constexpr float SliderSeconds = 0.15f;

    void RefreshSettings();
    void InitAuthorize();

    void OnClickMusic();
    void OnClickSound();
    void OnClickNotification();
    void OnClickTriggerWarning();
    void OnClickLanguage();
    void OnClickAuthorize();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDestroyed() override;

private:
    void AuthoriseWarning();
    void SendAuthorize();
    void OnCheckStorageManagerBack(const std::string& on);
    void DoSliderTween(const Ref<Slider>& slider, bool state);

    Ref<Slider> sliMusic;
    Ref<Button> btnMusic;
    Ref<Slider> sliSound;
    Ref<Button> btnSound;
    Ref<Slider> sliNotification;
    Ref<Button> btnNotification;
    Ref<Slider> sliWarning;
    Ref<Button> btnWarning;
    Ref<Button> btnChoose;
    Ref<Label> texLanguage;
    Ref<Node> objAuthorize;
    Ref<Button> btnAuthorize;
    Ref<Label> texAuthorize;
    FIELDS(UISettingBasicControl, sliMusic, btnMusic, sliSound, btnSound, sliNotification, btnNotification, sliWarning,
           btnWarning, btnChoose, texLanguage, objAuthorize, btnAuthorize, texAuthorize)
};

} // namespace Zandrel
