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
};

} // namespace Zandrel
