#pragma once

#include "game/platform/notify/INotification.h"

namespace Zandrel {

/// The phone's local notifications. Every call is dropped while the bridge to the host is missing.
class NotificationManager {
public:
    static constexpr auto Name = "Zandrel Vask";

    static NotificationManager& Instance();

    /// Drops a notification without a title or a text.
    void Register(LocalNotificationType type, const std::string& title, const std::string& content, double triggerTime,
                  bool repeat, const std::string& payload);
    /// The same, with an error line for what is missing.
    void Register(int type, const std::string& title, const std::string& content, double triggerTime, bool repeat,
                  const std::string& payload);
    void Unregister(LocalNotificationType type);
    void Unregister(int id);
    void ClearAll();
    void Dispose();
    /// The player is back without a reload: the pending notifications are cleared, whatever the flag.
    void UpdateWhenReturnGame(bool forcePushLocal);

    /// For tests: another backend.
    std::unique_ptr<INotification> m_notification;

private:
    NotificationManager();
    static bool BridgeExists();
};

} // namespace Zandrel
