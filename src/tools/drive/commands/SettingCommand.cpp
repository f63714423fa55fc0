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

const bool s_registered = Command::Register({
    {"setting", "KEY \"TEXT\" [user]", "writes the game's setting, or with user the signed-in player's", Setting},
});

} // namespace
} // namespace Zandrel::Drive
