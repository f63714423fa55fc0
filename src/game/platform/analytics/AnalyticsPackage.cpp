/*
 * Builds the envelope around an analytics event and passes it to the host. `Start` and the
 * identity setters only fill fields that `Send` reads at the moment of sending, so an event sent
 * before them goes out without their values. The automatic events for install, start and end take
 * the same path, but only after `EnableAutoTrack`, and their failures are logged instead of
 * thrown.
 */
#include "game/platform/analytics/AnalyticsPackage.h"

#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/io/KeyValueStore.h"
#include "game/platform/bridge/HostBridge.h"

namespace Zandrel {

namespace {

constexpr auto DistinctIdKey = "analyticsDistinctId";
constexpr auto InstallReportedKey = "analyticsInstallReported";
constexpr int DistinctIdBytes = 16;

} // namespace

void AnalyticsPackage::Start(std::string appId, std::string receiverUrl) {
    m_appId = std::move(appId);
    m_receiverUrl = std::move(receiverUrl);
}

// An identity from `Identify` wins. Otherwise 16 random bytes, written as 32 hex digits, are
// stored on first use and read back from then on, so the id outlives a restart.
std::string AnalyticsPackage::GetDistinctId() {
    if (!m_distinctId.empty()) return m_distinctId;
    KeyValueStore& store = KeyValueStore::Main();
    if (!store.Has(DistinctIdKey)) store.SetString(DistinctIdKey, Hex::Lower(Crypto::RandomBytes(DistinctIdBytes)));
    return store.GetString(DistinctIdKey);
}

void AnalyticsPackage::Identify(std::string distinctId) {
    m_distinctId = std::move(distinctId);
}

void AnalyticsPackage::Login(std::string accountId) {
    m_accountId = std::move(accountId);
}

void AnalyticsPackage::EnableAutoTrack() {
    // The flag must be up before the sends below, since `SendAutomatic` checks it; a second call
    // ends here and reports no second start.
    if (std::exchange(m_autoTrack, true)) return;
    if (!KeyValueStore::Main().Has(InstallReportedKey)) SendAutomatic("app_install");
    // Written whatever became of the send, so the install is reported at most once for this store.
    KeyValueStore::Main().SetInt(InstallReportedKey, 1);
    SendAutomatic("app_start");
}

// Without a host the event is dropped silently, with no exception and no later retry.
void AnalyticsPackage::Send(std::string_view type, std::string_view eventName, const Properties& properties) {
    const Ref<IHost> host = HostBridge::currentActivity();
    if (!host) return;
    Json values = Json::Object();
    values.AsObject() = properties;
    host->Deliver("analytics", Json::Object({{"type", type},
                                             {"event", eventName},
                                             {"properties", values},
                                             {"distinctId", GetDistinctId()},
                                             {"accountId", m_accountId},
                                             {"time", Time::UnixMilliseconds()},
                                             {"zoneSeconds", Time::UtcOffsetSeconds(Time::UnixSeconds())},
                                             {"appId", m_appId},
                                             {"receiver", m_receiverUrl}}));
}

// Leaving the app counts as an end and coming back as a new start, so one run can report several
// pairs.
void AnalyticsPackage::OnPause(bool paused) {
    SendAutomatic(paused ? "app_end" : "app_start");
}

void AnalyticsPackage::OnQuit() {
    SendAutomatic("app_end");
}

// Catches here so that a refusing host cannot throw out of a pause, a quit or `EnableAutoTrack`.
void AnalyticsPackage::SendAutomatic(std::string_view eventName) {
    try {
        if (m_autoTrack) Send("track", eventName, {});
    } catch (const std::exception& failure) {
        Log::Warning(failure.what());
    }
}

} // namespace Zandrel
