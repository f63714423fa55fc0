#include "game/activities/FreeBookLogic.h"

namespace Zandrel {

bool FreeBookLogic::IsFreeBook(int bookId) const {
    return false;
}

} // namespace Zandrel
