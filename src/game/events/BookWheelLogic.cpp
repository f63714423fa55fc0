/*
 * RegisterBooks keeps nothing, and SpinToPrize calls done before it returns.
 */
#include "game/events/BookWheelLogic.h"

namespace Zandrel {

void BookWheelLogic::RegisterBooks(const List<BookWheelData>& wheels) {}

void BookWheelLogic::SpinToPrize(int, Action<> done) {
    done();
}

} // namespace Zandrel
