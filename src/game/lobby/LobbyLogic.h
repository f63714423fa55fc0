#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The state of the lobby's shell and its tabs.
// TODO(lobby): idle.
class LobbyLogic : public Object {
public:
    /// The player has read enough to be asked to keep the book.
    bool m_bIsShowCollectWindow = false;

    /// A free ticket has been asked for, and every countdown stands still until the reply.
    bool m_bSendRecoverWaiting = false;
};

} // namespace Zandrel
