#include "game/activities/ECustomActivity.h"
#include "game/config/activities/ConfigWheelGift.h"
#include "game/events/bookwheel/BookWheelLogic.h"
#include "game/events/wheel/WheelFace.h"
#include "game/kernel/LogicMgr.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

constexpr int Day = 86400;
constexpr int Midnight = 1'811'808'000; // 00:00 UTC

TEST(WheelFace, StopsWithTheDrawnCellUnderThePointer) {
    struct Case {
        int num, jitter;
        float angle;
    };
    const Case cases[] = {
        {1, 0, -2160},
        {1, 19, -2179},
        {1, -20, -2140},
        {8, 0, -2475},
        {8, 5, -2480},
        {3, 0, -2250},
        // A number out of range wraps round rather than turning past the cells.
        {9, 0, -2160},
        {0, 0, -2475},
    };
    for (const Case& c : cases) EXPECT_EQ(WheelFace::StopAngle(c.num, c.jitter), c.angle) << c.num << " " << c.jitter;
}

TEST(WheelFace, ATurnStartsFromTheAngleTakenIntoOneCircle) {
    // Else a second spin, from −2300°, would turn back towards −2160°.
    for (const auto& [angle, start] : {std::pair{-2300.f, 220.f}, {-2160.f, 0.f}, {0.f, 0.f}, {725.f, 5.f}})
        EXPECT_FLOAT_EQ(WheelFace::StartAngle(angle), start) << angle;
}

TEST(WheelFace, TheFreeSpinIsOneAUtcDay) {
    struct Case {
        int lastFree, now;
        bool due;
    };
    const Case cases[] = {
        {0, Midnight, true},
        {Midnight - 60, Midnight - 30, false},      // 23:59 and 23:59:30 the same day
        {Midnight - 60, Midnight, true},            // due again at 00:00
        {Midnight - 60, Midnight + 60, true},       // and at 00:01
        {Midnight + 60, Midnight + Day - 1, false}, // all that day
    };
    for (const Case& c : cases) EXPECT_EQ(WheelFace::IsFreeSpinDue(c.lastFree, c.now), c.due) << c.lastFree;
}

TEST(WheelFace, ListsADaysRecordsNewestFirst) {
    const int now = Midnight;
    List<UserWheelRecord> list{{"1,1", now - 10}};
    WheelFace::AddRecent(list, {{"1,2", now - Day}, {"1,3", now - Day + 1}, {"1,4", now}}, now);
    List<std::string> rewards;
    for (const UserWheelRecord& record : list) rewards.push_back(record.reward);
    EXPECT_EQ(rewards, (List<std::string>{"1,4", "1,1", "1,3"}));
}

using ReadingWheel = GameTest;

TEST_F(ReadingWheel, ChoosesItsWheelByTheBooksChaptersAndKinds) {
    SetTable("wheel_gift", {"id\ttype\taward\tweight\tmarquees", "1\t4\t1,2\t1\t0", "2\t5\t1,9\t1\t0"});
    LogicMgr::Get()->InitCustomActivityLogicDic();
    BookWheelLogic& wheel = *LogicMgr::Get()->m_bookWheelLogic;
    wheel.RegisterBooks({{.bookId = 1, .params = "-1#4"},
                         {.bookId = 2, .params = "3,7#4,5"},
                         {.bookId = 3, .params = "3,7"},
                         {.bookId = 4, .params = "a#4"},
                         {.bookId = 5, .params = "2#"}});
    struct Case {
        int book, chapter, last;
        int kind; ///< 0 for no wheel
    };
    const Case cases[] = {
        {1, 1, 5, 4}, {1, 5, 5, 4},               // every chapter, also the last, with the chapter wheel
        {2, 3, 9, 4}, {2, 7, 9, 4}, {2, 7, 7, 5}, // the last chapter's wheel only at the last chapter
        {2, 4, 9, 0},                             // a chapter not listed
        {3, 3, 9, 0}, {4, 1, 9, 0}, {5, 2, 9, 0}, // no kinds, no numbers, an empty part
        {6, 1, 9, 0},                             // a book not listed
    };
    for (const Case& c : cases) {
        const auto rows = wheel.GetConfigWheelGift(c.book, c.chapter, c.last);
        const int kind = rows && !rows->empty() ? (*rows)[0]->type : 0;
        EXPECT_EQ(kind, c.kind) << "book " << c.book << " chapter " << c.chapter;
    }
    TakeErrors();
}

} // namespace
} // namespace Zandrel
