#include "game/ads/GoogleAdMobController.h"

namespace Zandrel {

void GoogleAdMobController::DelayHandleVaroAds() {}

} // namespace Zandrel
