/*
 * Handles the service's answer to a login. A success renews the player's data, records the
 * identity and moves the login on to fetching the user's info. A failure either starts another
 * try, which may first ask the host for a fresh sign-in or fall back to the guest, or ends in a
 * dialog that quits the game. The stored login type and `m_iLoginTryTimes` carry the state from
 * one try to the next.
 */
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/account/AccountRemovalRecords.h"
#include "game/net/records/account/LoginRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/FootPrint.h"
#include "game/platform/LoginLogic.h"
#include "game/platform/NativeSender.h"
#include "game/platform/TATools.h"
#include "game/platform/ThirdSDK.h"
#include "game/platform/account/StoredAccounts.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/dialogs/Dialogs.h"

namespace Zandrel {

namespace {

// Compared with `m_iLoginTryTimes` when a login fails: at 2 another try starts, at 3 the login is
// given up.
constexpr int MaxLoginTries = 3;

void LogInAgainAs(ELoginType type) {
    LoginLogic::SetLoginType(type);
    LoginLogic::Get()->StartLogin();
}

// Reached only when the type is already Facebook, so a success stores the new pair and starts
// again without setting the type; a failure turns to the guest.
void FbLoginAndroid() {
    ThirdSDK::Get()->FBLogin([](int result, const std::string& userId, const std::string& token) {
        if (result != 0) return LogInAgainAs(ELoginType::Guest);
        Log::Info("The Facebook sign-in succeeded");
        StoredAccounts::Store(ELoginType::Facebook, {userId, token});
        LoginLogic::Get()->StartLogin();
    });
}

void OnAppleLoginSuccess(const AppleCredential& credential) {
    StoredAccounts::StoreApple(credential);
    LogInAgainAs(ELoginType::Apple);
}

void OnAppleLoginFailed() {
    LogInAgainAs(ELoginType::Guest);
}

// An expired social sign-in is renewed at the host under the same type. What no case matches, a
// guest's other errors included, goes on as a guest.
void RetryLogin(ELoginType type, int code) {
    using enum ELoginType;
    if (type == Guest && code == HttpResultCode::NEW_GUEST_ERROR) {
        // Dropping the refused pair makes `StoredAccounts::Guest()` create another one; otherwise
        // it would return the same pair again.
        StoredAccounts::ForgetGuest();
        return LoginLogic::Get()->StartLogin();
    }
    if (type == Facebook && code == HttpResultCode::FB_LOGIN_EXPIRE) return FbLoginAndroid();
    // The service has one code for both.
    if (type == Google && code == HttpResultCode::APPLE_LOGIN_EXPIRE) return NativeSender::Get()->NativeGoogleLogin();
    if (type == Apple && code == HttpResultCode::APPLE_LOGIN_EXPIRE)
        return NativeSender::Get()->AppleLogin(OnAppleLoginSuccess, OnAppleLoginFailed);
    LogInAgainAs(Guest);
}

void GiveUpLogin(int code) {
    FootPrint::Get()->ReportFootPrintDelay(EFootPrint::step_450);
    Log::Error("登录失败，code={}", code);
    // Both of the dialog's callbacks quit, so neither choice leads back into the game.
    Dialogs::Alert("Login Error", Loop::RequestQuit, Loop::RequestQuit);
}

void HandleLoginRes(const LoginResDef& res) {
    const Ref<LoginLogic> login = LoginLogic::Get();
    DataCenterUser& user = UserData();
    const auto type = ELoginType(user.m_iLoginType);
    if (res.code != HttpResultCode::SUCCESS)
        return login->m_iLoginTryTimes < MaxLoginTries ? RetryLogin(type, res.code) : GiveUpLogin(res.code);

    // The data is renewed before the logic that is set up after it, and before the new identity is
    // written below.
    DataCenter::Get()->RenewForLogin();
    LogicMgr::Get()->RenewHideOptionTaskLogic();
    LogicMgr::Get()->InitSystemActivityLogicDic();
    LogicMgr::Get()->InitCustomActivityLogicDic();

    user.m_sOpenId = res.openId;
    user.m_sOpenKey = res.openKey;
    user.m_iUserID = res.userId;
    user.m_sUserToken = res.userToken;
    Log::Info("玩家登录成功 UserID : {0}", res.userId);

    // The service's pair replaces what was signed in with, such as Facebook's user id and token.
    // For a new guest this is the first time the pair is stored.
    StoredAccounts::Store(type, {res.openId, res.openKey});
    LoginLogic::SetLoginType(type);
    // Gives the next login its full number of tries again.
    login->m_iLoginTryTimes = 0;
    login->SetLoginProgress(ELoginProcess::GetUserInfo);
    TATools::SendLogin(res.userId);
}
REPLY_HANDLER(HANDLE_LOGIN, HandleLoginRes)

void HandleFirebaseToken(const ResHeadDef& res) {
    if (res.code == HttpResultCode::SUCCESS) DataCenter::Get()->m_haveSendFireBaseToken = true;
}
REPLY_HANDLER(HANDLE_UPDATE_FIREBASE_TOKEN, HandleFirebaseToken)

} // namespace

} // namespace Zandrel
