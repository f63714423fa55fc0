/*
 * Shows the anniversary gift window in two states that differ only in the bonus diamonds. Both go
 * through ShowGift(), which seeds the activity, fills the window's own data and end time, and then
 * shows it.
 */
#include "game/activities/DataCenterActivity.h"
#include "game/activities/ECustomActivity.h"
#include "game/events/anniversarygift/UIActivityAnniversaryGiftWindow.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/events/LuckRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/ui/UI.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// The pack of 300 diamonds, its bonus still covered, or drawn at 120.
void ShowGift(int extra) {
    // Read once and used for both the activity and the window, so the two end times are exactly
    // equal. Hiding comes a day after the end.
    const int now = UtilTime::GetServerTime();
    DataCenter::Get()->m_dataCenterActivity->LoginInit("gallery-gift",
                                                       {{.actiId = 11,
                                                         .actiType = int(ECustomActivity::ANNIVERSARY_GIFT),
                                                         .showTime = now - 60,
                                                         .startTime = now - 60,
                                                         .endTime = now + 2 * UtilTime::DAY_SECOND,
                                                         .hideTime = now + 3 * UtilTime::DAY_SECOND}},
                                                       {}, {});
    const auto window = UI::Get()->GetWindow<UIActivityAnniversaryGiftWindow>();
    // The window's fields are written directly, and before ShowWindow(), so that it opens with
    // this pack. An extra of 0 stands for the covered bonus; with 120 the pack comes to 300 + 120
    // = 420 diamonds.
    window->m_Data = MakeShared<DataAnniversaryGiftRandom>(
        DataAnniversaryGiftRandom{.payId = 952, .extraDiamond = extra, .baseDiamond = 300});
    window->m_iEndTime = now + 2 * UtilTime::DAY_SECOND;
    window->ShowWindow(EGiftSourceType::Banner);
}

const bool s_registeredAnniversaryGift = GalleryEntry::Register({
    {"UIActivityAnniversaryGiftWindow", [](Driver&) { ShowGift(0); }, 1.5f},
    {"UIActivityAnniversaryGiftWindow-drawn", [](Driver&) { ShowGift(120); }, 1.5f},
});

} // namespace
} // namespace Zandrel::Drive
