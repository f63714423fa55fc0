#pragma once

#include "game/config/ads/ConfigAdFree.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// How the player is offered ad-free reading after an ad: the day's first ads bring a pop-up, the later ones the
/// entrance on the reading screen.
class AdFreeDataLogic : public Object {
public:
    /// From the user information: the service's count of today's reading ads, and the player's row.
    void Init(int dailyWatchBookAdCount, const Shared<ConfigAdFreeDic>& configProvider);
    /// The remove-ads product or VIP.
    bool HasAdFree() const;
    /// What to show after this ad; counts it.
    EAdFreeWindowType GetAdFreePrivilegeShowType();
    /// The pop-up just shown was the day's last.
    bool CheckFloatingByCloseAdFreeAfter() const;
    int GetFloatingShowSecond() const { return mFloatingShowSecond; }
    EAdFreeWindowType GetWindowType() const { return mWindowType; }
    int GetPopupPrivilegeCount() const { return mPopupPrivilegeCount; }

    int mDailyWatchBookAdCount = 0;
    int mPopupPrivilegeCount = 0;
    int mFloatingShowSecond = 0;
    EAdFreeWindowType mWindowType = EAdFreeWindowType::UNDEFINED;
};

} // namespace Zandrel
