#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The ad rules of the player's segment, and the newer ad shops.
// TODO(ads): idle.
class UserLogic : public SystemActivityLogic {
public:
    /// Counts a tap towards the next advert within a chapter.
    void UpdateChapterForceAd();
    /// Moves the player into another user layer.
    void SetUserType(const std::string& layer);
    bool HasChapterStartAd(int chapterId) const;
    void SetReadChapterToday();
    /// With -1, at the configured time.
    void SetChapterBannerAd(int startTime);
    void ClearChapterBannerAd();
    void ResetChapterForceAd();
    void AddNewShopAdCount();
    int GetChapterEndAdRewardCount() const;
};

} // namespace Zandrel
