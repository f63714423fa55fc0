#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "tools/drive/Command.h"

namespace Zandrel::Drive {
namespace {

void Pause(Driver& driver, const Line& line) {
    const float seconds = line.Number(0);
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
        if (bytes.empty()) continue;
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
    Json settings = Json::Parse(Files::Read(file));
    settings.Set(line.Word(0), line.WordOr(1));
    Files::Write(file, settings.Dump({.indented = true}) + "\n");
}

void Disk(Driver&, const Line& line) {
    if (line.Word(0) == "damage") return Damage(line.Word(1));
    const Dict<std::string, Files::EFault> faults{
        {"ok", Files::EFault::None}, {"failing", Files::EFault::WriteFails}, {"full", Files::EFault::DiskFull}};
    if (!faults.Contains(line.Word(0))) throw Failure("a disk is ok, failing or full");
    Files::InjectFault(faults[line.Word(0)], line.WordOr(1, Paths::Data()));
}

const bool s_registered = Command::Register({
    {"restart", "", "ends the client cleanly; the next line gets a new process on the same home",
     [](Driver& driver, const Line&) { driver.EndLife(Ending::EKind::Restart); }, false},
    {"kill", "", "the same, by SIGKILL", [](Driver& driver, const Line&) { driver.EndLife(Ending::EKind::Kill); },
     false},
    {"wipe", "", "deletes the app's data, as reinstalling does; for right after restart",
     [](Driver&, const Line&) { Paths::WipeData(); }, false},
    {"pause", "SECONDS", "spends that long in the background", Pause},
    {"disk", "ok | failing | full [PATH_PART] | damage PATH_PART",
     "makes writes fail, or changes one bit of each file of the app whose path holds that", Disk, false},
    {"setting", "NAME [VALUE]", "changes a setting of the client from its next start; no value empties it", Setting,
     false},
});

} // namespace
} // namespace Zandrel::Drive
