/*
 * Commands for what befalls an app from outside: its process ends, its data is wiped or damaged,
 * it goes to the background, its disk fails or its settings change. Ending a life is left to the
 * Driver, and disk faults are injected into the Files layer. Settings are written to a file that
 * the client reads at its start, so that command takes effect with the next life.
 */
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "standin/ControlClient.h"
#include "tools/drive/Command.h"

namespace Zandrel::Drive {
namespace {

/// Seconds from the service's clock to the next time it reads "HH:MM[:SS]" in the zone, "UTC", "GMT±H" or "local",
/// the device's.
float SecondsUntil(Driver& driver, const Line& line) {
    const ControlClient::Result clock = ControlClient::Send(driver.GetOptions().home, {"clock"});
    const auto now = Engine::Numbers::ParseInt(Strings::Trim(clock.text));
    if (!clock.held || !now) throw Failure("there is no service clock to wait for");
    const List<std::string> parts = Strings::Split(line.Word(1), ":");
    std::optional<int> at = 0;
    // Builds seconds of the day step by step: "05:30" gives 5, then 330, then 19800, a missing
    // third part counting as 0. A part that is negative or no number empties the value and ends
    // the loop.
    for (int index = 0; index < 3 && at; ++index) {
        const auto part = index < parts.Count() ? Engine::Numbers::ParseInt(parts[index]) : std::optional<int>(0);
        at = part && *part >= 0 ? std::optional<int>(*at * 60 + *part) : std::nullopt;
    }
    const std::string zone = line.WordOr(2, "UTC");
    std::optional<int64_t> offset = 0;
    if (zone.starts_with("GMT") && zone.size() > 3) {
        // The plus is skipped but a minus stays with the number: "GMT+8" parses "8", "GMT-5"
        // parses "-5". A bare "GMT" is too short for this branch and keeps offset 0.
        if (const auto hours = Engine::Numbers::ParseInt(zone.substr(zone[3] == '+' ? 4 : 3)))
            offset = int64_t{*hours} * 3600;
        else
            offset = std::nullopt;
    } else if (zone == "local") {
        offset = Time::UtcOffsetSeconds(*now);
    } else if (zone != "UTC" && zone != "GMT") {
        offset = std::nullopt;
    }
    if (parts.Count() < 2 || !at || !offset) throw Failure("pause until HH:MM[:SS] [UTC | GMT+H | GMT-H | local]");
    constexpr int64_t Day = 86400;
    const int64_t local = int64_t{*now} + *offset;
    // Adding a day before the last remainder moves a time already past to tomorrow. If the clock
    // stands at 13600 seconds of the day, 05:00 (18000) is 4400 away and 03:00 (10800) is 83600
    // away. A time equal to the present one gives 0.
    int64_t wait = (int64_t{*at} - local % Day + Day) % Day;
    return float(wait);
}

void Pause(Driver& driver, const Line& line) {
    // The wait is worked out before the loop is paused, and the step at the end gives the client a
    // frame after its return.
    const float seconds = line.Word(0) == "until" ? SecondsUntil(driver, line) : line.Number(0);
    Loop::SetPaused(true);
    driver.SkipTime(seconds);
    Loop::SetPaused(false);
    driver.Step();
}

/// Flips a bit in the middle of each of the app's files whose path holds the text, as a failing flash chip would.
void Damage(const std::string& pathPart) {
    int damaged = 0;
    for (const std::string& path : Files::ListFilesRecursively(Paths::Data())) {
        if (!Strings::Contains(path, pathPart)) continue;
        const std::string file = Files::Join(Paths::Data(), path);
        std::string bytes = Files::Read(file);
        // An empty file has no byte to change and does not count as damaged.
        if (bytes.empty()) continue;
        // The size stays the same, so only a check of the content can notice. In a file of 5
        // bytes, byte 2 changes; damaging the same file again restores it.
        bytes[bytes.size() / 2] ^= 1;
        Files::Write(file, bytes);
        ++damaged;
    }
    if (damaged == 0) throw Failure(Format("the app has no file whose path holds \"{}\"", pathPart));
}

/// Changes a setting that the client reads when it starts, in the settings that the service wrote for it.
void Setting(Driver& driver, const Line& line) {
    const std::string& file = driver.GetOptions().settingsFile;
    if (file.empty()) throw Failure("there are no settings without a service");
    // The whole file is read and written back, so the other settings keep their values.
    Json settings = Json::Parse(Files::Read(file));
    settings.Set(line.Word(0), line.WordOr(1));
    Files::Write(file, settings.Dump({.indented = true}) + "\n");
}

void Disk(Driver&, const Line& line) {
    // Damage changes files at once, whereas the other words set how the Files layer behaves from
    // here on.
    if (line.Word(0) == "damage") return Damage(line.Word(1));
    const Dict<std::string, Files::EFault> faults{
        {"ok", Files::EFault::None}, {"failing", Files::EFault::WriteFails}, {"full", Files::EFault::DiskFull}};
    if (!faults.Contains(line.Word(0))) throw Failure("a disk is ok, failing or full");
    // Without a path part the fault is set for the whole data folder.
    Files::InjectFault(faults[line.Word(0)], line.WordOr(1, Paths::Data()));
}

// Restart and kill take the same way through EndLife and differ only in the kind of ending.
const bool s_registeredLifeCommands = Command::Register({
    {"restart", "", "ends the client cleanly; the next line gets a new process on the same home",
     [](Driver& driver, const Line&) { driver.EndLife(Ending::EKind::Restart); }, false},
    {"kill", "", "the same, by SIGKILL", [](Driver& driver, const Line&) { driver.EndLife(Ending::EKind::Kill); },
     false},
    {"wipe", "", "deletes the app's data, as reinstalling does; for right after restart",
     [](Driver&, const Line&) { Paths::WipeData(); }, false},
    {"pause", "SECONDS | until HH:MM[:SS] [UTC | GMT+H | GMT-H | local]",
     "spends that long in the background, or until the service's clock reads that time (local: in the device's zone)",
     Pause},
    {"disk", "ok | failing | full [PATH_PART] | damage PATH_PART",
     "makes writes fail, or changes one bit of each file of the app whose path holds that", Disk, false},
    {"setting", "NAME [VALUE]", "changes a setting of the client from its next start; no value empties it", Setting,
     false},
});

} // namespace
} // namespace Zandrel::Drive
