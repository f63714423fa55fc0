/*
 * Checks a whole script before anything starts, then runs it as a chain of client processes beside
 * one service. Each client is forked for one life and sends back an `Ending` through a pipe: how
 * the life ended, the line to go on from and the clock to go on with. That record is the input of
 * the next life, so the script survives a client that is killed on purpose. The first clock comes
 * from the machine's, moved ahead where the day or the week would get in the way, and the service
 * starts with the same time.
 */
#include "tools/drive/Supervisor.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>

#include "app/Client.h"
#include "engine/core/Sanitizers.h"
#include "engine/gfx/Display.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "tools/drive/Command.h"
#include "tools/drive/ServiceProcess.h"

namespace Zandrel::Drive {
namespace {

/// The exit status of a client whose leak check could not be made because the checker itself failed. A leak found
/// is never reported by this status.
constexpr int LeakCheckFailed = 86;

/// In the pictures' folder where the run has one, so that a failed run's home, which is kept, stays beside its
/// pictures; else in the machine's temporary folder.
std::string MakeFreshHome(const std::string& pictures) {
    const std::filesystem::path parent =
        pictures.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(pictures);
    std::filesystem::create_directories(parent);
    // `mkdtemp` writes the folder's real name over the six X's in place, so the string must be
    // writable and its end must stay as it is.
    std::string folder = parent / "zandrel-drive-XXXXXX";
    if (!mkdtemp(folder.data())) throw Failure("a temporary folder cannot be made");
    return folder;
}

[[noreturn]] void BecomeClient(const List<Line>& script, const Options& options, Ending before, int reportTo) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Failed until the run hands back its own ending, so a run that is broken off reports a
    // failure.
    Ending ending{Ending::EKind::Failed};
    Guarded([&] {
        Client::Configure({options.home, options.settingsFile});
        if (options.window) Display::OpenWindow({"Zandrel Vask", 0, 0});
        Options reporting = options;
        reporting.reportTo = reportTo;
        ending = Driver(reporting, before.clockSeconds).Run(script, before.nextLine);
    });
    // SIGKILL leaves no chance to flush or report, so both come before it. A life that ends by a
    // kill also skips the leak check below.
    std::cout.flush();
    const bool reported = write(reportTo, &ending, sizeof ending) == sizeof ending;
    if (ending.kind == Ending::EKind::Kill) raise(SIGKILL);
    const bool leaked = Sanitizers::FindLeaksNow(LeakCheckFailed);
    std::exit(reported && !leaked ? 0 : 1);
}

// Runs the script from `before.nextLine` in a child and returns where that child stopped. An
// ending counts only with a clean exit status or an intended kill; a crash after the report still
// turns the life into a failed one.
Ending RunOneLife(const List<Line>& script, const Options& options, Ending before) {
    int ends[2];
    const pid_t client = pipe(ends) == 0 ? fork() : -1;
    if (client < 0) throw Failure("the client's process cannot be made");
    if (client == 0) BecomeClient(script, options, before, ends[1]);

    // The parent must give up its writing end: while it held one, a client that died without
    // reporting would leave the `read` below waiting for ever.
    close(ends[1]);
    Ending ending;
    const bool reported = read(ends[0], &ending, sizeof ending) == sizeof ending;
    close(ends[0]);
    int status = 0;
    waitpid(client, &status, 0);
    // A client killed on purpose has a status other than 0, so its reported kind has to vouch for
    // it.
    if (reported && (status == 0 || ending.kind == Ending::EKind::Kill)) return ending;
    if (reported && WIFEXITED(status) && WEXITSTATUS(status) == LeakCheckFailed) {
        std::cerr << Format(
            "the leak check of the life that began at line {} could not be made: the checker itself "
            "failed (its lines held)\n",
            script[before.nextLine].number);
        return ending;
    }
    std::cerr << Format("the client crashed ({}) in the life that began at line {}\n",
                        WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "it gave an error status",
                        script[before.nextLine].number);
    return {Ending::EKind::Failed};
}

/// Where a script's first life starts: one that takes the gallery's pictures at a fixed time of day, each other one
/// now.
int64_t StartingClock(const List<Line>& script, int64_t now) {
    const bool pictures = script.Any([](const Line& line) { return line.command == "gallery"; });
    const int64_t start = pictures ? PicturesStart(now) : now;
    // The lead is worked out from the pictures' time where there is one, so a Friday at ten
    // becomes the next Monday at ten.
    return start + StartingLead(start, Time::UtcOffsetSeconds(start));
}

bool RunLives(const List<Line>& script, Options options) {
    Ending ending;
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const int64_t lead = StartingClock(script, now) - now;
    ending.clockSeconds = static_cast<double>(now + lead);
    std::optional<ServiceProcess> service;
    // The service is used only where its program lies beside this one; otherwise the settings file
    // in the options stays as given. It outlives the single clients, so what it holds carries over
    // from life to life, and it ends when this function returns or throws.
    if (Files::Exists(Files::Join(Paths::Program(), "zandrel-service")))
        options.settingsFile = service.emplace(options.home, (now + lead) * 1000).SettingsFile();
    while (ending.nextLine < script.Count() && ending.kind != Ending::EKind::Failed)
        ending = RunOneLife(script, options, ending);
    return ending.kind != Ending::EKind::Failed;
}

} // namespace

// At 19:00 universal time and 22:00 local time, the local day has 2 hours left, so the start moves
// to 21:01 and 00:01. Now the universal day has 2:59 left, and the second pass moves it to 00:01
// universal time, 03:01 local. The lead is 5 hours and 1 minute, before the weekend is looked at.
int64_t StartingLead(int64_t unixSeconds, int utcOffsetSeconds) {
    constexpr int64_t DaySeconds = 24 * 3600;
    const auto secondsLeftInDay = [](int64_t time) {
        // The result runs from 1 to a full day: exactly at midnight the whole day is left. The
        // second remainder keeps it in that range for times before 1970 or a local time below
        // zero.
        return DaySeconds - (time % DaySeconds + DaySeconds) % DaySeconds;
    };
    int64_t start = unixSeconds;
    // Once past the second of two close midnights, the next of either is at least 18 hours away.
    for (int midnights = 0; midnights < 2; ++midnights) {
        const int64_t left = std::min(secondsLeftInDay(start), secondsLeftInDay(start + utcOffsetSeconds));
        if (left >= RoomBeforeMidnight) break;
        start += left + SecondsPastMidnight;
    }
    // The first of January 1970 was a Thursday.
    const int64_t daysPastMonday = ((start / DaySeconds + 3) % 7 + 7) % 7;
    constexpr int64_t Friday = 4;
    // Monday is 0, so a Friday moves by 3 days, a Saturday by 2 and a Sunday by 1. Whole days keep
    // the time of day, and with it the room won above.
    if (daysPastMonday >= Friday) start += (7 - daysPastMonday) * DaySeconds;
    return start - unixSeconds;
}

int64_t PicturesStart(int64_t unixSeconds) {
    constexpr int64_t DaySeconds = 24 * 3600;
    const int64_t today = unixSeconds - (unixSeconds % DaySeconds + DaySeconds) % DaySeconds + PicturesSecondOfDay;
    // At 09:00 this is 10:00 today, at 10:00:00 it is now, and a second later it is 10:00
    // tomorrow.
    return today >= unixSeconds ? today : today + DaySeconds;
}

bool RunScript(std::string_view text, Options options) {
    const List<Line> script = Line::ParseScript(text);
    // A bad line anywhere stops the script here, before a folder or a process is made.
    for (const Line& line : script) {
        const Command* command = Command::Named(line.command);
        if (!command) throw Failure(Format("line {}: there is no command \"{}\"", line.number, line.command));
        if (!command->check) continue;
        try {
            command->check(line);
        } catch (const Failure& failure) {
            throw Failure(Format("line {}: {}", line.number, failure.what()));
        }
    }

    const bool isFresh = options.home.empty();
    options.home = isFresh ? MakeFreshHome(options.pictures) : std::filesystem::absolute(options.home).string();
    Files::CreateFolder(options.home);
    const bool held = RunLives(script, options);
    // A home given by the caller is never deleted here, and a fresh one also stays when `RunLives`
    // throws.
    if (held && isFresh) Files::DeleteFolder(options.home);
    return held;
}

} // namespace Zandrel::Drive
