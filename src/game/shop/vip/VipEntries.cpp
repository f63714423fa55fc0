// The activity centre's entries of the VIP trial and of the daily VIP diamonds.

#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/VipExperienceLogic.h"
#include "game/shop/VipRewardLogic.h"
#include "game/shop/vip/UIVipExperienceWindow.h"
#include "game/shop/vip/UIVipPassRewardWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {

bool VipExperienceLogic::HaveRedPoint() {
    // Constant, because IsShow already limits the entry to players who can take the trial.
    return true;
}

bool VipExperienceLogic::IsShow() {
    return SystemActivityLogic::IsShow() && UserData().IsCanGetExperienceVip();
}

void VipExperienceLogic::OnClickItem(const Ref<UIActivityItem>&) {
    // No hide action is passed, so nothing further follows when the window closes.
    UI::Get()->GetWindow<UIVipExperienceWindow>()->ShowWindow();
}

bool VipRewardLogic::HaveRedPoint() {
    return true;
}

bool VipRewardLogic::IsShow() {
    // Both conditions must hold: the general activity rule and an award that the player can claim
    // now.
    return SystemActivityLogic::IsShow() && UserData().IsCanGetVipAward();
}

void VipRewardLogic::OnClickItem(const Ref<UIActivityItem>&) {
    UI::Get()->GetWindow<UIVipPassRewardWindow>()->ShowWindow();
}

} // namespace Zandrel
