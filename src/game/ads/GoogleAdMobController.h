#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// Drives the ad network.
// TODO(ads): idle.
class GoogleAdMobController : public PersistentSingleton<GoogleAdMobController> {
public:
    /// Back from another ad network: handles its result shortly.
    void DelayHandleVaroAds();
    void AbMobAdsInit();
    void ShowPrivacyContent();
};

} // namespace Zandrel
