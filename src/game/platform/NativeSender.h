#pragma once

#include "game/kernel/SingletonObject.h"
#include "game/platform/bridge/HostBridge.h"

namespace Zandrel {

/// Calls into the host. A failure is logged and never reaches the caller, and calls before `Init` are dropped.
/// Answers come later, to `NativeReceiver`.
class NativeSender : public SingletonObject<NativeSender> {
public:
    static constexpr int64_t UnknownFreeSpace = -1;

    /// Finds the host, loads the account mirror, and starts asking for the push token and reporting it.
    void Init();
    /// Null when the call failed, was dropped or gives nothing.
    Json CallNative(const std::string& method, const IHost::Arguments& arguments = {});

    // The device

    void NativeGetDeviceInfo();
    void ParseCDNIP();
    /// What the device covers at the top and at the bottom, in pixels.
    List<int> GetNotchHeight();
    /// In MB.
    int64_t GetFreeSpace();
    /// The package names of the apps installed on the phone; none when the host does not say.
    List<std::string> GetInstalledPackages();
    /// The account mirror, for `LocalStore`.
    void SaveData(const std::string& key, const std::string& value);
    void loadSaveData();

    // Signing in and out. The Google and Apple sign-outs reload the game as a guest.

    void NativeGoogleLogin();
    void NativeGoogleLogout();
    void NativeFacebookLogin();
    void NativeFacebookLogout();
    /// Where there is no such service, the error callback is called at once.
    void AppleLogin(Action<const AppleCredential&> onSuccess, Action<const std::string&> onError);
    void AppleLoginout();

    // Sharing and rating

    void NativeFacebookShare(const std::string& link, const std::string& title, const std::string& text);
    void SystemUrlShare(const std::string& link, const std::string& title, const std::string& text);
    void LaunchAppStore();
    void LaunchInAppGrade();

    // Permissions. Android has no tracking permission, so the last two do nothing.

    void CheckNotifySetting();
    void GoNotificationSetting();
    void RequestNotificationsPermission();
    void requestIDFA();
    void GoTrackingSetting();

    // The store

    void CloseOrder(const std::string& orderNumber, bool isSubscription);
    void QueryOrder();
    /// Once the VIP time has run out, asks the store whether the subscription was renewed.
    void TryContinueSubscription(bool atLogin);

private:
    Routine RequestToken();
    Routine ReportToken();

    Ref<IHost> jo;
    RoutineHandle m_tokenRequest;
    RoutineHandle m_tokenReport;
};

} // namespace Zandrel
