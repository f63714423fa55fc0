#pragma once

#include <functional>

#include "game/net/transport/DicReqInfo.h"

namespace Zandrel {

/// For a request that moves value. When it ends on no code of the service's, its answer lost, cut or garbled on the way
/// back and so perhaps after the service acted, it goes once more as it went, under its first head and with its reply
/// callback, and the service answers the repeat with its first reply: what it granted or charged shows once. A code is
/// the service's own answer, which changed nothing, and sends nothing again. It repeats once, and only while
/// `stillOpen`, when given, holds; `then` hears every ending without success that does not repeat, and the repeat's
/// own.
void SendAgainWhenLost(const SentRequest& sent, int msgType, std::function<bool()> stillOpen = {},
                       FailureNotice then = {});

} // namespace Zandrel
