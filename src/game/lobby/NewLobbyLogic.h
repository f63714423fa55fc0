#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct AppLoadingCover;
struct UserInfoResDef;

/// The model of the home page.
// TODO(lobby): idle.
class NewLobbyLogic : public Object {
public:
    void UpdateTopBanner(int bookId);
    int m_forceRefreshLobby = 0;
    void ParseNewLobbyInfo(const UserInfoResDef& res);
    void SetRefreshLobbyTime(int time);
    void UpdateLoadingBookCover(const Shared<AppLoadingCover>& cover);
    bool SetAppLoadingCover();
};

} // namespace Zandrel
