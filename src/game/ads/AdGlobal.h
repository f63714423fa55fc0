#pragma once

#include "engine/core/Core.h"

namespace Zandrel {

/// The day's progress of the global ad state.
struct AdGlobalProgress {
    int bo = 0; ///< option videos bought today
    int fa = 0;
    int fat = 0;
    FIELDS(AdGlobalProgress, bo, fa, fat)

    void Clear() { bo = fa = fat = 0; }
};

/// Once triggered, story choices priced in diamonds can be bought with videos, up to a number a day.
struct AdGlobal {
    int ut = 0; ///< the day stamp: just past the last midnight at which the day's progress was cleared
    int ts = 0; ///< 1 once triggered
    std::optional<AdGlobalProgress> dp;
    FIELDS(AdGlobal, ut, ts, dp)
};

} // namespace Zandrel
