/*
 * Passes local notifications to the platform through one shared manager, which picks its
 * implementation once, when it is built. The manager checks the texts and the native bridge before
 * it forwards a call; the Android implementation relies on that check and uses the sender
 * directly. Trigger times come in as absolute Unix seconds and leave for the Android host as a
 * delay from now.
 */
#include "game/platform/NotificationManager.h"

#include "game/kernel/PlatformAPI.h"
#include "game/platform/NativeReceiver.h"
#include "game/platform/NativeSender.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

// The choice is made at compile time. Each platform but Android gets the implementation that does
// nothing, so callers need no platform checks.
NotificationManager::NotificationManager() {
    if constexpr (PlatformAPI::IsAndroid)
        m_notification = std::make_unique<AndroidNotification>();
    else
        m_notification = std::make_unique<DefaultNotification>();
}

NotificationManager& NotificationManager::Instance() {
    static NotificationManager instance;
    return instance;
}

// Both directions must exist: the sender for the calls, and the receiver for what the host sends
// back. Until then, requests are dropped and not queued.
bool NotificationManager::BridgeExists() {
    return NativeSender::Get() && NativeReceiver::Get();
}

// An empty title or content drops the request silently here, while the overload that takes an int
// logs an error for it.
void NotificationManager::Register(LocalNotificationType type, const std::string& title, const std::string& content,
                                   double triggerTime, bool repeat, const std::string& payload) {
    if (title.empty() || content.empty() || !BridgeExists()) return;
    m_notification->Register(static_cast<int>(type), Name, title, content, triggerTime, repeat, payload);
}

void NotificationManager::Register(int type, const std::string& title, const std::string& content, double triggerTime,
                                   bool repeat, const std::string& payload) {
    if (title.empty()) return Log::Error("NotificationManager.type = {} title is null", type);
    if (content.empty()) return Log::Error("NotificationManager.type = {} content is null", type);
    if (BridgeExists()) m_notification->Register(type, Name, title, content, triggerTime, repeat, payload);
}

void NotificationManager::Unregister(LocalNotificationType type) {
    Unregister(static_cast<int>(type));
}

void NotificationManager::Unregister(int id) {
    if (BridgeExists()) m_notification->Unregister(id);
}

void NotificationManager::ClearAll() {
    if (BridgeExists()) m_notification->ClearAll();
}

void NotificationManager::Dispose() {
    m_notification->Dispose();
}

// Clears the notifications whatever the argument is. It is called on return from the background
// and when the permission check finds notifications allowed.
void NotificationManager::UpdateWhenReturnGame(bool) {
    ClearAll();
}

int AndroidNotification::DelayUntil(double triggerTime, double now) {
    // Truncation goes toward zero: 90.7 seconds ahead gives 90, and 1.5 seconds ago gives -1. The
    // clamp must come before the cast, since converting a double outside the range of int is
    // undefined.
    const double seconds = std::trunc(triggerTime - now);
    return static_cast<int>(std::clamp(seconds, double(INT32_MIN), double(INT32_MAX)));
}

void AndroidNotification::Register(int id, const std::string& name, const std::string& title,
                                   const std::string& content, double triggerTime, bool repeat,
                                   const std::string& payload) {
    // Dividing by 1000.0 and not 1000 keeps the fraction of the current second, so truncation
    // happens once, on the difference.
    const int delay = DelayUntil(triggerTime, Time::UnixMilliseconds() / 1000.0);
    NativeSender::Get()->CallNative("notificationRegister", {id, name, title, content, delay, repeat, payload});
}

void AndroidNotification::Unregister(int id) {
    NativeSender::Get()->CallNative("notificationUnregister", {id});
}

void AndroidNotification::ClearAll() {
    // Read anew at every clearing, so a changed setting reaches the host with the next one. Only
    // the value 1 enables.
    const bool enabled = UserData().m_iEnableAndroidLocalPush == 1;
    NativeSender::Get()->CallNative("notificationInit", {enabled});
    NativeSender::Get()->CallNative("notificationUnregisterAll", {enabled});
}

} // namespace Zandrel
