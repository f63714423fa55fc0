#include "game/shop/PayReOrderLogic.h"

namespace Zandrel {

void PayReOrderLogic::StartReOrder(Action<> done) {
    if (done) done();
}

} // namespace Zandrel
