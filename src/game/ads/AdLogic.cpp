#include "game/ads/AdLogic.h"

#include "engine/scene/Delay.h"
#include "game/config/WorldParam.h"
#include "game/kernel/util/UtilString.h"

namespace Zandrel {

void AdLogic::HideForceAdBanner() {}

void AdLogic::AddGlobalWatchTime() {}

void AdLogic::SetIsNewAdType(bool isNew) {}

void AdLogic::InitAdGlobal(const std::string& json) {}

void AdLogic::InitAdShop() {}

void AdLogic::ResetLobbyIcon() {}

bool AdLogic::ShowGlobalOptionAd() const {
    // TODO(ads): the ad-choice state and today's count against "ad_choice_max".
    return false;
}

int AdLogic::GetGloalOptionAdNum(int diamondCost) const {
    for (const List<int>& layer : UtilString::SplitStrToIntArr2(WorldParam("ad_cost_layer", std::string("20,1|30,2"))))
        if (layer.Count() >= 2 && layer[0] >= diamondCost) return layer[1];
    return 1;
}

void AdLogic::WatchGlobalOptionAd(int diamondCost, Action<bool> callback) {
    // TODO(ads): the ad-loading window and the videos. None can be loaded yet, as the player learns a frame later.
    Delay::After(0, {callback.GetOwner(), [callback] { callback(false); }});
}

} // namespace Zandrel
