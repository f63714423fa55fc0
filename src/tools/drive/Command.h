#pragma once

#include "tools/drive/Driver.h"

namespace Zandrel::Drive {

/// What a script can say. Each file of commands registers its own, under a name of the file's (here KeyCommands.cpp),
/// as the optimised builds compile a few files in one unit:
///
///     const bool s_registeredKeyCommands = Command::Register({{"back", "", "presses the back key", Back}});
struct Command {
    static bool Register(std::initializer_list<Command> commands);
    /// Null when there is none.
    static const Command* Named(std::string_view name);
    /// A line for each command, by name.
    static std::string Help();

    const char* name;
    const char* arguments;
    const char* does;
    /// Throws `Failure` when the line does not hold.
    void (*run)(Driver& driver, const Line& line);
    /// The client starts with the first command that needs it, so the lines before can prepare its world.
    bool needsClient = true;
    /// Throws `Failure` for a line that could never mean what it says, before the script starts. Null when any will do.
    void (*check)(const Line& line) = nullptr;
};

} // namespace Zandrel::Drive
