#include "game/activities/EPopUpType.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/shop/GiftRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/exclusive/ExclusiveGiftLogic.h"
#include "game/shop/general/GeneralGiftLogic.h"
#include "game/shop/general/UIGeneralGiftDetailWindow.h"
#include "game/shop/life/LifeGiftLogic.h"
#include "game/shop/life/UILifeGiftWindow.h"
#include "game/ui/UI.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// The gift of offer row `id`, as the service would have pushed it this run.
void PushExclusive(int id) {
    ExclusiveGiftLogic& logic = *LogicMgr::Get()->m_ExclusiveGiftLogic;
    UserData().m_iEnableExclusiveGift = 1;
    UserData().m_sExclusiveResetTime = "0:0:0";
    logic.ParseInfo(Concat(R"({"gid":)", id, R"(,"ut":)", UtilTime::GetServerTime() + id, "}"));
    logic.InitResetTime();
}

void ShowExclusiveRewards(Driver&) {
    PushExclusive(1);
    LogicMgr::Get()->m_ExclusiveGiftLogic->ShowWindow(EGiftSourceType::Banner, {});
}

void ShowExclusiveOffers(Driver&) {
    PushExclusive(2);
    LogicMgr::Get()->m_ExclusiveGiftLogic->ShowWindow(EGiftSourceType::Banner, {});
}

/// Two boxes of gift 1 in a cycle of two days, the large one sold out.
void ShowLifeGift(Driver&) {
    DataCenterUser& user = UserData();
    user.m_iLifeGiftCycleEnable = 1;
    user.m_iLifeGiftCycleDays = 7;
    user.m_iLifeGiftStartTime = UtilTime::GetServerTime() - UtilTime::HOUR_SECOND;
    LogicMgr::Get()->m_LifeGiftLogic->ParseInfo(
        Concat(R"({"id":1,"ut":)", UtilTime::GetServerTime(), R"(,"buy":{"2":1},"f":{"1":30,"2":120}})"));
    UI::Get()->ShowWindow<UILifeGiftWindow>();
}

/// The player's general gifts in turn. A player who has none, as a new account's in the layer that no gift names or
/// a settled one, is made one of the United States in layer A1, with the service's midwinter parcel.
void ShowGeneralGift(Driver&) {
    GeneralGiftLogic& logic = *LogicMgr::Get()->m_GeneralGiftLogic;
    if (logic.GetAvalaibleGeneralGifts().empty()) {
        UserData().m_RegCountry = "US";
        UserData().m_UserLayer = "A1";
        constexpr int Hours = 5;
        logic.ParseGift({GeneralGift{.giftId = 4,
                                     .subId = 1,
                                     .limitTimes = 2,
                                     .expireTime = UtilTime::GetServerTime() + Hours * UtilTime::HOUR_SECOND}});
    }
    const auto gifts = logic.GetAvalaibleGeneralGifts();
    if (!gifts.empty()) UI::Get()->GetWindow<UIGeneralGiftDetailWindow>()->ShowWindow(gifts, EPopUpType::Activity, {});
}

const bool s_registeredOfferWindows = GalleryEntry::Register({
    {"UIExclusiveRewardsWindow", ShowExclusiveRewards, 2},
    {"UIExclusiveOfferWindow", ShowExclusiveOffers, 2},
    {"UILifeGiftWindow", ShowLifeGift, 2},
    {"UIGeneralGiftDetailWindow", ShowGeneralGift, 2},
});

} // namespace
} // namespace Zandrel::Drive
