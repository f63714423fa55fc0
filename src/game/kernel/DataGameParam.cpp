/*
 * Answers with service addresses and ids read from `Settings`. Only the lobby address is
 * remembered, until the loop's Reset phase clears it.
 */
#include "game/kernel/DataGameParam.h"

namespace Zandrel {
namespace {

const bool s_joined = Loop::Join(EPhase::Reset, [] {
    DataGameParam::bQuit = false;
    DataGameParam::s_sLobbyUrl.clear();
});

} // namespace

std::string DataGameParam::GetLobbyUrl() {
    // An address already set wins over the setting.
    if (s_sLobbyUrl.empty()) s_sLobbyUrl = LOBBYURL_USA();
    return s_sLobbyUrl;
}

std::string DataGameParam::GetCDNUrl() {
    return CDN_URL_RELEASE();
}

std::string DataGameParam::GetABUrl() {
    // Relies on the root's trailing "/", as nothing is put between the parts.
    return CDN_URL_RELEASE() + "Android/";
}

std::string DataGameParam::GetGoogleClientId() {
    return ANDROID_CLIENT_ID();
}

std::string DataGameParam::GetShareURL() {
    return SHARE_DO_RELEASE();
}

std::string DataGameParam::GetInviteShareURL() {
    return INVITE_SHARE_DO_RELEASE();
}

} // namespace Zandrel
