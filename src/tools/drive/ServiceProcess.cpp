/*
 * Starts the service as a child process and holds the constructor back until that child is up. The
 * sign of being up is the settings file, which the constructor deletes before the fork and then
 * polls for. The child writes its output to a log in the same home, which a failed start adds to
 * its message. The destructor asks the child to end and waits until it has.
 */
#include "tools/drive/ServiceProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "standin/SharedClock.h"
#include "tools/drive/Script.h"

namespace Zandrel::Drive {
namespace {

constexpr int PollMicroseconds = 2000;
constexpr int MostPolls = 30'000;

[[noreturn]] void BecomeService(const std::string& home, const std::string& logFile) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    const std::string program = Files::Join(Paths::Program(), "zandrel-service");
    const std::string clockFile = ServiceProcess::ClockFile(home);
    execl(program.c_str(), program.c_str(), "--home", home.c_str(), "--port", "0", "--device-clock", clockFile.c_str(),
          nullptr);
    // The standard error is the log by now, so this reason reaches the text of the parent's
    // `Failure`.
    perror(program.c_str());
    _exit(1);
}

} // namespace

ServiceProcess::ServiceProcess(const std::string& home, int64_t unixMilliseconds)
    : m_settingsFile(Files::Join(home, "settings.json")) {
    const std::string logFile = Files::Join(home, "service.log");
    unlink(m_settingsFile.c_str());
    unlink(ClockFile(home).c_str());
    SharedClock(ClockFile(home)).Set(unixMilliseconds);
    m_process = fork();
    if (m_process < 0) throw Failure("the service's process cannot be made");
    if (m_process == 0) BecomeService(home, logFile);
    // 30,000 polls with 2 ms between them wait at least 60 seconds; a child that ends sooner makes
    // `waitpid` return its id, which cuts the wait short.
    for (int polls = 0; access(m_settingsFile.c_str(), R_OK) != 0; ++polls, usleep(PollMicroseconds))
        if (polls == MostPolls || waitpid(m_process, nullptr, WNOHANG) != 0)
            throw Failure("the service did not come up: " + Files::TryRead(logFile).value_or(""));
}

std::string ServiceProcess::ClockFile(const std::string& home) {
    return Files::Join(home, "driver-clock");
}

ServiceProcess::~ServiceProcess() {
    kill(m_process, SIGTERM);
    waitpid(m_process, nullptr, 0);
}

} // namespace Zandrel::Drive
