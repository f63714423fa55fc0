/*
 * Moves a guest onto a Facebook, Google or Apple account: a sign-in at the host, then a bind
 * request to the service, then its reply. A successful sign-in stores its pair, switches the login
 * type and sends the request, in that order. The type held before the switch waits in
 * `s_typeBefore`: a refusal puts it back, while a success or `FB_IS_BINDING` drops it. The three
 * replies share `HandleBindReply`, which leads to a reload unless the bind was refused.
 */
#include "game/platform/account/AccountBinding.h"

#include "game/ads/EAwardReasonType.h"
#include "game/config/Texts.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/account/LoginRecords.h"
#include "game/net/replies/CentralCodes.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/LoginLogic.h"
#include "game/platform/NativeReceiver.h"
#include "game/platform/NativeSender.h"
#include "game/platform/TATools.h"
#include "game/platform/ThirdSDK.h"
#include "game/platform/account/StoredAccounts.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {

namespace {

constexpr auto FacebookFailure = "^text_sign_facebook_fail";
constexpr auto GoogleFailure = "^text_sign_google_fail";
constexpr auto AppleFailure = "^text_sign_ios_fail";

/// The values of `m_iGetLoginReward`.
enum ELoginReward { Granted = 1, Seen = 2 };

/// From the request until its reply.
std::optional<ELoginType> s_typeBefore;
// Without this, a type remembered for a request from before the reset could be put back after it.
const bool s_forgetsOnReset = Loop::Join(EPhase::Reset, [] { s_typeBefore.reset(); });

// Emptying `s_typeBefore` as it is read makes a second call do nothing, so a refusal that reaches
// both `OnCentralRefusal` and `HandleBindReply` restores the type once.
void RestoreLoginType() {
    if (const auto before = std::exchange(s_typeBefore, std::nullopt)) LoginLogic::SetLoginType(*before);
}

// Keeps the oldest type while a request is open: going from Guest to Facebook to Google with no
// reply between still remembers Guest.
void SwitchLoginType(ELoginType type) {
    if (!s_typeBefore) s_typeBefore = ELoginType(UserData().m_iLoginType);
    LoginLogic::SetLoginType(type);
}

void OnCentralRefusal(int msgType) {
    using namespace HttpMsgId;
    if (msgType == HANDLE_BIND_FB || msgType == HANDLE_BIND_GOOGLE || msgType == HANDLE_BIND_APPLE) RestoreLoginType();
}
// The comma expression yields a bool, so the handler is added as the statics are initialised.
const bool s_hearsRefusals = (CentralCodes::OnRefused().Add(OnCentralRefusal), true);

void ReloadAsBoundPlayer() {
    LoginLogic::Get()->Reload();
    UserData().m_iGetLoginReward = Seen;
}

void HandleBindReply(const ResHeadDef& res, const std::string& awardStr, BindAccountType type, const char* failureKey) {
    if (res.code != HttpResultCode::SUCCESS && res.code != HttpResultCode::FB_IS_BINDING) {
        RestoreLoginType();
        Dialogs::Alert(TryText(failureKey) + res.errorMsg);
        return;
    }
    s_typeBefore.reset();
    // The switched type is kept here and no reward is given; the reload goes on with the new
    // account.
    if (res.code == HttpResultCode::FB_IS_BINDING) {
        Log::Info("重新绑定");
        return LoginLogic::Get()->Reload();
    }
    // With the guest's pair gone, a later `StoredAccounts::Guest()` makes up a new guest instead
    // of returning the bound one.
    StoredAccounts::ForgetGuest();
    UserData().m_iGetLoginReward = Granted;
    UserData().m_sLoginReward = awardStr;
    const Action<> reload{Owner::None(), [] { ReloadAsBoundPlayer(); }};
    // The reward window is handed the reload to run; without a UI there is no window to do so, and
    // it runs at once.
    if (UI::Get())
        UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(awardStr, res._pt, reload, EAwardReasonType::NORMAL,
                                                                    true, false);
    else
        reload();
    TATools::SendBindAccount(type);
}

void HandleBindFBRes(const BindFBResDef& res) {
    HandleBindReply(res, res.awardStr, BindAccountType::FACEBOOK, FacebookFailure);
}
REPLY_HANDLER(HANDLE_BIND_FB, HandleBindFBRes)

void HandleBindGoogleRes(const BindGoogleResDef& res) {
    HandleBindReply(res, res.awardStr, BindAccountType::GOOGLE, GoogleFailure);
}
REPLY_HANDLER(HANDLE_BIND_GOOGLE, HandleBindGoogleRes)

void HandleBindApple(const BindAppleResDef& res) {
    HandleBindReply(res, res.awardStr, BindAccountType::APPLE, AppleFailure);
}
REPLY_HANDLER(HANDLE_BIND_APPLE, HandleBindApple)

} // namespace

void AccountBinding::WithFacebook() {
    ThirdSDK::Get()->FBLogin(OnFacebookResult);
}

void AccountBinding::OnFacebookResult(int result, const std::string& userId, const std::string& token) {
    if (result != 0) {
        Dialogs::Alert(FacebookFailure);
        return;
    }
    StoredAccounts::Store(ELoginType::Facebook, {userId, token});
    SwitchLoginType(ELoginType::Facebook);
    HttpMsgReq::SendBindFBReq(userId, token);
}

void AccountBinding::WithGoogle() {
    Log::Info("SignInWithGoogle");
    // `NativeGoogleLogin` takes no callback, and the login retry makes the same call, so this flag
    // is set first to mark the sign-in as a bind.
    NativeReceiver::Get()->isBindingGoogle = true;
    NativeSender::Get()->NativeGoogleLogin();
}

void AccountBinding::OnGoogleLoginSuccess(const AccountPair& pair) {
    StoredAccounts::Store(ELoginType::Google, pair);
    SwitchLoginType(ELoginType::Google);
    HttpMsgReq::SendBindGoogleReq(pair.id, pair.key);
}

void AccountBinding::OnGoogleLoginFailed() {
    Dialogs::Alert(GoogleFailure);
}

void AccountBinding::WithApple() {
    Log::Info("SignInWithApple");
    NativeSender::Get()->AppleLogin(OnAppleLoginSuccess, OnAppleLoginFailed);
}

void AccountBinding::OnAppleLoginSuccess(const AppleCredential& credential) {
    StoredAccounts::StoreApple(credential);
    SwitchLoginType(ELoginType::Apple);
    HttpMsgReq::SendBindAppleReq(credential.user, credential.identityToken, credential.authorizationCode,
                                 credential.fullName);
}

void AccountBinding::OnAppleLoginFailed() {
    Dialogs::Alert(AppleFailure);
}

} // namespace Zandrel
