#include "game/ads/AdFreeDataLogic.h"

namespace Zandrel {

void AdFreeDataLogic::Init(int dailyWatchBookAd, const Shared<ConfigAdFreeDic>& table) {}

} // namespace Zandrel
