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
    /// Spins the reading wheel to the prize that the service has drawn, and calls back when it stops.
    // TODO(events): UIBookWheelWindow, whose PrizesBack(prizesNum) ends in `done`; until it exists `done` runs at once.
    void SpinToPrize(int prizes, Action<> done);
};

} // namespace Zandrel
