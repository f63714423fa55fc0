#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class ConfigAdFreeDic;

/// The rule for offering ad-free reading.
// TODO(ads): idle.
class AdFreeDataLogic : public Object {
public:
    void Init(int dailyWatchBookAd, const Shared<ConfigAdFreeDic>& table);
};

} // namespace Zandrel
