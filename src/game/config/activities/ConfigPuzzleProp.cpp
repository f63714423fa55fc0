/*
 * Finds a puzzle's row by its `propId`, not its row id.
 */
#include "game/config/activities/ConfigPuzzleProp.h"

namespace Zandrel {

Shared<ConfigPuzzleProp> ConfigPuzzlePropList::GetPuzzleById(int id) const {
    return FindBy(&ConfigPuzzleProp::propId, id);
}

} // namespace Zandrel
