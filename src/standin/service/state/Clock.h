#pragma once

#include <atomic>
#include <optional>

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "standin/SharedClock.h"

namespace Zandrel::Service {

constexpr int HourSeconds = 3600;
constexpr int DaySeconds = 24 * HourSeconds;

/// The service's time: the device's, plus a lead that a control sets. Usable from any thread.
class Clock {
public:
    /// With a file, the device's time is what a driver writes there.
    explicit Clock(const std::string& deviceClockFile) {
        if (!deviceClockFile.empty()) m_device.emplace(deviceClockFile);
    }

    int64_t DeviceMilliseconds() const {
        const int64_t followed = m_device ? m_device->Get() : 0;
        return followed != 0 ? followed : Engine::Time::UnixMilliseconds();
    }
    int64_t Milliseconds() const { return DeviceMilliseconds() + leadSeconds * 1000; }
    int Seconds() const { return Engine::Numbers::Narrow(Milliseconds() / 1000); }

    std::atomic<int64_t> leadSeconds = 0;

private:
    std::optional<SharedClock> m_device;
};

} // namespace Zandrel::Service
