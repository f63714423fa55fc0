#include "tools/drive/Supervisor.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "app/Client.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "tools/drive/Command.h"
#include "tools/drive/ServiceProcess.h"

namespace Zandrel::Drive {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZANDREL_LEAK_CHECKED_EXIT 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZANDREL_LEAK_CHECKED_EXIT 1
#endif

/// Under the address sanitizer every client's exit ends in a leak check that stops all its threads from a thread of
/// its own, and that tracer has been seen to crash, rarely and only under heavy load. Such a failure after every line
/// of the script held is the one a script is run again for, once, in a fresh home; a second failure stands.
#ifdef ZANDREL_LEAK_CHECKED_EXIT
constexpr bool RetriesFailedExit = true;
#else
constexpr bool RetriesFailedExit = false;
#endif

/// How a life of the client ended for the supervisor.
struct LifeOutcome {
    Ending ending;
    /// The client reported the end of its lines, then its process failed on the way out.
    bool failedOnExit = false;
};

std::string MakeFreshHome() {
    std::string folder = std::filesystem::temp_directory_path() / "zandrel-drive-XXXXXX";
    if (!mkdtemp(folder.data())) throw Failure("a temporary folder cannot be made");
    return folder;
}

[[noreturn]] void BecomeClient(const List<Line>& script, const Options& options, Ending before, int reportTo) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Ending ending{Ending::EKind::Failed};
    Guarded([&] {
        Client::Configure({options.home, options.settingsFile});
        Options reporting = options;
        reporting.reportTo = reportTo;
        ending = Driver(reporting, before.clockLead).Run(script, before.nextLine);
    });
    std::cout.flush();
    const bool reported = write(reportTo, &ending, sizeof ending) == sizeof ending;
    if (ending.kind == Ending::EKind::Kill) raise(SIGKILL);
    std::exit(reported ? 0 : 1);
}

LifeOutcome RunOneLife(const List<Line>& script, const Options& options, Ending before) {
    int ends[2];
    const pid_t client = pipe(ends) == 0 ? fork() : -1;
    if (client < 0) throw Failure("the client's process cannot be made");
    if (client == 0) BecomeClient(script, options, before, ends[1]);

    close(ends[1]);
    Ending ending;
    const bool reported = read(ends[0], &ending, sizeof ending) == sizeof ending;
    close(ends[0]);
    int status = 0;
    waitpid(client, &status, 0);
    if (reported && (status == 0 || ending.kind == Ending::EKind::Kill)) return {ending};
    std::cerr << Format("the client crashed ({}) in the life that began at line {}\n",
                        WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "it gave an error status",
                        script[before.nextLine].number);
    return {{Ending::EKind::Failed}, reported && ending.kind != Ending::EKind::Failed && WIFEXITED(status)};
}

/// Tells whether every line held, and if not, whether the only fault was a process failing on its way out.
LifeOutcome RunLives(const List<Line>& script, Options options) {
    std::optional<ServiceProcess> service;
    if (Files::Exists(Files::Join(Paths::Program(), "zandrel-service")))
        options.settingsFile = service.emplace(options.home).SettingsFile();
    LifeOutcome life;
    while (life.ending.nextLine < script.Count() && life.ending.kind != Ending::EKind::Failed)
        life = RunOneLife(script, options, life.ending);
    return life;
}

} // namespace

bool RunScript(std::string_view text, Options options) {
    const List<Line> script = Line::ParseScript(text);
    for (const Line& line : script)
        if (!Command::Named(line.command))
            throw Failure(Format("line {}: there is no command \"{}\"", line.number, line.command));

    const bool isFresh = options.home.empty();
    for (int attempt = 0;; ++attempt) {
        Options run = options;
        run.home = isFresh ? MakeFreshHome() : std::filesystem::absolute(options.home).string();
        Files::CreateFolder(run.home);
        const LifeOutcome outcome = RunLives(script, run);
        const bool held = outcome.ending.kind != Ending::EKind::Failed;
        if (held && isFresh) Files::DeleteFolder(run.home);
        if (held || !(RetriesFailedExit && isFresh && outcome.failedOnExit && attempt == 0)) return held;
        std::cerr << Format(
            "every line held but the client failed on its way out (its home {} is kept); "
            "running the script once more\n",
            run.home);
    }
}

} // namespace Zandrel::Drive
