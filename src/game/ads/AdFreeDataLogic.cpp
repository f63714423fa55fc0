/*
 * Chooses the ad-free offer from a running count of the day's ads and the limit in the player's
 * row. CheckFloatingByCloseAdFreeAfter relies on the count that GetAdFreePrivilegeShowType has
 * just raised, so it belongs after that call.
 */
#include "game/ads/AdFreeDataLogic.h"

#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

namespace {

constexpr int RemoveAdsPayId = 550;

} // namespace

void AdFreeDataLogic::Init(int dailyWatchBookAdCount, const Shared<ConfigAdFreeDic>& configProvider) {
    mDailyWatchBookAdCount = dailyWatchBookAdCount;
    // Without a row the limit is 0, so a player without ad-free gets FLOATING from the first ad.
    const Shared<ConfigAdFree> row = configProvider ? configProvider->GetAdFreeConfig() : nullptr;
    mPopupPrivilegeCount = row ? row->triggerCount : 0;
    mFloatingShowSecond = row ? row->floatShowSecond : 0;
    mWindowType = row ? static_cast<EAdFreeWindowType>(row->popupType) : EAdFreeWindowType::UNDEFINED;
}

bool AdFreeDataLogic::HasAdFree() const {
    if (!DataCenter::Get() || !DataCenter::Get()->m_dataCenterUser) return false;
    return UserData().GetPayIdBuyCount({RemoveAdsPayId}) > 0 || UserData().IsVip();
}

EAdFreeWindowType AdFreeDataLogic::GetAdFreePrivilegeShowType() {
    // The type is chosen before the count goes up: with a limit of 3, counts 0 to 2 give the
    // pop-up and 3 gives FLOATING.
    const EAdFreeWindowType type = HasAdFree()                                     ? EAdFreeWindowType::UNDEFINED
                                   : mDailyWatchBookAdCount < mPopupPrivilegeCount ? mWindowType
                                                                                   : EAdFreeWindowType::FLOATING;
    ++mDailyWatchBookAdCount;
    return type;
}

bool AdFreeDataLogic::CheckFloatingByCloseAdFreeAfter() const {
    // With a limit of 3, the third pop-up leaves the count at 3 and this holds; the next ad makes
    // it 4.
    return !HasAdFree() && mDailyWatchBookAdCount == mPopupPrivilegeCount &&
           mWindowType != EAdFreeWindowType::UNDEFINED;
}

} // namespace Zandrel
