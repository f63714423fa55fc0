#include "game/ads/VideoManager.h"

#include "engine/scene/Delay.h"
#include "game/ads/EVideoResultType.h"

namespace Zandrel {

void VideoManager::HideBannerAd() {}

void VideoManager::StartWatchForceAd(const std::string& source, Action<EVideoResultType> callback, int bookId,
                                     int chapterId, bool updateProgress, const std::string& secondParameter) {
    callback(EVideoResultType::LoadFail);
}

void VideoManager::StartWatch(const std::string& source, Action<EVideoResultType> callback, int bookId, int chapterId,
                              bool updateProgress, const std::string& secondParameter) {
    // TODO(ads): the video itself. Until then none can be loaded, as the player learns a frame later.
    Delay::After(0, {callback.GetOwner(), [callback] { callback(EVideoResultType::LoadFail); }});
}

void VideoManager::StartInterstitialAd(const std::string& source, Action<EVideoResultType> callback) {
    callback(EVideoResultType::LoadFail);
}

} // namespace Zandrel
