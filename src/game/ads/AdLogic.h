#pragma once

#include "game/activities/ActivityLogic.h"
#include "game/ads/AdGlobal.h"

namespace Zandrel {

enum class EVideoResultType;
struct AdShop;
struct ConfigAdShop;

/// The service's ad state that no table holds: the global ad state with its option videos, and the ad shop with its
/// cool-downs. It starts every rewarded and forced video of the ad features. Day counts restart at 00:00 UTC.
class AdLogic : public SystemActivityLogic {
public:
    void InitAdGlobal(const std::string& ad);
    /// Builds the working copies of the ad shop from the player's data.
    void InitAdShop();
    void SetIsNewAdType(bool type) { isNewAdType = isNewAdType || type; }
    bool GetIsNewAdType() const { return isNewAdType; }
    /// Without the ad shop the lobby has no icon for it.
    void ResetLobbyIcon();

    void TriggerGlobalAdState();
    bool GetGlobalAdState() const;
    /// Clears the day's progress at its first use on a new UTC day; true when it did.
    bool RefreshAdGlobal();

    /// Whether a priced option may be paid by watching videos now.
    bool ShowGlobalOptionAd();
    /// How many videos pay for an option of that price, by the world parameter "ad_cost_layer".
    int GetGloalOptionAdNum(int diamondCount) const;
    /// Plays the videos one after another in the waiting window; `callBack` hears `Success` once all are watched,
    /// and nothing for a run that the player gives up.
    void WatchGlobalOptionAd(int diamonCost, Action<EVideoResultType> callBack);
    void WatchOptionAd(int adNum);
    void WatchOptionAd();
    void WatchOptionAdCallBack(EVideoResultType result);
    void ContinueOptionAd(EVideoResultType result);
    /// The player gave up the run in the waiting window: nothing is paid.
    void CancelOptionAd();
    /// An option was bought with videos.
    void AddGlobalWatchTime();
    bool CanShowForceAdInReading();
    bool CanShowBannerAdInReading();
    void ShowForceAdInReading();
    void ShowForceBannerAdInReading();

    // One slot serves the forced reading ad, the new ad shop's videos and the doubling video.
    void WatchForceAdInReading(Action<EVideoResultType> callBack);
    void WatchNewShopAd(Action<EVideoResultType> callBack, const std::string& diamond);
    void WatchDoubleRewardAd(Action<EVideoResultType> callBack);
    void WatchGlobalForceAdCallBack(EVideoResultType result);

    void ShowForceAdBanner();
    void HideForceAdBanner();

    bool ShowReadingAdGiftIcon() const;
    /// There is no ad shop window: it opens nothing.
    void ShowAdShopWindow(const std::string& source) {}
    int GetAdShopCdTime(const Shared<ConfigAdShop>& config) const;
    bool CanWatchShopAd(int id) const;
    int GetAdShopRewardCount(const Shared<ConfigAdShop>& config) const;
    int GetCurDayWatchTimes(const Shared<ConfigAdShop>& config) const;
    int GetLeftCdTime(const Shared<ConfigAdShop>& config) const;
    int GetLastWatchTime(int id);
    int GetProgress(int id) const;
    Shared<AdShop> GetAdShop() const { return adShop; }
    Shared<ConfigAdShop> GetAdShopConfig(int id) const;
    bool NeedAdShopRefresh();
    bool ShowNewVideoLogic() const { return bool(adShop); }
    void WatchAd(int id, Action<EVideoResultType> watchCallBack);
    void WatchResultCallBack(EVideoResultType result);
    /// The service paid a video of the row.
    void AddWatchReward(int id, const std::string& reward);
    void GetReward(const std::string& reward);

    bool IsShow() override;
    /// The entry's row shows no button.
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    /// Clears the entry's red point for good.
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;

    Shared<AdShop> adShop;
    int curWatchAdId = 0;
    Action<EVideoResultType> watchCallBack;
    int lastWatchTime = 0;
    bool isNewAdType = false;
    std::optional<AdGlobal> adGlobal;
    int globalAdCount = 0;
    Action<EVideoResultType> globalAdCallBack;
    Action<EVideoResultType> globalForceAdCallBack;
};

} // namespace Zandrel
