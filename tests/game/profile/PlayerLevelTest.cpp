/*
 * Gives the level logic two small tables and a login record in JSON, reports tasks to it and
 * checks the experience, level and reward that result. The logic is the shared one held by
 * LogicMgr, so a test loads a record of its own before it reports, except where the state before a
 * login is the point. Gains are read as differences in the total, so a gain cut short by a cap
 * shows as such.
 */
#include "game/kernel/LogicMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/profile/PlayerLevelLogic.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

constexpr int Day = UtilTime::DAY_SECOND;
enum EKind { Once = 36, Capped = 5, Free = 7 };

/// Experience within the once-only, per-kind and daily caps, on a small table of levels.
class PlayerLevelTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetTable("player_level", {"level\texp\treward", "1\t10\t", "2\t100\t1,5", "3\t250\t1,10"});
        // A limitExp of -1 gives the experience once ever, 0 sets no cap for the kind, and a
        // positive one caps the kind's gain in a day. Kind 5 finds the row keyed "5,2".
        SetTable("player_level_exp", {"taskType\texp\tlimitExp", "36\t50\t-1", "5,2\t20\t50", "7\t10\t0"});
    }
    static PlayerLevelLogic& Level() { return *LogicMgr::Get()->m_PlayerLevelLogic; }
    // The record is stamped with the current time, because an older day's stamp would clear te on
    // loading.
    static void Load(int e, int te, int me, int rl = 0, std::string_view more = "") {
        Level().SetPlayerLevelData(
            Format(R"({{"e":{},"ut":{},"rl":{},"te":{},"me":{}{}}})", e, UtilTime::GetServerTime(), rl, te, me, more));
    }
    static int Exp() { return Level().GetPlayerLevelData().e; }
    /// What each report gave.
    static List<int> Gains(int kind, int num, int reports) {
        List<int> gains;
        for (int i = 0; i < reports; ++i) {
            const int before = Exp();
            Level().AddTypeExp(kind, num);
            gains.push_back(Exp() - before);
        }
        return gains;
    }
};

TEST_F(PlayerLevelTest, LevelIsTheHighestRowReached) {
    for (auto [e, level] : {std::pair{0, 1}, {9, 1}, {10, 1}, {99, 1}, {100, 2}, {250, 3}, {9999, 3}}) {
        Load(e, 0, 100);
        EXPECT_EQ(Level().GetCurLevel(), level) << e;
        EXPECT_EQ(Level().IsMaxLevel(), level == 3) << e;
    }
}

TEST_F(PlayerLevelTest, GainsKeepToTheCaps) {
    // te and me are the day's total and its cap. With 95 of 100 taken, two units worth 20 give 5,
    // and the next report gives 0.
    struct Case {
        const char* what;
        int kind, num, reports, te, me;
        List<int> gains;
    } cases[] = {
        {"once ever", Once, 1, 3, 0, 1000, {50, 0, 0}},
        {"a daily cap of the kind", Capped, 1, 4, 0, 1000, {20, 20, 10, 0}},
        {"several units at once", Free, 3, 2, 0, 1000, {30, 30}},
        {"the day's cap cuts the last gain", Free, 2, 2, 95, 100, {5, 0}},
        {"a kind without a row", 99, 1, 1, 0, 1000, {0}},
    };
    for (const Case& test : cases) {
        Load(0, test.te, test.me);
        EXPECT_EQ(Gains(test.kind, test.num, test.reports), test.gains) << test.what;
    }
}

TEST_F(PlayerLevelTest, TheDayRollsOverAtMidnightUtcButOnceOnlyKindsStayGiven) {
    // The stamp is five seconds into yesterday, so loading counts as a new day.
    Level().SetPlayerLevelData(Format(R"({{"e":70,"ut":{},"te":100,"me":100,"lm":{{"36":1}},"tem":{{"5,2":50}}}})",
                                      UtilTime::GetDayZeroHourSecond() - Day + 5));
    const PlayerLevelData& data = Level().GetPlayerLevelData();
    EXPECT_EQ(data.te, 0);
    EXPECT_TRUE(data.tem.empty());
    EXPECT_EQ(data.e, 70);
    EXPECT_GT(data.ut, UtilTime::GetDayZeroHourSecond());
    // The kind stood at its cap of 50, so a gain of 20 proves that tem was cleared, while the mark
    // in lm still blocks kind 36.
    EXPECT_EQ(Gains(Capped, 1, 1), List<int>{20});
    EXPECT_EQ(Gains(Once, 1, 1), List<int>{0});
}

TEST_F(PlayerLevelTest, TheTopLevelTakesExperienceOnlyWhileItsRewardIsDue) {
    // 300 is past the top row's 250, and rl 2 lies below level 3, so one reward is still due.
    Load(300, 0, 1000, 2);
    EXPECT_TRUE(Level().HasReward());
    EXPECT_EQ(Gains(Free, 1, 1), List<int>{10});
    Level().SetRewardLv();
    EXPECT_EQ(Gains(Free, 1, 1), List<int>{0});
}

TEST_F(PlayerLevelTest, AGainIsAnnouncedOnTheNextFrameAndAMissingRecordGivesNothing) {
    int heard = 0;
    EventComponent::Get()->Subscribe(PlayerLevelUpdateEventArgs::EventId, {this, [&] { ++heard; }});
    Level().AddTypeExp(Free, 1);
    EXPECT_EQ(Exp(), 0) << "no daily cap before the login";
    Load(0, 0, 100);
    Level().AddTypeExp(Free, 1);
    EXPECT_EQ(heard, 0);
    RunFrames(2);
    EXPECT_EQ(heard, 1);
}

TEST_F(PlayerLevelTest, AnEmptyLoginRecordKeepsTheOneHeld) {
    Load(120, 0, 100, 1);
    Level().SetPlayerLevelData("");
    EXPECT_EQ(Exp(), 120);
    EXPECT_EQ(Level().GetOldLevel(), 1);
}

} // namespace
} // namespace Zandrel
