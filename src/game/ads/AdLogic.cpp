#include "game/ads/AdLogic.h"

namespace Zandrel {

void AdLogic::HideForceAdBanner() {}

void AdLogic::AddGlobalWatchTime() {}

} // namespace Zandrel
