/*
 * Stages the card-flip event for one gallery picture. It first enters a made-up activity as
 * already running, then fills the event's logic with a made-up state, and shows the window last:
 * Show takes no arguments, so what the picture needs has to be in place before it.
 */
#include "game/activities/DataCenterActivity.h"
#include "game/activities/ECustomActivity.h"
#include "game/events/flop/LuckyFlopLogic.h"
#include "game/events/flop/UILuckyFlopWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/ui/UI.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// Two cards turned, one of them collected, one chance left and the reading task half done.
void ShowFlip(Driver&) {
    const int now = UtilTime::GetServerTime();
    // All four times are reckoned from the one reading of the clock: open since a minute ago,
    // closing in five days and hidden a day after that.
    DataCenter::Get()->m_dataCenterActivity->LoginInit("gallery-flip",
                                                       {{.actiId = 18,
                                                         .actiType = int(ECustomActivity::FLIP_CARD),
                                                         .showTime = now - 60,
                                                         .startTime = now - 60,
                                                         .endTime = now + 5 * UtilTime::DAY_SECOND,
                                                         .hideTime = now + 6 * UtilTime::DAY_SECOND}},
                                                       {}, {});
    LuckyFlopLogic& logic = *LogicMgr::Get()->m_LuckyFlopLogic;
    logic.Init(DataFlipCard{.r = R"(["","1,20","","","3,50"])",
                            .t = 1,
                            .g = R"(["0","1"])",
                            .gi = 0,
                            .k = R"(["1","0"])",
                            .config = {.diamondTask = 100, .readTask = 2}});
    UI::Get()->GetWindow<UILuckyFlopWindow>()->Show();
}

// Runs as the program starts, before any command; the constant exists only to make that call. The
// 2 is the seconds the window gets to settle.
const bool s_registeredFlip = GalleryEntry::Register({{"UILuckyFlopWindow", ShowFlip, 2}});

} // namespace
} // namespace Zandrel::Drive
