#pragma once

#include "engine/core/Core.h"

namespace Zandrel::Service {

/// A video that the player announced. The ad network's reward notice finishes it, and a claim of a reward for its
/// source uses it up.
struct AdWatch {
    std::string source;
    int bookId = 0;
    int chapterId = 0;
    int times = 0;      ///< when it was announced
    int finishedAt = 0; ///< from when it counts as watched; 0 while it does not
    bool claimed = false;
    FIELDS(AdWatch, source, bookId, chapterId, times, finishedAt, claimed)
};

} // namespace Zandrel::Service
