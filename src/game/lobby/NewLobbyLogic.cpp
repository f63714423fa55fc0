#include "game/lobby/NewLobbyLogic.h"

namespace Zandrel {

void NewLobbyLogic::UpdateTopBanner(int bookId) {}

void NewLobbyLogic::ParseNewLobbyInfo(const UserInfoResDef& res) {}

void NewLobbyLogic::SetRefreshLobbyTime(int time) {}

void NewLobbyLogic::UpdateLoadingBookCover(const Shared<AppLoadingCover>& cover) {}

bool NewLobbyLogic::SetAppLoadingCover() {
    return false;
}

} // namespace Zandrel
