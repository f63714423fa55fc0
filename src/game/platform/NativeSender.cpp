#include "game/platform/NativeSender.h"

#include "game/config/Config.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/LoginLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/saves/LocalStore.h"

namespace Zandrel {

namespace {

constexpr float TokenRetrySeconds = 10;
constexpr int VipSubscriptionPayId = 354;

} // namespace

void NativeSender::Init() {
    jo = HostBridge::currentActivity();
    if (!jo) Log::Error("There is no host activity");
    if (const Json path = CallNative("getSDPath"); path.IsString()) LocalStore::setSdRootPath(path.AsString());
    LocalStore::loadAllData();

    // A reload comes here again while the routines of the boot before may still run.
    m_tokenRequest.Stop();
    m_tokenReport.Stop();
    m_tokenRequest = StartRoutine(RequestToken());
    m_tokenReport = StartRoutine(ReportToken());
}

Json NativeSender::CallNative(const std::string& method, const IHost::Arguments& arguments) {
    try {
        return jo ? jo->Call(method, arguments) : Json();
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        return {};
    }
}

Routine NativeSender::RequestToken() {
    while (UserData().m_sFireBaseToken.empty()) {
        jo = HostBridge::currentActivity();
        CallNative("getFireBaseToken");
        co_await Seconds(TokenRetrySeconds);
    }
}

Routine NativeSender::ReportToken() {
    for (;;) {
        if (!UserData().m_sFireBaseToken.empty() && UserData().m_iUserID > 0) {
            if (DataCenter::Get()->m_haveSendFireBaseToken) co_return;
            HttpMsgReq::SendUpdateFireBaseTokenReq();
        }
        co_await Seconds(TokenRetrySeconds);
    }
}

void NativeSender::NativeGetDeviceInfo() {
    CallNative("getDeviceInfo");
}

void NativeSender::ParseCDNIP() {
    CallNative("parseCDNIP", {DataGameParam::GetCDNUrl()});
}

List<int> NativeSender::GetNotchHeight() {
    const Json answer = CallNative("getNotchHeight");
    const bool fits = answer.IsArray() && answer.Count() == 2 && answer[0].IsNumber() && answer[1].IsNumber();
    return fits ? List<int>{answer[0].AsInt(), answer[1].AsInt()} : List<int>{0, 0};
}

int64_t NativeSender::GetFreeSpace() {
    const Json answer = CallNative("getFreeSpace");
    return answer.IsNumber() ? answer.AsInt64() : UnknownFreeSpace;
}

List<std::string> NativeSender::GetInstalledPackages() {
    List<std::string> names;
    const Json answer = CallNative("getInstalledPackages");
    if (!answer.IsArray()) return names;
    for (int i = 0; i < answer.Count(); ++i)
        if (answer[i].IsString()) names.push_back(answer[i].AsString());
    return names;
}

void NativeSender::SaveData(const std::string& key, const std::string& value) {
    CallNative("saveData", {key, value});
}

void NativeSender::loadSaveData() {
    if (const Json mirror = CallNative("loadSaveData"); mirror.IsString()) LocalStore::LoadSaveData(mirror.AsString());
}

void NativeSender::NativeGoogleLogin() {
    CallNative("googleLogin");
}

void NativeSender::NativeGoogleLogout() {
    CallNative("googleLogout");
    LoginLogic::Get()->ReloadAsGuest();
}

void NativeSender::NativeFacebookLogin() {
    CallNative("facebookLogin");
}

void NativeSender::NativeFacebookLogout() {
    CallNative("facebookLogout");
}

void NativeSender::AppleLogin(Action<const AppleCredential&> onSuccess, Action<const std::string&> onError) {
    if (!jo) return onError("Sign in with Apple is not available");
    const auto check = [onSuccess, onError](const AppleCredential& credential) {
        if (credential.identityToken.empty()) return onError("The credential has no identity token");
        onSuccess(credential);
    };
    try {
        jo->SignInWithApple(IncludeFullName | IncludeEmail, {this, check}, onError);
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        onError(failure.what());
    }
}

void NativeSender::AppleLoginout() {
    LoginLogic::Get()->ReloadAsGuest();
}

void NativeSender::NativeFacebookShare(const std::string& link, const std::string& title, const std::string& text) {
    CallNative("facebookShare", {link, title, text});
}

void NativeSender::SystemUrlShare(const std::string& link, const std::string& title, const std::string& text) {
    CallNative("shareUrl", {link, title, text});
}

void NativeSender::LaunchAppStore() {
    CallNative("requestComment");
}

void NativeSender::LaunchInAppGrade() {
    CallNative("launchInAppGrade");
}

void NativeSender::CheckNotifySetting() {
    CallNative("checkNotifySetting");
}

void NativeSender::GoNotificationSetting() {
    CallNative("goNotificationSetting");
}

void NativeSender::RequestNotificationsPermission() {
    CallNative("requestNotificationsPermission");
}

void NativeSender::requestIDFA() {}

void NativeSender::GoTrackingSetting() {}

void NativeSender::CloseOrder(const std::string& orderNumber, bool isSubscription) {
    CallNative("consumeInventory", {orderNumber, isSubscription});
}

void NativeSender::QueryOrder() {
    CallNative("queryOrder");
}

void NativeSender::TryContinueSubscription(bool atLogin) {
    DataCenterUser& user = UserData();
    if (!LoginLogic::Get()->m_bSubsInit || user.m_iMonthCardOver >= UtilTime::GetServerTime()) return;
    const bool subscribed = user.m_iVipIapId != 0;
    const Shared<ConfigInfull> product = Config::Get()->infull_config->GetInfullConfigById(VipSubscriptionPayId);
    if (!product || (!subscribed && !atLogin)) return;
    CallNative("recheckSubs", {product->googlePlayItemId, subscribed ? "ConSub" : "RetrySub"});
    user.m_iVipIapId = 0;
}

} // namespace Zandrel
