#include "game/events/BookWheelLogic.h"

namespace Zandrel {

void BookWheelLogic::RegisterBooks(const List<BookWheelData>& wheels) {}

} // namespace Zandrel
