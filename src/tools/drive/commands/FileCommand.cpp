#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "tools/drive/Command.h"

namespace Zandrel::Drive {
namespace {

/// Whether the name fits the pattern, in which "*" stands for any run of characters but "/".
bool Fits(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*') {
        for (std::size_t skip = 0; skip <= name.size(); ++skip) {
            if (Fits(name.substr(skip), pattern.substr(1))) return true;
            if (skip < name.size() && name[skip] == '/') break;
        }
        return false;
    }
    return !name.empty() && name.front() == pattern.front() && Fits(name.substr(1), pattern.substr(1));
}

/// The files of the app's data that fit, as paths, and those of the tester's logs beside it in the home, as
/// "Log/..." and "CheckLog/...".
List<std::string> FilesFitting(std::string_view pattern) {
    List<std::string> found;
    const std::string root = Paths::Data();
    if (Files::IsFolder(root))
        for (const std::string& name : Files::ListFilesRecursively(root))
            if (Fits(name, pattern)) found.push_back(Files::Join(root, name));
    for (const std::string_view logs : {"Log", "CheckLog"}) {
        const std::string folder = Files::Join(Paths::Home(), logs);
        if (!Files::IsFolder(folder)) continue;
        for (const std::string& name : Files::ListFilesRecursively(folder))
            if (const std::string shown = Concat(logs, '/', name); Fits(shown, pattern))
                found.push_back(Files::Join(folder, name));
    }
    return found;
}

/// Seconds of game time that "file appears" waits unless told: frames run fast while a program beside the driver,
/// as a walk does, gets round to writing the file, so this lies far above the few seconds it takes.
constexpr float AppearancePatience = 600;

void File(Driver& driver, const Line& line) {
    const std::string& verb = line.Word(0);
    const std::string& pattern = line.Word(1);
    if (verb == "appears") {
        return driver.RunUntil([&] { return !FilesFitting(pattern).empty(); }, Format("a file that fits {}", pattern),
                               line.Count() > 2 ? line.Number(2) : AppearancePatience);
    }
    const List<std::string> found = FilesFitting(pattern);
    if (verb == "exists") {
        if (found.empty()) throw Failure(Format("no file of the app's data fits {}", pattern));
    } else if (verb == "no") {
        if (!found.empty()) throw Failure(Format("{} is there", found.front()));
    } else if (verb == "write") {
        if (found.empty()) throw Failure(Format("no file of the app's data fits {}", pattern));
        for (const std::string& path : found) Files::Write(path, line.Word(2));
    } else if (verb == "remove") {
        Files::Flush();
        for (const std::string& path : found) Files::Delete(path);
    } else if (verb == "holds" || verb == "lacks") {
        if (found.empty()) throw Failure(Format("no file of the app's data fits {}", pattern));
        Files::Flush();
        for (const std::string& path : found)
            if (Strings::Contains(Files::Read(path), line.Word(2)) != (verb == "holds"))
                throw Failure(Format("{} {} \"{}\"", path, verb == "holds" ? "lacks" : "holds", line.Word(2)));
    } else {
        throw Failure("a file exists, is not there, appears, is written, is removed, holds or lacks a text");
    }
}

const bool s_registeredFileCommand = Command::Register({
    {"file", "exists | no | remove PATTERN | appears PATTERN [SECONDS] | write | holds | lacks PATTERN \"TEXT\"",
     "checks for files of the app's data, overwrites or removes them, or checks that each holds a text or not; "
     "appears runs frames until one fits, as one that another program writes into the home's Log folder; * in a "
     "pattern stands for any name",
     File, false},
});

} // namespace
} // namespace Zandrel::Drive
