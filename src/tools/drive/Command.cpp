/*
 * Keeps the table of drive commands by name, which other files fill through `Register`.
 */
#include "tools/drive/Command.h"

namespace Zandrel::Drive {
namespace {

// Built on first use, because `Register` runs while other files' globals are initialised, in an
// order that is not fixed between files.
Dict<std::string, Command>& Commands() {
    static Dict<std::string, Command> commands;
    return commands;
}

} // namespace

bool Command::Register(std::initializer_list<Command> commands) {
    for (const Command& command : commands) {
        if (Commands().Find(command.name) != nullptr)
            throw Error(Format("the drive command {} is defined twice", command.name));
        Commands().Add(command.name, command);
    }
    // The result only gives a namespace-scope constant something to be initialised with.
    return true;
}

const Command* Command::Named(std::string_view name) {
    return Commands().Find(name);
}

std::string Command::Help() {
    List<std::string> lines;
    for (const auto& [name, command] : Commands())
        lines.push_back(Format("  {} {}\n      {}", name, command.arguments, command.does));
    lines.Sort();
    return Strings::Join(lines, "\n");
}

} // namespace Zandrel::Drive
