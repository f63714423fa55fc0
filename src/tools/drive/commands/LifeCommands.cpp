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

void Disk(Driver&, const Line& line) {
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
    {"disk", "ok | failing | full [PATH_PART]", "makes writes fail", Disk, false},
});

} // namespace
} // namespace Zandrel::Drive
