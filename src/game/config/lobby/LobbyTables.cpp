// The tables of this folder, made for the configuration.

#include "game/config/core/TableMaking.h"
#include "game/config/lobby/ConfigBookCover.h"
#include "game/config/lobby/ConfigBookTag.h"
#include "game/config/lobby/ConfigJump.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/config/lobby/ConfigNewUserGuild.h"
#include "game/config/lobby/ConfigPopUp.h"

namespace Zandrel {

// The body of Config::Add is in TableMaking.h, so code that sees only its declaration needs these
// instantiations to link. A new table class in this folder needs a line of its own here. The lines
// add no table by themselves, and their order has no effect: a table is made when Add is called.
template void Config::Add(Shared<ConfigBookTagList>&, std::string_view);
template void Config::Add(Shared<ConfigJumpList>&, std::string_view);
template void Config::Add(Shared<ConfigBookCoverList>&, std::string_view);
template void Config::Add(Shared<ConfigNewUserGuildList>&, std::string_view);
template void Config::Add(Shared<ConfigPopUpFunctionList>&, std::string_view);
template void Config::Add(Shared<ConfigPopUpSceneList>&, std::string_view);
template void Config::Add(Shared<ConfigLobbyMoudleCountryList>&, std::string_view);
template void Config::Add(Shared<ConfigLobbyMoudleList>&, std::string_view);

} // namespace Zandrel
