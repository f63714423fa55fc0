#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// Stamps analytics events with the project, the identities and the time, and hands them to the host for delivery.
/// Features use `TATools`.
class AnalyticsPackage : public PersistentSingleton<AnalyticsPackage> {
public:
    using Properties = Dict<std::string, Json>;

    void Start(std::string appId, std::string receiverUrl);
    /// Until `Identify`, one that the package made for this installation.
    std::string GetDistinctId();
    void Identify(std::string distinctId);
    void Login(std::string accountId);
    /// Reports the install, and each start and end of the app from now on.
    void EnableAutoTrack();

    /// `type` is "track", "user_add" or "user_set"; only the first has a name. Throws when the host refuses.
    void Send(std::string_view type, std::string_view eventName, const Properties& properties);

private:
    void OnPause(bool paused) override;
    void OnQuit() override;
    void SendAutomatic(std::string_view eventName);

    std::string m_appId;
    std::string m_receiverUrl;
    std::string m_distinctId;
    std::string m_accountId;
    bool m_autoTrack = false;
};

} // namespace Zandrel
