#include "game/ads/GoogleAdMobController.h"

namespace Zandrel {

void GoogleAdMobController::DelayHandleVaroAds() {}

void GoogleAdMobController::AbMobAdsInit() {}

void GoogleAdMobController::ShowPrivacyContent() {}

} // namespace Zandrel
