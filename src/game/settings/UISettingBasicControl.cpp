/*
 * Drives the switches for music, sound, notifications and the content warning, and opens the
 * language window. RefreshSettings places all sliders from the stored state without animation. A
 * tap changes that state first, then slides the knob to it, and for all but the warning also sends
 * it to the server. Storage authorization runs apart from this: two dialogs in a row lead to a
 * saved flag and a reload, and a callback from NativeReceiver updates the same flag.
 */
#include "game/settings/UISettingBasicControl.h"

#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/kernel/device/SoundManager.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/LoginLogic.h"
#include "game/platform/NativeReceiver.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/settings/UILanguageSetWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {
namespace {

/// The items of the set-music request.
enum EAudioItem { Music = 1, Sound = 2 };
/// The values of `m_iNotify`.
enum ENotify { NotifyOn = 1, NotifyOff = 2 };

} // namespace

REGISTER_COMPONENT(UISettingBasicControl)

void UISettingBasicControl::OnCreated() {
    btnMusic->onClick.Add(this, &UISettingBasicControl::OnClickMusic);
    btnSound->onClick.Add(this, &UISettingBasicControl::OnClickSound);
    btnNotification->onClick.Add(this, &UISettingBasicControl::OnClickNotification);
    btnWarning->onClick.Add(this, &UISettingBasicControl::OnClickTriggerWarning);
    btnChoose->onClick.Add(this, &UISettingBasicControl::OnClickLanguage);
    btnAuthorize->onClick.Add(this, &UISettingBasicControl::OnClickAuthorize);
    if (const Ref<NativeReceiver> receiver = NativeReceiver::Get())
        receiver->OnCheckStorageManagerBack = {this, &UISettingBasicControl::OnCheckStorageManagerBack};
}

void UISettingBasicControl::OnDestroyed() {
    // The receiver can outlive this component, so its callback is emptied here; otherwise it would
    // call into a destroyed object.
    if (const Ref<NativeReceiver> receiver = NativeReceiver::Get()) receiver->OnCheckStorageManagerBack = {};
}

void UISettingBasicControl::OnStarted() {
    RefreshSettings();
    InitAuthorize();
}

void UISettingBasicControl::OnActivated() {
    InitAuthorize();
}

void UISettingBasicControl::RefreshSettings() {
    const Ref<SoundManager> sound = SoundManager::Get();
    const auto place = [](const Ref<Slider>& slider, bool on) {
        // A slide still running from a tap would go on writing its own values over the one placed
        // here.
        Tweens::Kill(slider);
        slider->SetValueWithoutNotify(on ? 1 : 0);
    };
    // Without a sound manager both audio switches show off.
    place(sliMusic, sound && sound->m_music->State());
    place(sliSound, sound && sound->m_sound->State());
    place(sliNotification, UserData().m_iNotify == NotifyOn);
    // The default of 0 makes the warning switch show off until it has been turned on once.
    place(sliWarning, ISavedPrefs::GetInt(AdultWarningKey, 0, true) == 1);
    texLanguage->SetText(DataCenter::GetLanguageName(UserData().m_curLanguage.value()));
}

void UISettingBasicControl::InitAuthorize() {
    objAuthorize->SetActive(false);
}

void UISettingBasicControl::OnClickMusic() {
    const Shared<AudioLocalSwitch>& music = SoundManager::Get()->m_music;
    music->Change();
    // Change has already flipped the switch, so State gives the new value for both the slider and
    // the request.
    DoSliderTween(sliMusic, music->State());
    HttpMsgReq::SendSetMusicReq(Music, music->State());
}

void UISettingBasicControl::OnClickSound() {
    const Shared<AudioLocalSwitch>& sound = SoundManager::Get()->m_sound;
    sound->Change();
    DoSliderTween(sliSound, sound->State());
    HttpMsgReq::SendSetMusicReq(Sound, sound->State());
}

void UISettingBasicControl::OnClickNotification() {
    // A reference, so the assignment below changes the user data itself.
    int& notify = UserData().m_iNotify;
    // Any value other than 1 turns notifications on: 2 becomes 1, and so would 0, while 1 becomes
    // 2.
    notify = notify == NotifyOn ? NotifyOff : NotifyOn;
    DoSliderTween(sliNotification, notify == NotifyOn);
    HttpMsgReq::SendSyncGameSettingReq(notify, notify);
}

void UISettingBasicControl::OnClickTriggerWarning() {
    // Flips between 0 and 1. This setting is kept in the saved preferences alone, with no request
    // to the server.
    const int warning = ISavedPrefs::GetInt(AdultWarningKey, 0, true) == 1 ? 0 : 1;
    ISavedPrefs::SetInt(AdultWarningKey, warning, true);
    DoSliderTween(sliWarning, warning == 1);
}

void UISettingBasicControl::OnClickLanguage() {
    Log::Info("OnClickLanguage!");
    UI::Get()->ShowWindow<UILanguageSetWindow>();
}

void UISettingBasicControl::OnClickAuthorize() {
    // First of two questions: accepting it opens the warning, and accepting that runs
    // SendAuthorize.
    Dialogs::Alert("^text_authorise_tips", {this, &UISettingBasicControl::AuthoriseWarning});
}

void UISettingBasicControl::AuthoriseWarning() {
    Dialogs::Alert("^text_authorise_warning", {this, &UISettingBasicControl::SendAuthorize});
}

void UISettingBasicControl::SendAuthorize() {
    // Saved before Reload is called, so the flag is already set when the reload begins.
    ISavedPrefs::SetBool(ScopedStorageKey, true, false);
    InitAuthorize();
    LoginLogic::Get()->Reload();
}

void UISettingBasicControl::OnCheckStorageManagerBack(const std::string& on) {
    // The text "1" stores true and disables the button; any other text stores false and enables
    // it.
    ISavedPrefs::SetBool(ScopedStorageKey, on == "1", false);
    btnAuthorize->SetInteractable(on != "1");
}

void UISettingBasicControl::DoSliderTween(const Ref<Slider>& slider, bool state) {
    Tweens::Kill(slider);
    // Starts from where the slider stands, so a tap in mid-slide turns it round without a jump:
    // from 0.4, switching off runs 0.4 to 0 in 0.15 seconds.
    Tweens::Value(slider, slider->Value(), state ? 1 : 0, SliderSeconds,
                  [slider](float value) { slider->SetValueWithoutNotify(value); });
}

} // namespace Zandrel
