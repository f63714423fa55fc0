#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/playerdata/ISavedPrefs.h"
#include "tools/drive/Command.h"

namespace Zandrel::Drive {
namespace {

/// Writes a setting as the game would, for instance to stand for one that was damaged.
void Setting(Driver&, const Line& line) {
    const bool isUser = line.Count() > 2 && line.Word(2) == "user";
    if (line.Count() > 2 && !isUser) throw Failure("a setting is the game's, or the user's");
    ISavedPrefs::SetString(line.Word(0), line.Word(1), isUser);
}

/// Checks that the game knows the setting, and that neither its files nor the logs and the phone's hold it in clear.
void Sealed(Driver&, const Line& line) {
    const std::string value = ISavedPrefs::GetString(line.Word(0), false);
    if (value.empty()) throw Failure(Format("the setting {} has no value", line.Word(0)));
    for (const std::string& name : Files::ListFilesRecursively(Paths::Home()))
        if (Strings::Contains(Files::Read(Files::Join(Paths::Home(), name)), value))
            throw Failure(Format("{} holds the setting {} in clear", name, line.Word(0)));
}

const bool s_registeredSettingCommand = Command::Register({
    {"pref", "KEY \"TEXT\" [user]", "writes the game's setting, or with user the signed-in player's", Setting},
    {"sealed", "KEY", "checks that the game's setting has a value that no file of the home holds in clear", Sealed},
});

} // namespace
} // namespace Zandrel::Drive
