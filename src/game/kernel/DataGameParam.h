#pragma once

#include "engine/io/Settings.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// What the build fixes, and what a deployment sets: addresses, cipher keys and the ids of outside services.
/// The local values of the latter are in config/settings.json.
class DataGameParam {
public:
    static constexpr int COVER_BG_WIDTH = 970;
    static constexpr int COVER_BG_HEIGHT = 1328;
    static constexpr float DESIGN_SCREEN_WIDTH = 1080;
    static constexpr float DESIGN_SCREEN_HEIGHT = 1920;
    static constexpr int RECOMMEND_PAGE_COUNT = 10;
    static constexpr int RANK_PAGE_COUNT = 10;
    static constexpr int PROJECT_TYPE = 2;
    static constexpr auto BUNDLE_VERSION_NUMBER = "V3.1.2.0";
    static constexpr bool HOTFIX_ENABLE = true;
    static constexpr bool USE_PRIMEHTTP = true;

    /// The game service's endpoint: `s_sLobbyUrl`, which the first call fills with the release one.
    static std::string GetLobbyUrl();
    /// The content server's root, with its trailing "/".
    static std::string GetCDNUrl();
    static std::string GetABUrl();
    static std::string GetGoogleClientId();
    static std::string GetShareURL();
    static std::string GetInviteShareURL();

    /// Set between two scenes and at exit. Service replies that finish meanwhile are dropped.
    static inline bool bQuit = false;
    static inline std::string s_sLobbyUrl;

    /// AES keys and vectors, of 16 characters each: service messages and saves, the push channel, and bundles.
    static std::string PRIVATE_KEY() { return Settings::Text("serviceKey"); }
    static std::string IV() { return Settings::Text("serviceIv"); }
    static std::string PUSH_MSG_AES_KEY() { return Settings::Text("pushKey"); }
    static std::string PUSH_MSG_AES_IV() { return Settings::Text("pushIv"); }
    static std::string WARDROBE_AES_KEY() { return Settings::Text("bundleKey"); }
    static std::string WARDROBE_AES_IV() { return Settings::Text("bundleIv"); }

    static std::string LOBBYURL_USA() { return Settings::Text("serviceUrl"); }
    static std::string LOBBYURL_CHINA() { return Settings::Text("testServiceUrl"); }
    static std::string CDN_URL_DEV() { return Settings::Text("testContentUrl"); }
    static std::string CDN_URL_RELEASE() { return Settings::Text("contentUrl"); }
    static std::string SHARE_DO_DEV() { return Settings::Text("shareUrl"); }
    static std::string SHARE_DO_RELEASE() { return Settings::Text("shareUrl"); }
    static std::string INVITE_SHARE_DO_DEV() { return Settings::Text("inviteShareUrl"); }
    static std::string INVITE_SHARE_DO_RELEASE() { return Settings::Text("inviteShareUrl"); }

    static std::string APPSFLYER_DEV_KEY() { return Settings::Text("attributionKey"); }
    static std::string APPSFLYER_ANDROID_ID() { return Settings::Text("androidAppId"); }
    static std::string APPSFLYER_IOS_ID() { return Settings::Text("iosAppId"); }
    static std::string IRONSOURCE_ANDROID_KEY() { return Settings::Text("androidMediationKey"); }
    static std::string IRONSOURCE_IOS_KEY() { return Settings::Text("iosMediationKey"); }
    static std::string ANDROID_CLIENT_ID() { return Settings::Text("androidClientId"); }
    static std::string IOS_CLIENT_ID() { return Settings::Text("iosClientId"); }
};

} // namespace Zandrel
