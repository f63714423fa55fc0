#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The ad shop with its cool-downs.
// TODO(ads): idle.
class AdLogic : public SystemActivityLogic {
public:
    void HideForceAdBanner();
    void AddGlobalWatchTime();
    void SetIsNewAdType(bool isNew);
    void InitAdGlobal(const std::string& json);
    void InitAdShop();
    void ResetLobbyIcon();
    /// Whether a priced option may be paid by watching videos now.
    bool ShowGlobalOptionAd() const;
    /// How many videos pay for an option of that price, by the world parameter "ad_cost_layer".
    int GetGloalOptionAdNum(int diamondCost) const;
    /// Plays them all; `callback` hears true only when every one was watched.
    void WatchGlobalOptionAd(int diamondCost, Action<bool> callback);
};

} // namespace Zandrel
