/*
 * Runs two forms of the story's settings, which share the sound switches but differ in how they
 * share and report. The stored switches are the truth and the toggles only mirror them: Show
 * copies the state to the toggles, and a tap goes through FlipStorySound, which changes the
 * switch, the toggle and the service's record together.
 */
#include "game/storywindows/things/UIBookSettingsWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/device/SoundManager.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/TATools.h"
#include "game/platform/ThirdSDK.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/social/feedback/UIFeedbackWindow.h"
#include "game/social/share/UIShareLogic.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr int MusicItem = 1, SoundItem = 2;
constexpr const char* ShareTitle = "Zandrel Vask";
constexpr const char* ShareText = "I am indulged in this game. You should give it a try!";

// Any item other than MusicItem yields the sound switch.
Shared<AudioLocalSwitch> SwitchOf(int item) {
    const Ref<SoundManager> sound = SoundManager::Get();
    return item == MusicItem ? sound->m_music : sound->m_sound;
}

void PlaceSwitches(const Ref<Toggle>& music, const Ref<Toggle>& sound) {
    // Set without notifying, because the toggles' change handlers flip the stored switch; a
    // notified set would change the setting just by showing the window.
    music->SetOnWithoutNotify(SwitchOf(MusicItem)->State());
    sound->SetOnWithoutNotify(SwitchOf(SoundItem)->State());
}

DataCenterUser& Player() {
    return *DataCenter::Get()->m_dataCenterUser;
}

void SendAfShare() {
    ThirdSDK::Get()->AFSendEvent("af_share", {Concat(Player().m_iUserID)});
}

} // namespace

REGISTER_COMPONENT(UIBookSettingsWindow)
REGISTER_COMPONENT(UIBookSettingWindow)

bool FlipStorySound(int item, const Ref<Toggle>& knob) {
    const Shared<AudioLocalSwitch> channel = SwitchOf(item);
    // The new state comes from the stored switch, not from the toggle. If music is on, the switch
    // and the knob go off, the service is sent item 1 with false, and false is returned.
    const bool state = !channel->State();
    channel->Set(state);
    knob->SetOnWithoutNotify(state);
    HttpMsgReq::SendSetMusicReq(item, state);
    return state;
}

std::string UIBookSettingsWindow::ShareLink(int userId) {
    // The parameters are joined directly to the share URL, so that URL must already end where a
    // query can continue. User 42 gives
    // "shareType=1&pictureName=share1.jpg&userId=42&platformId=1" after it.
    return Concat(DataGameParam::GetShareURL(), "shareType=1&pictureName=share1.jpg&userId=", userId,
                  "&platformId=", 1);
}

// The pop-up

void UIBookSettingsWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    // The toggle's new value is ignored, since FlipStorySound works it out from the stored switch
    // and then corrects the knob.
    btnMusic->onValueChanged.Add(this, [this](bool) { OnClickMusic(); });
    btnSound->onValueChanged.Add(this, [this](bool) { OnClickSound(); });
    btnFeedback->onClick.Add(this, &UIBookSettingsWindow::OnClickFeedback);
    btnShare->onClick.Add(this, &UIBookSettingsWindow::OnClickShare);
    btnCancel->onClick.Add(this, &UIBookSettingsWindow::OnClickCancel);
}

void UIBookSettingsWindow::Show() {
    // Done at each show, so that a switch changed elsewhere since the last time appears correctly.
    PlaceSwitches(btnMusic, btnSound);
    UIPopupWindow::Show();
}

void UIBookSettingsWindow::OnClickMusic() {
    // The returned state is the one after the flip, so the event reports what the player has just
    // chosen.
    const bool on = FlipStorySound(MusicItem, btnMusic);
    TATools::SendBookMusicOperation("music", on ? "on" : "off");
}

void UIBookSettingsWindow::OnClickSound() {
    const bool on = FlipStorySound(SoundItem, btnSound);
    TATools::SendBookMusicOperation("sound", on ? "on" : "off");
}

void UIBookSettingsWindow::OnClickFeedback() {
    Log::Info("打开FEEDBACK");
    UI::Get()->GetWindow<UIFeedbackWindow>()->ShowWindow(false);
}

void UIBookSettingsWindow::OnClickShare() {
    Log::Info("分享");
    SendAfShare();
    ThirdSDK::Get()->FBShare(ShareLink(Player().m_iUserID), ShareTitle, ShareText, {});
    // The event and the request below follow the share call directly; its outcome is not looked at
    // here. The request names the player's current book and chapter.
    TATools::SendBookShare();
    HttpMsgReq::SendBookShareReq(Player().m_iCurBookId, Player().m_iCurChapterId);
}

void UIBookSettingsWindow::OnClickCancel() {
    Hide();
}

// The older form

void UIBookSettingWindow::OnCreated() {
    UIWindow::OnCreated();
    btnMusic->onValueChanged.Add(this, [this](bool) { OnClickMusic(); });
    btnSound->onValueChanged.Add(this, [this](bool) { OnClickSound(); });
    btnShare->onClick.Add(this, &UIBookSettingWindow::OnClickShare);
    btnCancel->onClick.Add(this, &UIBookSettingWindow::OnClickCancel);
}

void UIBookSettingWindow::Show() {
    PlaceSwitches(btnMusic, btnSound);
    UIWindow::Show();
}

void UIBookSettingWindow::OnClickMusic() {
    // The returned state is dropped, as this form sends no analytics event for the switches.
    FlipStorySound(MusicItem, btnMusic);
}

void UIBookSettingWindow::OnClickSound() {
    FlipStorySound(SoundItem, btnSound);
}

void UIBookSettingWindow::OnClickFeedback() {
    Log::Info("打开FEEDBACK");
}

void UIBookSettingWindow::OnClickShare() {
    Log::Info("分享");
    SendAfShare();
    // Unlike the pop-up, this form leaves the link and the text to the share logic and passes only
    // the place the share came from.
    LogicMgr::Get()->m_ShareLogic->ShareFaceBook("BookSetting");
}

void UIBookSettingWindow::OnClickCancel() {
    Hide();
}

} // namespace Zandrel
