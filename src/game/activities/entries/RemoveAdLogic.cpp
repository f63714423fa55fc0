#include "game/activities/RemoveAdLogic.h"

#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"

namespace Zandrel {

bool RemoveAdLogic::HaveRedPoint() {
    return ISavedPrefs::GetBool(ISavedPrefs::FirstRemoveAd, true, true);
}

bool RemoveAdLogic::IsShow() {
    // TODO(ads): shown once UIActivityRemoveAdWindow has landed; until then a tap would open nothing.
    constexpr bool offerWindowLanded = false;
    return offerWindowLanded && SystemActivityLogic::IsShow() && UserData().IsShowRemoveAd();
}

void RemoveAdLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    ISavedPrefs::SetBool(ISavedPrefs::FirstRemoveAd, false, true);
    TATools::SetPopupWindowSource(GiftSource::BannerOffer);
    // TODO(ads): UIActivityRemoveAdWindow through UIWaitforLoadingWindow, then its ShowWindow with NormalBanner and
    // None.
}

} // namespace Zandrel
