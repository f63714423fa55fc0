#pragma once

#include <sys/types.h>

#include <cstdint>

#include <string>

namespace Zandrel::Drive {

/// A `zandrel-service` of the driver's own. It ends with this object, or with the process that made it.
class ServiceProcess {
public:
    /// Returns once the service listens, with its clock at the given time until a driver moves it. Throws when it
    /// does not come up.
    ServiceProcess(const std::string& home, int64_t unixMilliseconds);
    ServiceProcess(const ServiceProcess&) = delete;
    ~ServiceProcess();

    const std::string& SettingsFile() const { return m_settingsFile; }
    /// The `SharedClock` that the service follows.
    static std::string ClockFile(const std::string& home);

private:
    pid_t m_process;
    std::string m_settingsFile;
};

} // namespace Zandrel::Drive
