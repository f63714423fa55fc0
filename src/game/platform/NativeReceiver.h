#pragma once

#include "game/kernel/SingletonObject.h"
#include "game/platform/bridge/HostBridge.h"

namespace Zandrel {

enum class ENotifyPermissionsResult { GRANTED, DENIED, NotDetermined };
enum class EATTrackingStatus { NotDetermined, Restricted, Denied, Authorized };

/// Receives the host's callbacks, each a text. No text makes it throw, and no credential reaches the log.
class NativeReceiver : public PersistentSingleton<NativeReceiver>, public IHostReceiver {
public:
    bool Receive(const std::string& method, const std::string& text) override;

    /// Is given the chosen picture in Base64, or nothing when it cannot be read. The next asker replaces it.
    void SetUploadPhotoCallback(Action<const std::string&> callback);

    /// The setting in which the book of an install link waits for the guide.
    static constexpr auto DeepLinkBookKey = "deep_link_book_id";

    /// The next Google result binds the account instead of logging in.
    bool isBindingGoogle = false;
    /// Is given "1" when access to the storage was granted.
    Action<const std::string&> OnCheckStorageManagerBack;

private:
    /// Both are "0#id#key", or "1#..." for a failure.
    void GoogleLoginResult(const std::string& text);
    void FacebookLoginResult(const std::string& text);
    void FacebookShareResult(const std::string& text);
    /// A `DataPhone` as JSON.
    void DeviceInfo(const std::string& text);
    void UpdateFireBaseToken(const std::string& text);
    void GetCdnIP(const std::string& text);
    /// "BookId=7&type=1&OldBack=1"
    void SetDeepLink(const std::string& text);
    /// "book&7" or "bookInfo&7"
    void PushDeepLink(const std::string& text);
    /// "book=7" or "bookInfo=7"
    void OnLocalNotificationAction(const std::string& text);
    void UploadPhoto(const std::string& text);
    void UploadPhoto_iOS(const std::string& text);
    void SystemShareResult(const std::string& text);
    void LaunchInAppGradeSuccess(const std::string& text);
    void NotificationsPermissionResponse(const std::string& text);
    void AppTrackPermissionResponse(const std::string& text);
    void IdfaTrack(const std::string& text);
    void CheckStorageManagerBack(const std::string& text);
    void LogInfo(const std::string& text);
    void LogError(const std::string& text);

    Action<const std::string&> m_uploadPhotoCallback;
};

} // namespace Zandrel
