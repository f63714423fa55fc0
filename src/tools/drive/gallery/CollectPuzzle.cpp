/*
 * Pictures the puzzle event and its pop-ups from one seeded state. Puzzle() puts the event and its
 * gift activity in place, gives the puzzle logic a fixed set of exchanges and owned pieces, and
 * returns the activity that the logic holds. Scenes either pass that result to their window or
 * call Puzzle() just for its effect. The rules and drop windows are shown without it.
 */
#include "game/activities/DataCenterActivity.h"
#include "game/activities/ECustomActivity.h"
#include "game/events/anniversarygift/UIActivityAnniversaryPuzzleWindow.h"
#include "game/events/puzzle/CollectPuzzleLogic.h"
#include "game/events/puzzle/DataCollectPuzzles.h"
#include "game/events/puzzle/UIActivityCollectPuzzlesWindow.h"
#include "game/events/puzzle/UICollectPuzzlesPopups.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/EventData.h"
#include "game/ui/UI.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// The moon puzzle running for `daysLeft` more days (ended when negative), its small set complete, a wild card and
/// the VIP's extra exchanges of the small set taken.
Shared<DataCustomActivity> Puzzle(int daysLeft) {
    // With daysLeft at 2 the end lies two days and a minute ahead, so a minute can pass before
    // fewer than two whole days remain. With -1 it lies one day back, after the start two days ago
    // and before the hiding in three, which gives an event that is over but still on display. A
    // value of 3 would put the end a minute past the hiding.
    const int now = UtilTime::GetServerTime();
    const int day = UtilTime::DAY_SECOND;
    DataCenter::Get()->m_dataCenterActivity->LoginInit("gallery-puzzle",
                                                       {{.actiId = 14,
                                                         .actiType = int(ECustomActivity::COLLECT_PUZZLE),
                                                         .showTime = now - 2 * day,
                                                         .startTime = now - 2 * day,
                                                         .endTime = now + daysLeft * day + (daysLeft < 0 ? 0 : 60),
                                                         .hideTime = now + 3 * day},
                                                        {.actiId = 10,
                                                         .actiType = int(ECustomActivity::PUZZLE_GIFT),
                                                         .showTime = now - 2 * day,
                                                         .startTime = now - 2 * day,
                                                         .endTime = now + 2 * day,
                                                         .hideTime = now + 3 * day}},
                                                       {}, {});
    CollectPuzzleLogic& logic = *LogicMgr::Get()->m_CollectPuzzleLogic;
    // Built locally and handed to the logic whole, replacing any earlier state, so scenes do not
    // inherit each other's pieces or exchange counts.
    DataCollectPuzzles state;
    // Each need lists piece and amount. Against the owned pieces below, exchange 1 is covered by
    // 701 and 702; exchange 2 has 703 but lacks 704, 705 and 706; exchange 3 wants all six and
    // lacks the same three.
    state.m_exchangeList = {
        {.id = 1, .awardStr = "3,50", .need = "701,1|702,1", .exchangeLimit = 2, .extraTimes = "1,1|3,1"},
        {.id = 2, .awardStr = "1,30", .need = "703,1|704,1|705,1|706,1", .exchangeLimit = 1, .extraTimes = "1,1|2,1"},
        {.id = 3,
         .awardStr = "1,200",
         .need = "701,1|702,1|703,1|704,1|705,1|706,1",
         .exchangeLimit = 1,
         .extraTimes = "0"}};
    state.m_ownedPuzzles = {{"701", 2}, {"702", 1}, {"703", 1}, {"51", 2}};
    // Keys are the exchange ids as text. Exchange 1 has been made once against its limit of 2, so
    // it is complete and still has one left.
    state.m_exchangedCount = {{"1", 1}};
    state.m_extraCountState = {{"1", {1}}};
    logic.m_dataCollectPuzzle = MakeShared<DataCollectPuzzles>(state);
    // Read from the logic, not built here: Puzzle() never assigns it, so it has to come after
    // LoginInit().
    return logic.activity;
}

// GetWindow() is evaluated before the argument, but Puzzle(2) still finishes before ShowWindow()
// starts, so the window opens on the seeded state.
void ShowEvent(Driver&) {
    UI::Get()->GetWindow<UIActivityCollectPuzzlesWindow>()->ShowWindow(Puzzle(2));
}

void ShowEnded(Driver&) {
    UI::Get()->GetWindow<UIActivityCollectPuzzlesWindow>()->ShowWindow(Puzzle(-1));
}

void ShowGetMoreAlert(Driver&) {
    UI::Get()->GetWindow<UIActivityCollectPuzzlesAlertWindow>()->ShowGetMore(1, Puzzle(2));
}

// The result of Puzzle(-1) is dropped, as the alert takes no activity; the call is there to have
// the event over when the recycling alert opens.
void ShowRecycleAlert(Driver&) {
    Puzzle(-1);
    UI::Get()->GetWindow<UIActivityCollectPuzzlesAlertWindow>()->ShowRecyclePuzzle(3, 35, {});
}

void ShowWildAlert(Driver&) {
    Puzzle(2);
    // 704 is one of the pieces the seeded state lacks, so there is a reason to exchange a wild
    // card for it.
    UI::Get()->GetWindow<UIActivityCollectPuzzlesAlertWindow>()->ShowExchangePuzzle(704, {});
}

void ShowChancesAlert(Driver&) {
    Puzzle(2);
    UI::Get()->GetWindow<UIActivityCollectPuzzlesAlertWindow>()->ShowConfirmChances(1);
}

void ShowGetMore(Driver&) {
    UI::Get()->GetWindow<UIActivityCollectPuzzlesGetMoreWindow>()->ShowWindow(2, Puzzle(2));
}

void ShowWildCards(Driver&) {
    UI::Get()->GetWindow<UIActivityExchangeUniversalWindow>()->ShowWindow(Puzzle(2));
}

void ShowRules(Driver&) {
    UI::Get()->GetWindow<UIActivityCollectPuzzlesRuleWindow>()->ShowWindow();
}

// Takes just the piece number and seeds nothing, so it does not depend on the state from Puzzle().
void ShowDrop(Driver&) {
    UI::Get()->GetWindow<UIActivityPuzzlesDropWindow>()->ShowWindow(705);
}

void ShowGift(Driver&) {
    // Also seeds the PUZZLE_GIFT activity, which ends in two days like the time given to the
    // window below.
    Puzzle(2);
    const auto window = UI::Get()->GetWindow<UIActivityAnniversaryPuzzleWindow>();
    // The gift's contents and end time are set on the window itself and must be there before
    // ShowWindow().
    window->m_Data = MakeShared<DataPuzzleGift>(DataPuzzleGift{.payId = 953, .reward = "51,3|3,100|1,20"});
    window->m_iEndTime = UtilTime::GetServerTime() + 2 * UtilTime::DAY_SECOND;
    window->ShowWindow(EGiftSourceType::Banner);
}

// Four entries share the alert window, each opening it through a different method; the suffix
// tells them apart.
const bool s_registeredCollectPuzzle = GalleryEntry::Register({
    {"UIActivityCollectPuzzlesWindow", ShowEvent, 1.5f},
    {"UIActivityCollectPuzzlesWindow-ended", ShowEnded, 1.5f},
    {"UIActivityCollectPuzzlesAlertWindow", ShowGetMoreAlert, 1.5f},
    {"UIActivityCollectPuzzlesAlertWindow-recycle", ShowRecycleAlert, 1.5f},
    {"UIActivityCollectPuzzlesAlertWindow-wild", ShowWildAlert, 1.5f},
    {"UIActivityCollectPuzzlesAlertWindow-chances", ShowChancesAlert, 1.5f},
    {"UIActivityCollectPuzzlesGetMoreWindow", ShowGetMore, 1.5f},
    {"UIActivityExchangeUniversalWindow", ShowWildCards, 1.5f},
    {"UIActivityCollectPuzzlesRuleWindow", ShowRules, 1.5f},
    {"UIActivityPuzzlesDropWindow", ShowDrop, 1},
    {"UIActivityAnniversaryPuzzleWindow", ShowGift, 1.5f},
});

} // namespace
} // namespace Zandrel::Drive
