#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

enum class EAwardReasonType;
enum class EVideoResultType;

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
    /// Whether a video may double a reward that is given for this reason.
    bool HasDoubleReward(EAwardReasonType reason) const;
    void GetDoubleReward(Action<EVideoResultType> callback);
    /// An offer-wall rule exists for the player's country and layer.
    bool ShowTapjoy() const;
};

} // namespace Zandrel
