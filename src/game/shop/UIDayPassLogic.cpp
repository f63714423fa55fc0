#include "game/shop/UIDayPassLogic.h"

#include "game/config/Config.h"
#include "game/config/shop/ConfigGift.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/playerdata/props/DataDirectDayPass.h"
#include "game/playerdata/props/EPropId.h"

namespace Zandrel {
namespace {

enum EUniversalReset { Daily = 1, Weekly = 2 };
/// Gift rows of this type are golden passes sold one at a time.
constexpr int SingleUniversalPass = 9;
constexpr int WeekSeconds = 7 * UtilTime::DAY_SECOND;

} // namespace

bool UIDayPassLogic::HasUniversalDayPass() const {
    return PropData().HasProp(int(EPropId::UniversalDayPass));
}

bool UIDayPassLogic::HasNormalDayPass() const {
    return PropData().HasProp(int(EPropId::DayPass));
}

bool UIDayPassLogic::IsUDayPassBuyable(int giftId) const {
    const int last = UserData().GetBuyGiftTme(giftId);
    switch (UserData().m_iUniversalResetType) {
        case Weekly: return UtilTime::GetFirstDayOfWeek() >= last;
        case Daily: return UtilTime::GetDayZeroHourSecond() >= last;
        default: return false;
    }
}

bool UIDayPassLogic::HasBuyableSingleUDayPass() const {
    return Config::Get()->gift_config->values().Any([&](const Shared<ConfigGift>& row) {
        return row->type == SingleUniversalPass && IsUDayPassBuyable(row->giftId);
    });
}

bool UIDayPassLogic::IsShowMasterDayPass() const {
    return HasUniversalDayPass() || HasBuyableSingleUDayPass();
}

bool UIDayPassLogic::IsUniversalDayPassEnable() const {
    return UserData().m_iUniversalResetType > 0;
}

int UIDayPassLogic::GetUniversalDayPassBuyableTime() const {
    switch (UserData().m_iUniversalResetType) {
        case Weekly: return UtilTime::GetFirstDayOfWeek() + WeekSeconds;
        case Daily: return UtilTime::GetDayZeroHourSecond() + UtilTime::DAY_SECOND;
        default: return 0;
    }
}

void UIDayPassLogic::RemoveDirectDayPass(int bigBookId) {
    UserData().m_listDierectDayPass.RemoveIf([&](const auto& offer) { return offer->m_iBigBookId == bigBookId; });
}

void UIDayPassLogic::AddDayPass(int bigBookId, int expireTime) {
    m_directDayPasses.Set(bigBookId, expireTime);
}

} // namespace Zandrel
