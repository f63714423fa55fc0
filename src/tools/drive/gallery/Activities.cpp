/*
 * Sets up pictures of the activity, daily task and reward windows and enters each in the gallery
 * under its own name. Some scenes reach a window as a player would, by driver taps on the lobby's
 * bottom buttons, while others ask UI for it and show it with fixed arguments. Scenes for timed
 * activities first hand DataCenterActivity an activity whose times are offsets from the server
 * clock, fill in the book lists where needed, and only then show the window. What they seed goes
 * into the shared game data, and no entry here brings a clean-up function.
 */
#include "engine/canvas/scroll/ScrollView.h"
#include "game/activities/DataCenterActivity.h"
#include "game/activities/ECustomActivity.h"
#include "game/activities/FreeBookLogic.h"
#include "game/activities/UIActivityBookWindow.h"
#include "game/activities/UIActivityFreeBookWindow.h"
#include "game/activities/UITaskCenterWindow.h"
#include "game/activities/books/UIActivityBookReadRewardWindow.h"
#include "game/activities/books/UIActivityBuyOutWindow.h"
#include "game/activities/entries/UIAllTicketFreeActWindow.h"
#include "game/activities/prompt/UIBookTaskProgressPromptWindow.h"
#include "game/activities/tasks/UIDailyTaskRewardWindows.h"
#include "game/activities/tasks/UIGetBoxRewardWindow.h"
#include "game/activities/tasks/UITaskInfoWindow.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/tasks/ConfigDailyTask.h"
#include "game/events/bookwheel/BookWheelLogic.h"
#include "game/kernel/Constant.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/shop/UIBuyOutLogic.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// The daily task that offers a video with its reward.
Shared<ConfigDailyTask> VideoTask() {
    // The first row with video equal to 1 wins, in table order, so the VIP offer and the video
    // offer are shown for the same task.
    return Config::Get()->daily_task->FindFirst([](const ConfigDailyTask& row) { return row.video == 1; });
}

// Leaves the task centre open on return. The wait after the tap matters to ShowTaskInfo(), which
// looks inside that window straight afterwards.
void ShowTaskCentre(Driver& driver) {
    driver.Do("tap UILobbyWindow/ListBottomBtns[3]");
    driver.Do("wait UITaskCenterWindow");
}

/// The task page scrolled down to the day's tasks, each with its own picture.
void ShowTaskInfo(Driver& driver) {
    ShowTaskCentre(driver);
    const auto page = UI::Get()->GetWindow<UITaskCenterWindow>()->GetNode()->GetInChildren<UITaskInfoWindow>();
    // Either lookup can come back empty. Without a page there is nothing to search, and without a
    // scroll view the page is left at the position it opened in.
    const Ref<ScrollView> scroll = page ? page->GetNode()->GetInChildren<ScrollView>() : Ref<ScrollView>();
    if (scroll) scroll->Reveal(page->GetNode()->FindDescendant("uIDailyTaskPanel"));
}

// Same tap and wait as the task centre, but on index 2 of the bar instead of 3.
void ShowActivityCentre(Driver& driver) {
    driver.Do("tap UILobbyWindow/ListBottomBtns[2]");
    driver.Do("wait UIActivityWindow");
}

void ShowVipOffer(Driver&) {
    UI::Get()->GetWindow<UIDailyTaskVipRewardWindow>()->ShowWindow(VideoTask());
}

void ShowVideoOffer(Driver&) {
    UI::Get()->GetWindow<UIDailyTaskVideoRewardWindow>()->ShowWindow(VideoTask());
}

// Rewards are written as pairs joined by bars, so "1,10|2,2" is two of them. The next two scenes
// extend this same start to three and five.
void ShowBoxReward(Driver&) {
    UI::Get()->GetWindow<UIGetBoxRewardWindow>()->ShowWindow("1,10|2,2", 0, {}, true);
}

void ShowFullerBox(Driver&) {
    UI::Get()->GetWindow<UIGetBoxRewardWindow>()->ShowWindow("1,10|2,2|3,50", 0, {}, true);
}

/// Two rows, the second of two rewards.
void ShowFullestBox(Driver&) {
    // Five pairs: the first three fill the top row, which leaves "1,5" and "2,1" for the second.
    UI::Get()->GetWindow<UIGetBoxRewardWindow>()->ShowWindow("1,10|2,2|3,50|1,5|2,1", 0, {}, true);
}

/// A bonus task of three chapters, two of them read, described in the player's language as the task list does, in a
/// book that counts its magic at the top right.
void ShowTaskPrompt(Driver& driver) {
    // FinishChapters picks the title from the table, while Read is the progress given to the
    // window. Both are 2 here but they are independent, so changing one does not call for changing
    // the other.
    constexpr int FinishChapters = 2, Chapters = 3, Read = 2;
    OpenBookClear(driver, "en_midnight_court");
    const std::string task = Text(Constant::TASK_TITLE_MUL_TABLE.Get(FinishChapters, ""), Chapters);
    UI::Get()->GetWindow<UIBookTaskProgressPromptWindow>()->ShowWindow(ETaskPromptType::BonusRewards, task, Read,
                                                                       Chapters);
}

/// A week of free reading that starts in two days, then the same week under way.
void ShowAllTicketFree(Driver&, bool running) {
    const int now = UtilTime::GetServerTime();
    // Running, the week began a day ago and has six days left. Otherwise it begins in two days and
    // ends in nine. The end and hide times follow from start, so both cases last seven days and
    // stay up one more.
    const int start = running ? now - UtilTime::DAY_SECOND : now + 2 * UtilTime::DAY_SECOND;
    // showTime is three days back, before the start in either case, so the activity is already
    // announced even when it has not begun.
    DataCenter::Get()->m_dataCenterActivity->LoginInit("gallery",
                                                       {{.actiId = 9,
                                                         .actiType = int(ECustomActivity::ALL_TICKET_FREE),
                                                         .showTime = now - 3 * UtilTime::DAY_SECOND,
                                                         .startTime = start,
                                                         .endTime = start + 7 * UtilTime::DAY_SECOND,
                                                         .hideTime = start + 8 * UtilTime::DAY_SECOND,
                                                         .extendParam = "all_ticket_free_title"}},
                                                       {}, {});
    UI::Get()->GetWindow<UIAllTicketFreeActWindow>()->ShowWindow();
}

/// The whole-book offer over four books of the catalogue, for a week, with its rules seen already.
void ShowBuyOut(Driver&) {
    const int now = UtilTime::GetServerTime();
    // Assigned rather than appended, so showing the scene again does not lengthen the offer's
    // list.
    BookData().m_listActivityBuyOutBooks = LogicMgr::Get()->m_FreeBookLogic->m_listFreeBooks;
    // The mark that counts the rules as seen is stored as a time, and is written before the window
    // is shown.
    ISavedPrefs::SetInt("ActivityBuyOutRedPoint", now, true);
    DataCenter::Get()->m_dataCenterActivity->LoginInit("gallery-buyout",
                                                       {{.actiId = 22,
                                                         .actiType = int(ECustomActivity::BUYOUT_BOOK),
                                                         .showTime = now - 60,
                                                         .startTime = now - 60,
                                                         .endTime = now + 7 * UtilTime::DAY_SECOND,
                                                         .hideTime = now + 7 * UtilTime::DAY_SECOND}},
                                                       {}, {});
    // GetValid() is asked last, once the book list and the activity that began a minute ago are
    // both in place.
    UI::Get()->GetWindow<UIActivityBuyOutWindow>()->ShowWindow(LogicMgr::Get()->m_BuyOutLogic->GetValid());
}

/// The reading wheel's books, for a week.
void ShowReadReward(Driver&) {
    const int now = UtilTime::GetServerTime();
    // A reference to the logic object held by LogicMgr, so the books added below are the ones that
    // object itself holds.
    BookWheelLogic& wheel = *LogicMgr::Get()->m_bookWheelLogic;
    // Each free book becomes one wheel entry with only its bookId given. The entries are added
    // after whatever the list already holds.
    for (const int bookId : LogicMgr::Get()->m_FreeBookLogic->m_listFreeBooks)
        wheel.activityWheelList.push_back({.bookId = bookId});
    // Started a minute ago, with the end and the hiding both three days ahead.
    DataCenter::Get()->m_dataCenterActivity->LoginInit("gallery-wheel",
                                                       {{.actiId = 23,
                                                         .actiType = int(ECustomActivity::READ_REWARD),
                                                         .showTime = now - 60,
                                                         .startTime = now - 60,
                                                         .endTime = now + 3 * UtilTime::DAY_SECOND,
                                                         .hideTime = now + 3 * UtilTime::DAY_SECOND}},
                                                       {}, {});
    UI::Get()->GetWindow<UIActivityBookReadRewardWindow>()->ShowWindow(wheel.GetValid());
}

// Initialising this constant runs the registration when the program starts, and the table is how
// the scenes above are reached. Names with a suffix, such as "-three" or "-running", show the same
// window in another state and must stay distinct from the plain name.
const bool s_registeredActivities = GalleryEntry::Register({
    {"UIActivityWindow", ShowActivityCentre, 2},
    {"UITaskCenterWindow", ShowTaskCentre},
    {"UITaskInfoWindow", ShowTaskInfo, 2},
    {"UIDailyTaskVipRewardWindow", ShowVipOffer},
    {"UIDailyTaskVideoRewardWindow", ShowVideoOffer},
    {"UIGetBoxRewardWindow", ShowBoxReward, 3},
    {"UIGetBoxRewardWindow-three", ShowFullerBox, 3},
    {"UIGetBoxRewardWindow-five", ShowFullestBox, 3},
    {"UIBookTaskProgressPromptWindow", ShowTaskPrompt, 1.5f},
    {"UIActivityBookWindow",
     [](Driver&) {
         UI::Get()->GetWindow<UIActivityBookWindow>()->ShowWindow(4, {1001, 1002, 1003});
     },
     2},
    {"UIActivityFreeBookWindow",
     [](Driver& driver) {
         // From the activity centre, whose tab the bar then marks.
         driver.Do("tap UILobbyWindow/ListBottomBtns[2]");
         // The activity centre has to be up before the free book window is shown over it, or there
         // would be no tab to mark.
         driver.Do("wait UIActivityWindow");
         UI::Get()->GetWindow<UIActivityFreeBookWindow>()->ShowWindow();
     },
     2},
    {"UIActivityBuyOutWindow", ShowBuyOut, 2},
    {"UIActivityBookReadRewardWindow", ShowReadReward, 2},
    {"UIAllTicketFreeActWindow", [](Driver& driver) { ShowAllTicketFree(driver, false); }, 1.5f},
    {"UIAllTicketFreeActWindow-running", [](Driver& driver) { ShowAllTicketFree(driver, true); }, 1.5f},
});

} // namespace
} // namespace Zandrel::Drive
