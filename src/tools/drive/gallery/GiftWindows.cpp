/*
 * Brings up the gift and package windows for the gallery, each over a made-up offer or a fixed
 * config row. The limit gift, the ice-break gift and the ladder go through RunGiftOffers, which
 * switches the player's gift model and feeds the gift logic, and PutGiftOffersAway undoes this
 * after the picture. The other windows are opened directly, on a country and layer set for them or
 * on a row's id.
 */
#include "game/config/Config.h"
#include "game/config/shop/ConfigGift.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/UIGiftLogic.h"
#include "game/shop/gifts/UIGiftWindow.h"
#include "game/shop/gifts/UIIceGiftDetailWindow.h"
#include "game/shop/gifts/UIInfullPackageWindow.h"
#include "game/shop/gifts/UILimitlGiftDetailWindow.h"
#include "game/shop/gifts/UINewBreakIceWindow.h"
#include "game/shop/gifts/UINewBrokeUpWindow.h"
#include "game/shop/gifts/UINewGiftDetailWindow.h"
#include "game/ui/UI.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

constexpr int Hour = 3600;

/// The player's gift model before the first of these pictures changed it.
std::optional<int> s_foundModel;

} // namespace

UIGiftLogic& RunGiftOffers(bool limit, bool ice, int newerStage) {
    // Kept on the first call only. A later call, even after a picture that failed before its
    // clean-up, would otherwise take the gallery's own model for the player's.
    if (!s_foundModel) s_foundModel = UserData().m_iLimitGiftModel;
    UserData().m_iLimitGiftModel = UIGiftLogic::NewGiftModel;
    LogicMgr::Get()->RenewGiftLogic();
    // Fetched after the renewal, so that the offers below go into the logic that the windows will
    // use.
    UIGiftLogic& gifts = *LogicMgr::Get()->m_GiftLogic;
    const int now = UtilTime::GetServerTime();
    // Seven texts in a fixed order: the gift ids, the limit gift's state and end, the ice-break
    // gift's state and end, the ladder's step, and an empty one. An offer that is off has "0" for
    // both state and end. So (true, false, 0) gives "4", now + 86399, "0", "0", "0".
    gifts.ParseGiftInfo(
        Json::Write(List<std::string>{"1601,1602,1603|24|1701,1702|24,24|1801,1802,1803|1604,1605", limit ? "4" : "0",
                                      limit ? Concat(now + 24 * Hour - 1) : "0", ice ? "1" : "0",
                                      ice ? Concat(now + 18 * Hour) : "0", Concat(newerStage), ""}));
    return gifts;
}

// Left running, the offers' countdown would stand in the lobby of every later picture.
void PutGiftOffersAway(Driver&) {
    // Clears the offers while the gallery's model still holds, and makes sure that s_foundModel
    // has a value to read below. The logic is renewed once more after the model is back, so that
    // it does not stay on the gallery's.
    RunGiftOffers(false, false, 0);
    UserData().m_iLimitGiftModel = *s_foundModel;
    LogicMgr::Get()->RenewGiftLogic();
}

namespace {

void ShowLimitAlone(Driver&) {
    RunGiftOffers(true, false, 0).ShowLimitGiftWindow(EGiftSourceType::Pop_Up, {}, {}, "");
}

// Opened by the same call as the ice-break gift alone, but with the limit gift running too the
// gallery waits for UINewGiftDetailWindow, not UIIceGiftDetailWindow.
void ShowLimitWithIceBreak(Driver&) {
    RunGiftOffers(true, true, 0).ShowIceBreakWindow(EGiftSourceType::Book_Not_Enough, {}, {}, "");
}

void ShowIceBreak(Driver&) {
    RunGiftOffers(false, true, 0).ShowIceBreakWindow(EGiftSourceType::Shop, {}, {}, "");
}

void ShowNewer(Driver&) {
    RunGiftOffers(false, false, 1).ShowNewGiftWindow(EGiftSourceType::Banner, {}, {}, "");
}

/// A player of the layer "A1" in the US, as the break-ice row asks.
void ShowBreakIce(Driver&) {
    // Needs no clean-up of its own: the gallery puts country and layer back before each picture.
    UserData().m_RegCountry = "US";
    UserData().m_UserLayer = "A1";
    UI::Get()->GetWindow<UINewBreakIceWindow>()->ShowWindow({});
}

void ShowBrokeUp(Driver&) {
    UserData().m_RegCountry = "US";
    UserData().m_UserLayer = "A1";
    UI::Get()->GetWindow<UINewBrokeUpWindow>()->ShowWindow({}, {});
}

/// The 60-diamond top-up, whose row names no pictures of its own.
void ShowInfullPackage(Driver&) {
    constexpr int SixtyDiamonds = 202;
    UI::Get()->GetWindow<UIInfullPackageWindow>()->ShowWindow(SixtyDiamonds, {});
}

/// The bookworm's gift as a notification names it: no countdown, the daily period.
void ShowPlainGift(Driver&) {
    constexpr int Bookworm = 301;
    UserData().m_iGiftResetType = 1;
    const auto window = UI::Get()->GetWindow<UIGiftWindow>();
    window->SetGift(Config::Get()->gift_config->GetGiftConfigById(Bookworm), 0, EGiftSourceType::Message_Notification);
    window->Show();
}

// The first four change the gift model, which the gallery's own reset of the player leaves alone,
// hence their last step.
const bool s_registeredGiftWindows = GalleryEntry::Register({
    {"UINewGiftDetailWindow", ShowLimitAlone, 2, PutGiftOffersAway},
    {"UINewGiftDetailWindow-several", ShowLimitWithIceBreak, 2, PutGiftOffersAway},
    {"UIIceGiftDetailWindow", ShowIceBreak, 2, PutGiftOffersAway},
    {"UILimitlGiftDetailWindow", ShowNewer, 2, PutGiftOffersAway},
    {"UINewBreakIceWindow", ShowBreakIce, 2},
    {"UINewBrokeUpWindow", ShowBrokeUp, 2},
    {"UIInfullPackageWindow", ShowInfullPackage, 2},
    {"UIGiftWindow", ShowPlainGift, 2},
});

} // namespace
} // namespace Zandrel::Drive
