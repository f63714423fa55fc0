#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

/// The daily tasks of the packed table: 1 the login every 4 hours (targets 1, 2, 3), 2 chapters (1, 3, 5, with a
/// video), 3 choices, 4 chapters between 20:00 and 02:00 of the player's day.
class DailyTaskRules : public LocalServiceTest {
protected:
    void ReadChapter(int chapter, std::string_view deviceClock = "") {
        Open(chapter);
        Check(93, Format("'bookId':7,'chapterId':{}{}", chapter, deviceClock));
    }
    Json Claim(int taskId, int step, std::string conditions = {}, int video = 0) {
        return Check(531, Format("'taskId':{},'step':{},'video':{}", taskId, step, video), std::move(conditions));
    }
};

TEST_F(DailyTaskRules, AChapterTaskPaysEachStepOnceItsCountIsReachedAndOnlyInOrder) {
    Claim(2, 1, "code=98");
    ReadChapter(1);
    Claim(2, 2, "code=98");
    Claim(2, 1, "code=98", 1);
    Claim(2, 1, "awardStr=3,10");
    Expect("user.rMoney=10");
    Claim(2, 1, "code=98");
    Claim(2, 2, "code=98");
    Claim(99, 1, "code=98");
    // The user information tells the day's counts and claims as the service keeps them.
    Check(6, "", R"(dailyTask~"2":1)");
}

TEST_F(DailyTaskRules, TheLoginTaskComesBackFourHoursAfterEachClaimAndAVipIsPaidTwice) {
    Control("set user.regCountry=US");
    Control("clock 1780322400"); // 2026-06-01 09:00 in New York: four hours on is the same day
    Claim(1, 1, "awardStr=3,10");
    Claim(1, 2, "code=98");
    Control("clock +4h");
    Control("clock +1");
    Control(Format("set user.MonthCardOver={}", m_service->GetWorld().clock.Seconds() + 86400));
    Claim(1, 2, "awardStr=3,10|3,10");
    Expect("user.rMoney=30");
}

TEST_F(DailyTaskRules, TheCountsStartAgainOnThePlayersNextDay) {
    ReadChapter(1);
    Control("clock +1d");
    Claim(2, 1, "code=98");
    ReadChapter(1);
    Claim(2, 1, "awardStr=3,10");
}

// Task 4 counts chapters between 20:00 and 02:00 by the hours of the device, whose clock and midnight the completion
// tells, as the client judges it; without them, by the hours of the player's country.
TEST_F(DailyTaskRules, APeriodTaskCountsAChapterByTheHoursOfTheDevice) {
    struct Case {
        int newYork; // the hour in the player's country
        int device;  // the hour of the device, or -1 for a request that tells none
        bool counted;
    };
    Control("set user.regCountry=US");
    constexpr int NewYorkHours = -5;
    const int start = m_service->GetWorld().clock.Seconds();
    const int midnightInNewYork = start - (start + NewYorkHours * HourSeconds) % DaySeconds;
    int day = 0;
    for (const Case& c :
         {Case{16, 21, true}, Case{21, 2, false}, Case{23, 23, true}, Case{21, -1, true}, Case{16, -1, false}}) {
        const int now = midnightInNewYork + ++day * DaySeconds + c.newYork * HourSeconds;
        Control(Format("clock {}", now));
        const std::string device =
            c.device < 0 ? "" : Format(",'clientTime':{},'clientZeroTime':{}", now, now - c.device * HourSeconds);
        ReadChapter(1, device);
        SCOPED_TRACE(Format("New York {}:00, device {}:00", c.newYork, c.device));
        Claim(4, 1, c.counted ? "awardStr=1,1" : "code=98");
    }
}

// Task 6 asks for three chapters in one day: a best day before pays nothing today, three chapters today pay once, and
// the next day asks for three again.
TEST_F(DailyTaskRules, AOneDayChapterTaskCountsTodaysChaptersAndNotTheBestDay) {
    Control("set user.dailyChapter={'c':0,'t':0,'hc':5}");
    Claim(6, 1, "code=98");
    for (int chapter = 1; chapter <= 3; ++chapter) ReadChapter(chapter);
    Claim(6, 1, "awardStr=3,30");
    Claim(6, 1, "code=98");
    Control("clock +1d");
    Claim(6, 1, "code=98");
}

} // namespace
} // namespace Zandrel::Service
