#include "game/shop/BillingController.h"

namespace Zandrel {

void BillingController::Connect() {}

} // namespace Zandrel
