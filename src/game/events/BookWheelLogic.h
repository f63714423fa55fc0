#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

struct BookWheelData;

/// The wheel that is spun for reading.
// TODO(events): idle.
class BookWheelLogic : public CustomActivityLogic {
public:
    /// What the service has drawn.
    int prizesNum = 0;
    int _pt = 0;
    std::string prizesAwardStr;
    void RegisterBooks(const List<BookWheelData>& wheels);
};

} // namespace Zandrel
