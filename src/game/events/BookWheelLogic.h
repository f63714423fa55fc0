#pragma once

#include "game/activities/ActivityLogic.h"
#include "game/net/records/events/LuckRecords.h"

namespace Zandrel {

/// The wheel that is spun for reading.
// TODO(events): idle.
class BookWheelLogic : public CustomActivityLogic {
public:
    /// What the service has drawn.
    int prizesNum = 0;
    int _pt = 0;
    std::string prizesAwardStr;
    void RegisterBooks(const List<BookWheelData>& wheels);
    /// The books of the reading wheel, for its book window. TODO(events): filled by `RegisterBooks`.
    List<BookWheelData> activityWheelList;
    /// Spins the reading wheel to the prize that the service has drawn, and calls back when it stops.
    // TODO(events): UIBookWheelWindow, whose PrizesBack(prizesNum) ends in `done`; until it exists `done` runs at once.
    void SpinToPrize(int prizes, Action<> done);
};

} // namespace Zandrel
