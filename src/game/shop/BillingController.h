#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// The client of the phone's store.
// TODO(shop): idle.
class BillingController : public PersistentSingleton<BillingController> {
public:
    void Connect();
};

} // namespace Zandrel
