/*
 * Offers the ad removal as an activity: the row shows while both the general activity rules and
 * the user's data allow it, and a tap opens the offer window through the loading window.
 */
#include "game/activities/RemoveAdLogic.h"

#include "game/ads/adfree/UIActivityRemoveAdWindow.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/ui/UI.h"
#include "game/ui/waiting/UIWaitforLoadingWindow.h"

namespace Zandrel {

bool RemoveAdLogic::HaveRedPoint() {
    return ISavedPrefs::GetBool(ISavedPrefs::FirstRemoveAd, true, true);
}

bool RemoveAdLogic::IsShow() {
    return SystemActivityLogic::IsShow() && UserData().IsShowRemoveAd();
}

void RemoveAdLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    // Clears the red point before the UI is checked, so the tap counts even when no window can
    // open.
    ISavedPrefs::SetBool(ISavedPrefs::FirstRemoveAd, false, true);
    TATools::SetPopupWindowSource(GiftSource::BannerOffer);
    const auto ui = UI::Get();
    if (!ui) return;
    ui->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UIActivityRemoveAdWindow>([] {
        // Asks for the UI again, because it may be gone by the time this callback runs.
        if (UI::Get())
            UI::Get()->GetWindow<UIActivityRemoveAdWindow>()->ShowWindow(ENormalAdFreeOpenType::NormalBanner,
                                                                         EVipAdFreeOpenType::None);
    });
}

} // namespace Zandrel
