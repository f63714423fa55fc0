#include "game/ads/VideoManager.h"

namespace Zandrel {

void VideoManager::HideBannerAd() {}

void VideoManager::StartWatchForceAd(const std::string& source, Action<EVideoResultType> callback, int bookId,
                                     int chapterId, bool updateProgress, const std::string& secondParameter) {
    callback(EVideoResultType::LoadFail);
}

void VideoManager::StartInterstitialAd(const std::string& source, Action<EVideoResultType> callback) {
    callback(EVideoResultType::LoadFail);
}

} // namespace Zandrel
