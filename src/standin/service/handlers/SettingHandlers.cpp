/*
 * Stores what a player sets on the device straight into the account of the call: push token,
 * language, audio and notification switches. A handler overwrites the value held before and
 * answers with an empty header.
 */
#include "game/net/records/account/SettingRecords.h"
#include "game/net/records/account/StartUpRecords.h"
#include "standin/service/handlers/Handler.h"

namespace Zandrel::Service {
namespace {

constexpr int MusicItem = 1;
constexpr int HighestLanguage = 9;

ResHeadDef KeepPushToken(Call& call, const UpdateFireBaseTokenReqDef& request) {
    call.account.pushToken = request.firebaseToken;
    return {};
}

ResHeadDef KeepLanguage(Call& call, const SetLanguageReqDef& request) {
    // Zero is refused as well as 10, since the sign-in reply takes over an account's language only
    // when it is above 0.
    if (request.newLanguage < 1 || request.newLanguage > HighestLanguage) throw Refusal("There is no such language.");
    call.account.language = request.newLanguage;
    return {};
}

// Item 1 sets the music switch; any other number, 2 or 0 alike, sets the sound switch.
ResHeadDef KeepAudioSwitch(Call& call, const SetMusicReqDef& request) {
    (request.item == MusicItem ? call.account.music : call.account.sound) = request.state;
    return {};
}

ResHeadDef KeepNotificationSwitches(Call& call, const SyncGameSettingReqDef& request) {
    call.account.receiveNotify = request.receiveNotify;
    call.account.receiveReminder = request.receiveReminder;
    return {};
}

const bool s_registeredSettingHandlers = Handler::Register({
    {HttpMsgId::HANDLE_UPDATE_FIREBASE_TOKEN, KeepPushToken},
    {HttpMsgId::HANDLE_SET_LANGUAGE, KeepLanguage},
    {HttpMsgId::SET_MUSIC, KeepAudioSwitch},
    {HttpMsgId::SYNC_GAME_SETTING, KeepNotificationSwitches},
});

} // namespace
} // namespace Zandrel::Service
