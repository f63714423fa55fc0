#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The model of the home page.
// TODO(lobby): idle.
class NewLobbyLogic : public Object {
public:
    void UpdateTopBanner(int bookId);
    int m_forceRefreshLobby = 0;
};

} // namespace Zandrel
