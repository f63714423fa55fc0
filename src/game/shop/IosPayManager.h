#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The store bridge of an iOS host.
// TODO(shop): idle.
class IosPayManager {
public:
    static void InitIosPay(int userId);
    static void HandleMsg(const std::string& message);
};

} // namespace Zandrel
