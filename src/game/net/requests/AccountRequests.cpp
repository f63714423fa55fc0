#include "game/kernel/DataGameParam.h"
#include "game/kernel/device/AudioLocalSwitch.h"
#include "game/kernel/device/SoundManager.h"
#include "game/net/records/account/LoginRecords.h"
#include "game/net/records/account/NoticeRecords.h"
#include "game/net/records/account/ReportRecords.h"
#include "game/net/records/account/SettingRecords.h"
#include "game/net/records/account/StartUpRecords.h"
#include "game/net/records/account/UserInfoRecords.h"
#include "game/net/records/books/LobbyRecords.h"
#include "game/net/records/shop/CurrencyRecords.h"
#include "game/net/requests/Sending.h"
#include "game/platform/FootPrint.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELoginType.h"
#include "game/playerdata/ISavedPrefs.h"

namespace Zandrel {

using namespace HttpMsgId;
using namespace Sending;

namespace {

constexpr int AndroidPlatform = 11;
constexpr int LoginScene = 1001;
constexpr int UserInfoFunnelStep = 600;

std::string PreferredLanguageCode() {
    constexpr int notChosen = -1;
    const int chosen = ISavedPrefs::GetInt(ISavedPrefs::GameLanguage, notChosen, false);
    return chosen == notChosen ? Phone().languageCode : DataCenter::GetLanguageCode(static_cast<ELanguageType>(chosen));
}

void PutCredentials(LoginReqDef& request, const std::string& id, const std::string& secret) {
    switch (static_cast<ELoginType>(request.loginChannel)) {
        case ELoginType::Apple:
            request.appleUserID = id;
            request.appleIdentityToken = secret;
            break;
        case ELoginType::Google:
            request.googleUserID = id;
            request.googleIdToken = secret;
            request.googleClientId = DataGameParam::GetGoogleClientId();
            break;
        default: request.openId = id; request.openKey = secret;
    }
}

int MusicState() {
    enum { Unknown, On, Off };
    const auto sound = SoundManager::Get();
    if (!sound) return Unknown;
    return sound->m_music->State() ? On : Off;
}

} // namespace

SentRequest HttpMsgReq::SendGetInitReq() {
    const std::string loadingKeyName = ISavedPrefs::LoginLoadingKey + EnumName(User().m_curLanguage.value());
    return SendLocked(HANDLE_GET_INIT, GetInitReqDef{.agentId = User().m_iAgentId,
                                                     .countryCode = Phone().countryCode,
                                                     .timestampStr = Concat("0", Random::Range(10'000'000, 99'999'999)),
                                                     .platform = AndroidPlatform,
                                                     .versionNum = ClientVersion(),
                                                     .resType = 1,
                                                     .loadingKey = ISavedPrefs::GetString(loadingKeyName, false),
                                                     .clientType = 1,
                                                     .languageCode = PreferredLanguageCode(),
                                                     .noticeKey = ISavedPrefs::GetString(ISavedPrefs::NoticeKey, false),
                                                     .v = 1});
}

SentRequest HttpMsgReq::SendLoginReq(const std::string& openId, const std::string& openKey) {
    ++LoginLogic::Get()->m_iLoginTryTimes;
    const DataCenterUser& user = User();
    LoginReqDef request{.agentId = user.m_iAgentId,
                        .phoneData = Phone(),
                        .loginChannel = user.m_iLoginType,
                        .sceneId = LoginScene,
                        .countryCode = Phone().countryCode,
                        .clientVersion = ClientVersion(),
                        .androidCodeVersion = Phone().versionCode,
                        .afStatus = NullIfEmpty(user.m_sAFStatus),
                        .afMediaSource = NullIfEmpty(user.m_sMediaSource),
                        .afAdName = NullIfEmpty(user.m_sCampaign),
                        .afId = NullIfEmpty(user.m_sAFId),
                        .deepLinkType = user.m_iDeepLinkType,
                        .gaid = Phone().gaid};
    PutCredentials(request, openId, openKey);
    return SendLocked(HANDLE_LOGIN, std::move(request));
}

SentRequest HttpMsgReq::SendUserInfoReq() {
    FootPrint::Get()->ReportFootPrintDelay(UserInfoFunnelStep);
    const auto login = LoginLogic::Get();
    return SendLocked(HANDLE_USER_INFO,
                      UserInfoReqDef{.v = 3,
                                     .musicState = MusicState(),
                                     .activityKey = ISavedPrefs::GetString(ISavedPrefs::CustomActivityKey, true),
                                     .slapFaceKey = ISavedPrefs::GetString(ISavedPrefs::SlapFaceKey, true),
                                     .listCount = 10,
                                     .bannerKey = ISavedPrefs::GetString(ISavedPrefs::LobbyBannerKey, true),
                                     .bookCacheIndex = WholeCacheIndex(),
                                     .loadingBookId = login->completeBookCover ? login->loadingBookId : 0,
                                     .actBannerKey = ISavedPrefs::GetString(ISavedPrefs::ActBannerKey, false)});
}

SentRequest HttpMsgReq::SendNoticeReq(const std::string& key) {
    return SendLocked(
        HANDLE_NOTICE,
        NetSenderNoticeReqDef{.noticeKey = key, .agentId = User().m_iAgentId, .clientVersion = ClientVersion()});
}

SentRequest HttpMsgReq::SendUpdateFireBaseTokenReq() {
    return SendUnlocked(HANDLE_UPDATE_FIREBASE_TOKEN,
                        UpdateFireBaseTokenReqDef{.firebaseToken = User().m_sFireBaseToken});
}

SentRequest HttpMsgReq::SendBindGoogleReq(const std::string& id, const std::string& token) {
    return SendLocked(HANDLE_BIND_GOOGLE, BindGoogleReqDef{.googleUserID = id,
                                                           .googleIdToken = token,
                                                           .googleClientId = DataGameParam::GetGoogleClientId()});
}

SentRequest HttpMsgReq::SendFootPrintReq(int recordId) {
    return SendUnlocked(HANDLE_GAME_RECORD, FootPrintReqDef{.timestampStr = FootPrint::Get()->m_sToken,
                                                            .agentId = User().m_iAgentId,
                                                            .recordId = recordId,
                                                            .version = ClientVersion(),
                                                            .imei = Phone().uuid,
                                                            .countryCode = Phone().countryCode,
                                                            .languageCode = Phone().languageCode});
}

SentRequest HttpMsgReq::SendClientErrorReq(const std::string& errorMsg, const std::string& modelName,
                                           const std::string& subModeName, const std::string& debugMsg,
                                           int errorLevel) {
    if (!m_dicClientError.insert(errorMsg).second) {
        Log::Info("客户端错误已上报，不重复发送 {}", errorMsg);
        return {};
    }
    const DataPhone& phone = Phone();
    return SendUnlocked(HANDLE_REPORT_CLIENT_ERROR, ClientErrorReqDef{.errorUserId = User().m_iUserID,
                                                                      .errorMsg = errorMsg,
                                                                      .errorLevel = errorLevel,
                                                                      .modelName = modelName,
                                                                      .debugMsg = debugMsg,
                                                                      .subModelName = subModeName,
                                                                      .clientVersion = ClientVersion(),
                                                                      .phoneBrand = phone.brand,
                                                                      .phoneModel = phone.model,
                                                                      .telecomOper = phone.isp,
                                                                      .inetwork = phone.netType,
                                                                      .systemVersion = phone.systemVersion,
                                                                      .agentId = User().m_iAgentId});
}

SentRequest HttpMsgReq::SendGetLobbyInfoControlReq() {
    return SendLocked(GET_LOBBY_INFO_CONTROL,
                      GetLobbyInfoControlReq{.actBannerKey = ISavedPrefs::GetString(ISavedPrefs::ActBannerKey, false)});
}

GameEventReqDef GameEventReqDef::OfThisClient() {
    return {.UserId = User().m_iUserID,
            .AgentId = User().m_iAgentId,
            .Mac = Phone().uuid,
            .DeviceModel = Phone().model,
            .VersionNum = ClientVersion()};
}

SentRequest HttpMsgReq::SendHeartBeart() {
    return SendUnlocked(HANDLE_HEARTBEAT, HeartBeatReqDef{});
}

SentRequest HttpMsgReq::SendSetLanguageReq(int newLan) {
    return SendLocked(HANDLE_SET_LANGUAGE, SetLanguageReqDef{.newLanguage = newLan});
}

SentRequest HttpMsgReq::SendBindFBReq(const std::string& openId, const std::string& openKey) {
    return SendLocked(HANDLE_BIND_FB, BindFBReqDef{.openId = openId, .openKey = openKey});
}

SentRequest HttpMsgReq::SendBindAppleReq(const std::string& appleUserID, const std::string& appleToken,
                                         const std::string& code, const std::string& nickName) {
    return SendLocked(HANDLE_BIND_APPLE, BindAppleReqDef{.appleUserID = appleUserID,
                                                         .appleIdentityToken = appleToken,
                                                         .appleAuthorizationCode = code,
                                                         .appleNickName = nickName});
}

SentRequest HttpMsgReq::SendSetMusicReq(int item, bool state) {
    return SendUnlocked(SET_MUSIC, SetMusicReqDef{.item = item, .state = state ? 1 : 0});
}

SentRequest HttpMsgReq::SendSyncGameSettingReq(int receiveNotify, int receiveReminder) {
    return SendUnlocked(SYNC_GAME_SETTING,
                        SyncGameSettingReqDef{.receiveNotify = receiveNotify, .receiveReminder = receiveReminder});
}

SentRequest HttpMsgReq::SendGetPushServerAddressReq() {
    return SendUnlocked(GET_PUSH_SERVER_ADDRESS, GetPushServerAddressReqDef{});
}

SentRequest HttpMsgReq::SendChapterFootPrintReq(int bookId, int chapterId, int stepId) {
    return SendUnlocked(HANDLE_UPDATE_CHAPTER_STEP,
                        ChapterFootPrintReqDef{.bookId = bookId, .chapterId = chapterId, .stepId = stepId});
}

SentRequest HttpMsgReq::SendGameEventStatisticsReq(int type, int childType, int childParam) {
    return SendUnlocked(GAME_EVENT_STATISTICS,
                        GameEventStatisticsReqDef{.type = type, .childType = childType, .childParam = childParam});
}

SentRequest HttpMsgReq::SendGameNewsStatisticsReq(int type, int linkType, const std::string& value) {
    return SendUnlocked(GAME_NEWS_STATISTICS,
                        GameNewsStatisticsReqDef{.type = type, .linkType = linkType, .value = value});
}

SentRequest HttpMsgReq::SendAllowRatedAppReq() {
    return SendLocked(ALLOW_RATE_APP, AllowRatedAppReqDef{});
}

SentRequest HttpMsgReq::SendRatedAppReq(int starLevel) {
    return SendUnlocked(RATED_APP, RatedAppReqDef{.starLevel = starLevel});
}

SentRequest HttpMsgReq::SendExchangeCodeReq(const std::string& exchangeCode) {
    return SendLocked(EXCHANGE_CODE, ExchangeCodeReqDef{.exchangeCode = exchangeCode});
}

} // namespace Zandrel
