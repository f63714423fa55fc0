#include "game/events/puzzle/CollectPuzzleLogic.h"

#include "game/events/puzzle/DataCollectPuzzles.h"

namespace Zandrel {

void CollectPuzzleLogic::AddDropPuzzles(int puzzleId) {
    if (puzzleId < 1 || !IsValid() || !m_dataCollectPuzzle) return;
    m_dataCollectPuzzle->AddOwnedPuzzleNum(puzzleId, 1);
}

} // namespace Zandrel
