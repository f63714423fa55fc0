/*
 * Runs timers and clock-based texts inside the game fixture and checks when they fire and what
 * they show. Timer callbacks append letters to one shared trace, so a single string proves both
 * the order and the number of firings. The later cases shift the service clock through a static
 * offset, and the last one sets that offset back to 0.
 */
#include "game/kernel/TimerMgr.h"

#include "game/config/Texts.h"
#include "game/kernel/util/TimeLogic.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

class Timers : public GameTest {
protected:
    Action<> Note(char letter) {
        return {this, [this, letter] { trace += letter; }};
    }

    std::string trace;
};

TEST_F(Timers, OneShotsFireInOrderAndKeepTheirKeys) {
    TimerMgr& timers = *TimerMgr::Get();
    Time::SetScale(0);
    // The later timer is added first, so "ab" proves order by due time. Scaled time stands still,
    // so the delays must count real time.
    timers.AddSingleTimer(TimerKey::BonusRewardMain, 1.5f, Note('b'));
    const auto early = timers.AddSingleTimer(TimerKey::BonusRewardDelay, 1, Note('a'));
    RunSeconds(1.2f);
    EXPECT_EQ(trace, "a");
    // A fired timer still holds its key: adding under it hands back the old timer, and 'x' never
    // reaches the trace. RemoveTimer frees the key for 'c'.
    EXPECT_TRUE(timers.AddSingleTimer(TimerKey::BonusRewardDelay, 0, Note('x')) == early);
    RunSeconds(1);
    EXPECT_EQ(trace, "ab");

    timers.RemoveTimer(TimerKey::BonusRewardDelay);
    timers.AddSingleTimer(TimerKey::BonusRewardDelay, 0, Note('c'));
    RunFrames(5);
    EXPECT_EQ(trace, "abc");
}

TEST_F(Timers, RepeatingOnesCountTheirDelayAndMayRemoveEachOther) {
    TimerMgr& timers = *TimerMgr::Get();
    // The callback removes its own key and the other one while it is running, so nothing follows
    // the single 'd'.
    timers.AddRepeatingTimer(TimerKey::BonusRewardRepeating, 3, 1,
                             {this, [&] {
                                  trace += 'd';
                                  timers.RemoveTimer(TimerKey::BonusRewardRepeating);
                                  timers.RemoveTimer(TimerKey::ExclusiveGiftRepeating);
                              }});
    timers.AddRepeatingTimer(TimerKey::ExclusiveGiftRepeating, 0, 1, Note('r'));
    EXPECT_EQ(trace, "r");
    RunSeconds(6.5f);
    EXPECT_EQ(trace, "rrrrd");
}

TEST_F(Timers, CountdownTextsGoByTheServicesClock) {
    SetTable("mul_language", {"wordKey\tlanEn", "^text_day\tday", "^text_days\tdays", "^text_days_ago\t{0} d ago",
                              "^text_hours_ago\t{0} h ago", "^text_minutes_ago\t{0} min ago",
                              "^text_day_count_heading\t{0} Day", "^text_days_count_heading\t{0} Days"});
    constexpr int Day = UtilTime::DAY_SECOND;
    // Three days ahead of the local clock, so a text reckoned from local time would come out
    // wrong.
    UtilTime::JuageServerTimeOffset(UtilTime::GetLocalMSTime() + 3 * Day * 1000);
    const int now = UtilTime::GetServerTime();
    // Exactly one day still reads as a clock; one second more switches to counted days. Thirty
    // seconds ago is raised to a full minute.
    const std::pair<int, const char*> cases[] = {{Day, "24:00:00"},  {Day + 1, "1 Day"}, {2 * Day, "2 Days"},
                                                 {-30, "1 min ago"}, {-7200, "2 h ago"}, {-Day, "1 d ago"}};
    for (const auto& [offset, text] : cases) EXPECT_EQ(UtilTime::GetCountDownTime(now + offset), text);

    EXPECT_EQ(UtilString::GetRemainTimeStr(now + 2 * Day, 0), "48:00:00");
    EXPECT_EQ(UtilString::GetRemainTimeStr(now + 2 * Day, 1, EMulTextType(9)), "2 ");
    EXPECT_EQ(UtilString::GetRemainTimeStrByStart(0, 60, 0), "0 day");
}

TEST_F(Timers, ANewDayOrWeekBeginsAtItsUtcStart) {
    UtilTime::JuageServerTimeOffset(int64_t(1'700'000'000) * 1000);
    const int dayStart = UtilTime::GetDayZeroHourSecond(0, 0);
    const auto newDay = [](int stored) {
        ISavedPrefs::SetInt("lastDay", stored, true);
        return TimeLogic::CheckNewDay("lastDay");
    };
    EXPECT_EQ(dayStart, 1'699'920'000);
    EXPECT_TRUE(newDay(0));
    // A stamp on the very start of the day still counts as old; 60 seconds later it belongs to
    // today.
    EXPECT_TRUE(newDay(dayStart));
    EXPECT_FALSE(newDay(dayStart + 60));
    // 1,699,920,000 is a Tuesday, so it lies inside the current week.
    ISavedPrefs::SetInt("lastWeek", dayStart, true);
    EXPECT_FALSE(TimeLogic::CheckNewWeek("lastWeek"));
    UtilTime::JuageServerTimeOffset((int64_t(1'700'000'000) + UtilTime::DAY_SECOND) * 1000);
    EXPECT_TRUE(newDay(dayStart + 60));
    UtilTime::serverTimeOffset = 0;
}

} // namespace
} // namespace Zandrel
