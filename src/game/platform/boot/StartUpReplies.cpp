/*
 * Takes the service's replies around the start of the app: the initial settings, notices, the
 * heartbeat's counts, the push server's address and a change of language. Each handler is tied to
 * its reply by REPLY_HANDLER and passes the values on to the user's data, the saved preferences or
 * the logic that owns them. The reply to the first request also drives the boot: it moves the
 * login on to InitFileSystem, a node that the start window waits for.
 */
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/RedDotLogic.h"
#include "game/net/NetPrompts.h"
#include "game/net/push/SocketClient.h"
#include "game/net/records/account/NoticeRecords.h"
#include "game/net/records/account/SettingRecords.h"
#include "game/net/records/account/StartUpRecords.h"
#include "game/net/replies/CentralCodes.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/FootPrint.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/social/notice/NoticeLogic.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"

namespace Zandrel {

namespace {

constexpr int ForcedUpdate = 2;
// Stands for a missing preference; it lies below 1, the smallest code taken from the service.
constexpr int NoLanguage = -1;

void AskForUpdate(const std::string& updateUrl) {
    // The address is captured by value, because the reply that holds it may be gone when the
    // button is pressed.
    const auto update = [updateUrl] {
        NetPrompts::OpenUrl(updateUrl);
        LoginLogic::Get()->Reload();
    };
    UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow2("^text_tips_title", "^text_update_version", "^text_update",
                                                       {LoginLogic::Get(), update}, {}, false, true);
}

void TakeFirstLanguage(int language) {
    // The service's choice counts only while no language is stored. A code of 3 is taken and saved
    // on the first start; on the next one the stored 3 wins, whatever the reply says.
    if (language < 1 || ISavedPrefs::GetInt(ISavedPrefs::GameLanguage, NoLanguage, false) != NoLanguage) return;
    UserData().m_curLanguage.SetValue(ELanguageType(language));
    ISavedPrefs::SetInt(ISavedPrefs::GameLanguage, language, false);
    Log::Info("本地没有设置语言,根据服务端返回的语言码{0}设置本机语言编号", language);
}

void TakeVersions(const GetInitResDef& res) {
    const Ref<DataCenter> data = DataCenter::Get();
    // Without a forced update this field holds the current version.
    if (!res.updateUrl.empty()) data->SetSystemVersion(res.updateUrl);
    // Of these three versions only the resources' one is also saved for later runs.
    data->m_sResVersion = res.res_ver;
    ISavedPrefs::SetString(ISavedPrefs::ResVersion, res.res_ver, false);
    data->m_sLobbyVersion = res.lobby_ver;
    data->m_sWardrobeVersion = res.wardrobe_ver;
}

void StoreLoadingTips(const GetInitResDef& res) {
    // An empty key leaves the tips stored earlier as they are.
    if (res.loadingKey.empty()) return;
    // The language's name is part of both keys, so each language keeps its own tips. This relies
    // on TakeFirstLanguage having run before.
    const std::string language = EnumName(UserData().m_curLanguage.value());
    ISavedPrefs::SetString(ISavedPrefs::LoginLoadingKey + language, res.loadingKey, false);
    ISavedPrefs::SetString(ISavedPrefs::LoginLoadingArray + language, Json::Write(res.loadingList), false);
}

void HandleGetInitRes(const GetInitResDef& res) {
    Log::Info("GetInit: code {}, error \"{}\", language {}", res.code, res.errorMsg, res.language);
    // An error code alone does not stop the start: a reply that still brings a server time is
    // used. Only without one is the error shown, and the login's node stays where it is.
    if (res.code != HttpResultCode::SUCCESS && res.serverTime == 0) return CentralCodes::ShowGeneralError(res);
    UtilTime::JuageServerTimeOffset(res.serverTime);
    // Returns before the node is moved, so the boot waits behind the dialog and none of the
    // reply's other settings are taken.
    if (res.updateLevel == ForcedUpdate) return AskForUpdate(res.updateUrl);

    TakeFirstLanguage(res.language);
    TakeVersions(res);
    if (res.needStep == 1) FootPrint::Get()->m_bUseFootPrint = true;
    LogicMgr::Get()->m_NoticeLogic->OnNoticeRes(res.same, res.noticeKey, res.maintain, res.gameList, res.popupList);
    StoreLoadingTips(res);
    // Comes last, since the next step of the boot may begin as soon as the node has moved and
    // should find the versions and notices in place.
    LoginLogic::Get()->SetLoginProgress(ELoginProcess::InitFileSystem);
}
REPLY_HANDLER(HANDLE_GET_INIT, HandleGetInitRes)

/// Takes the notices whatever the code, as the start does.
void HandleNoticeRes(const NetSenderNoticeResDef& res) {
    FootPrint::Get()->ReportFootPrintDelay(EFootPrint::step_50);
    LogicMgr::Get()->m_NoticeLogic->OnNoticeRes(res.same, res.noticeKey, res.maintain, res.gameList, res.popupList);
}
REPLY_HANDLER(HANDLE_NOTICE, HandleNoticeRes)

void HandleHeartBeatRes(const HeartBeatResDef& res) {
    // A failed heartbeat keeps the counts of the last good one.
    if (res.code != HttpResultCode::SUCCESS) return;
    DataCenterUser& user = UserData();
    user.m_iMailsCount = res.pMail;
    user.m_iNotificationsCount = res.pInfo;
    user.m_iUpdateCount = user.m_iUpdatePoint = res.pUpdate;
    user.m_iFeedbackPoint = res.pFeedback;
    user.m_iCommentPoint = res.pComment;
    user.m_iActivityPoint = res.pActivity;
    user.m_iEnableTapjoyOfferWall = res.tapjoyOfferWallSwitch;
    user.m_iInviteFriend = res.pInviteFriends;
    user.m_iInviteRewards = res.pInviteRewards;
    // The dots are refreshed after all counts are set, so that they do not show a mix of old and
    // new.
    LogicMgr::Get()->m_RedDotLogic->RefreshLobbyWindowRedDot();
}
REPLY_HANDLER(HANDLE_HEARTBEAT, HandleHeartBeatRes)

void HandleGetPushServerAddressRes(const GetPushServerAddressResDef& res) {
    // A failure books another attempt instead of leaving the client without a push connection.
    if (res.code != HttpResultCode::SUCCESS) return SocketClient::Get()->ReservationRetryConnect();
    SocketClient::Get()->Connect(res.address, true);
}
REPLY_HANDLER(GET_PUSH_SERVER_ADDRESS, HandleGetPushServerAddressRes)

void HandleSetLanguage(const SetLanguageResDef& res, const SetLanguageReqDef& req) {
    // The language is saved only once the service has accepted it. It comes from the request, and
    // it must be stored before the reload starts a new boot.
    if (res.code != HttpResultCode::SUCCESS) return Log::Error("设置语言失败");
    ISavedPrefs::SetInt(ISavedPrefs::GameLanguage, req.newLanguage, false);
    LoginLogic::Get()->Reload();
}
REPLY_HANDLER(HANDLE_SET_LANGUAGE, HandleSetLanguage)

} // namespace

} // namespace Zandrel
