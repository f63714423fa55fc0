#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

class DataCollectPuzzles;

/// The collect-a-puzzle event.
// TODO(events): the windows, the exchanges and their replies; the state is built and the drops are counted.
class CollectPuzzleLogic : public CustomActivityLogic {
public:
    /// A story choice dropped this piece (its prop id; 0 for none); counted while the event runs and its state is
    /// loaded.
    void AddDropPuzzles(int puzzleId);

    /// Missing until the info reply.
    Shared<DataCollectPuzzles> m_dataCollectPuzzle;
};

} // namespace Zandrel
