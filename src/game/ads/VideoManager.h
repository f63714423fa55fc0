#pragma once

#include "game/ads/EVideoResultType.h"
#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// The one entry for video ads and banners.
// TODO(ads): idle.
class VideoManager : public SingletonObject<VideoManager> {
public:
    void HideBannerAd();

    void StartWatchForceAd(const std::string& source, Action<EVideoResultType> callback, int bookId, int chapterId,
                           bool updateProgress, const std::string& secondParameter);
    /// A rewarded video that the player chose to watch.
    void StartWatch(const std::string& source, Action<EVideoResultType> callback, int bookId, int chapterId,
                    bool updateProgress, const std::string& secondParameter);
    void StartInterstitialAd(const std::string& source, Action<EVideoResultType> callback);
};

} // namespace Zandrel
