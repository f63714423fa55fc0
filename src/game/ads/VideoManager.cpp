#include "game/ads/VideoManager.h"

namespace Zandrel {

void VideoManager::HideBannerAd() {}

} // namespace Zandrel
