#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// The one entry for video ads and banners.
// TODO(ads): idle.
class VideoManager : public SingletonObject<VideoManager> {
public:
    void HideBannerAd();
};

} // namespace Zandrel
