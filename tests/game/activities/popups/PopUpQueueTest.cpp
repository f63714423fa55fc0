/*
 * Drives the pop-up queue and the registry that feeds it. The queue tests hand scripted checks to
 * a queue and play the part of the windows, calling a check's stored continuation to let the run
 * go on. The registry tests fill `popup_function`, build the registry with InitLobbyPopUpLogic and
 * only then ask which checks match the player and the service time. The last test joins both
 * halves, taking a real window through the registry's CheckPopUp and rebuilding the registry to
 * see that the showing was stored.
 */
#include "game/activities/EPopUpType.h"
#include "game/activities/popups/LobbyPopupLogic.h"
#include "game/activities/popups/PopUpLogic.h"
#include "game/activities/popups/PopUpQueue.h"
#include "game/config/Config.h"
#include "game/config/lobby/ConfigPopUp.h"
#include "game/events/BonusRewardLogic.h"
#include "game/events/bonus/UIBonusRewardsWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/DateTime.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/support/GameTest.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

// Shifts the service clock rather than the device's. The parsed result is dereferenced at once, so
// the text has to be a readable date and time.
void SetServiceTime(std::string_view text) {
    UtilTime::JuageServerTimeOffset(DateTime::Parse(text)->Milliseconds());
}

/// A check that shows a window when told to, and keeps the window's continuation for the test to call.
class ScriptedCheck : public PopUpLogic {
public:
    enum class EDoes { Nothing, Show, Interrupt };
    ScriptedCheck(std::string name, EDoes does, List<std::string>& ran) : name(std::move(name)), does(does), ran(ran) {}

    // The name is noted before anything else, so `ran` lists the checks in the order they were
    // asked, including those that show nothing.
    void PopUp(Action<> callback, Action<> success, Action<> interrupt, EPopUpType) override {
        ran.push_back(name);
        // This callback runs before PopUp returns; the other two wait until the test calls
        // `window`.
        if (does == EDoes::Nothing) return callback();
        window = does == EDoes::Show ? success : interrupt;
    }

    std::string name;
    EDoes does;
    // Refers to the fixture's list, which all checks of a test share, so one list gives the order
    // across them.
    List<std::string>& ran;
    // Stays unset until the check has been asked, and for good when it does Nothing; call it only
    // once the name is in `ran`.
    Action<> window;
};

class PopUpQueueTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        queue.Init();
    }

    // The number is taken before the check is added, so the first is "c1" at index 0. The
    // reference stays good while the list grows, since each check has its own allocation.
    ScriptedCheck& Add(ScriptedCheck::EDoes does) {
        checks.push_back(std::make_unique<ScriptedCheck>(Format("c{}", checks.size() + 1), does, ran));
        return *checks.back();
    }
    // Sets how many windows the scene may show, then starts the run over all added checks. Scene 3
    // in the row goes with EPopUpType::Chapter. Each final callback leaves its own word in
    // `ended`, which tells both which one came and how often.
    void Run(int count) {
        SetTable("popup_scene", {"id\tpopupScene\tcount", Format("1\t3\t{}", count)});
        List<Ref<PopUpLogic>> list;
        for (const auto& check : checks) list.push_back(check.get());
        queue.CheckPopUp(list, EPopUpType::Chapter, {this, [this] { ended.push_back("end"); }},
                         {this, [this] { ended.push_back("empty"); }},
                         {this, [this] { ended.push_back("interrupt"); }});
    }

    PopUpQueue queue;
    // Owns the checks for the whole test; the queue is given only Refs to them.
    List<std::unique_ptr<ScriptedCheck>> checks;
    List<std::string> ran, ended;
};

// With a count of 2, closing c2's window reaches the limit: the run ends there, and c3 and c4 are
// never asked.
TEST_F(PopUpQueueTest, ShowsOneWindowAtATimeUpToTheScenesCount) {
    for (int i = 0; i < 4; ++i) Add(ScriptedCheck::EDoes::Show);
    Run(2);
    EXPECT_EQ(ran, (List<std::string>{"c1"}));
    checks[0]->window();
    EXPECT_EQ(ran, (List<std::string>{"c1", "c2"}));
    EXPECT_TRUE(ended.empty());
    checks[1]->window();
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_EQ(ended, (List<std::string>{"end"}));
}

TEST_F(PopUpQueueTest, AWindowThatCallsItsActionTwiceSkipsNoCheck) {
    Add(ScriptedCheck::EDoes::Show);
    Add(ScriptedCheck::EDoes::Show);
    Add(ScriptedCheck::EDoes::Show);
    // The count equals the number of checks, so the limit cannot hide a skipped one. If the second
    // call for c1 counted, c3 would be asked while c2's window is still open.
    Run(3);
    checks[0]->window();
    checks[0]->window();
    EXPECT_EQ(ran, (List<std::string>{"c1", "c2"}));
    checks[1]->window();
    checks[2]->window();
    EXPECT_EQ(ended, (List<std::string>{"end"}));
}

TEST_F(PopUpQueueTest, ChecksThatShowNothingEndWithTheEmptyCallback) {
    for (int i = 0; i < 4; ++i) Add(ScriptedCheck::EDoes::Nothing);
    // The count limits windows shown, not checks asked: all four are asked although it is 2.
    Run(2);
    EXPECT_EQ(ran.size(), 4u);
    EXPECT_EQ(ended, (List<std::string>{"empty"}));
}

TEST_F(PopUpQueueTest, ASceneWithoutACountShowsNothing) {
    Add(ScriptedCheck::EDoes::Show);
    Run(0);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(ended, (List<std::string>{"empty"}));
}

TEST_F(PopUpQueueTest, AnInterruptEndsTheRunWithOnlyItsCallback) {
    Add(ScriptedCheck::EDoes::Interrupt);
    Add(ScriptedCheck::EDoes::Show);
    // A count of 3 leaves room for c2, so it is the interrupt alone that keeps it from being
    // asked.
    Run(3);
    checks[0]->window();
    EXPECT_EQ(ran, (List<std::string>{"c1"}));
    EXPECT_EQ(ended, (List<std::string>{"interrupt"}));
}

/// The registry built from `popup_function`, for a player of eight login days.
class PopUpRegistryTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        User().m_iLoginDays = 8;
        SetServiceTime("2026-03-05 12:00:00");
    }
    static LobbyPopupLogic& Registry() { return *LogicMgr::Get()->m_LobbyPopupLogic; }
    // Keeps the registry's order, so that tests can compare the sorting as well as the choice.
    static List<int> MatchedIds(EPopUpType type) {
        List<int> ids;
        for (const auto& check : Registry().GetMatchPopUps(type)) ids.push_back(check->popId);
        return ids;
    }
};

// 26 leads with sort 0. Rows 2 and 3 tie on sort 1, and there the function's id decides, not the
// row's: 3 comes before 9 although its row is later. Rows 5 to 7 have sort 0 too and would stand
// near the front if they were taken in.
TEST_F(PopUpRegistryTest, OrdersBySortThenIdAndSkipsRowsWithoutACheck) {
    SetTable("popup_function", {"id\tfunctionId\tfunctionType\tsort\tfrequency\tpopupScene",
                                "1\t5\t4\t2\t1\t1",    // the large announcement
                                "2\t9\t4\t1\t1\t1",    // the day pass of the last story
                                "3\t3\t4\t1\t1\t1",    // free space
                                "4\t26\t1\t0\t1\t1",   // the limit task
                                "5\t3\t2\t0\t1\t1",    // no check serves a service activity
                                "6\t1\t1\t0\t1\t1",    // nor the daily sign-in
                                "7\t99\t4\t0\t1\t1"}); // nor an id without a name
    Registry().InitLobbyPopUpLogic();
    EXPECT_EQ(MatchedIds(EPopUpType::Lobby), (List<int>{26, 3, 9, 5}));
    // The type comes first here, while the table's columns have the function's id first.
    EXPECT_TRUE(Registry().GetPopUpLogic(1, 26));
    EXPECT_FALSE(Registry().GetPopUpLogic(2, 3));

    const auto row = [](int type, int id) {
        ConfigPopUpFunction function;
        function.functionType = type;
        function.functionId = id;
        return LobbyPopupLogic::FormClassName(function);
    };
    EXPECT_EQ(row(1, 26), "PopUpLogic_SystemActivity_USER_LIMIT_TASK");
    EXPECT_EQ(row(4, 7), "PopUpLogic_PopUp_Grade");
    EXPECT_EQ(row(3, 12), "PopUpLogic_GeneralGift");
    // A name can be formed for a row that has no check: GetPopUpLogic(2, 3) found none above.
    EXPECT_EQ(row(2, 3), "PopUpLogic_CustomActivity_TYPE_BOOK_FREE");
    EXPECT_EQ(row(4, 99), "PopUpLogic_PopUp_99");
    EXPECT_EQ(row(7, 1), "PopUpLogic");
}

TEST_F(PopUpRegistryTest, EveryCheckOfTheTableHasItsClass) {
    const std::pair<int, int> checks[] = {{3, 12}, {4, 1},  {4, 2},  {4, 3},  {4, 4},  {4, 5}, {4, 6},
                                          {4, 7},  {4, 8},  {4, 9},  {4, 10}, {4, 11}, {1, 9}, {1, 19},
                                          {1, 24}, {1, 25}, {1, 26}, {1, 28}, {1, 29}};
    List<std::string> rows = {"id\tfunctionId\tfunctionType\tsort\tfrequency\tpopupScene"};
    // The header is already in the list, so its size gives the first data row the id 1, the next 2
    // and so on.
    for (const auto& [type, id] : checks) rows.push_back(Format("{}\t{}\t{}\t1\t1\t1", rows.size(), id, type));
    Config::Get()->popup_function->LoadContent("popup_function", Strings::Join(rows, "\n"));
    Config::Get()->popup_function->LinkInfo();
    Registry().InitLobbyPopUpLogic();
    for (const auto& [type, id] : checks) EXPECT_TRUE(Registry().GetPopUpLogic(type, id)) << type << "," << id;
}

TEST_F(PopUpRegistryTest, ChecksForOldPlayersSkipANewOne) {
    SetTable("popup_function", {"id\tfunctionId\tfunctionType\tsort\tfrequency\tpopupScene", "1\t2\t4\t1\t1\t1",
                                "2\t5\t4\t2\t1\t1", "3\t24\t1\t3\t1\t1"});
    Registry().InitLobbyPopUpLogic();
    // The registry is not rebuilt after this change: login days are looked at each time the
    // matches are asked for. At 7 days only 24 matches; at 8 it drops out, and 2 and 5 come in.
    User().m_iLoginDays = 7;
    EXPECT_EQ(MatchedIds(EPopUpType::Lobby), (List<int>{24}));
    User().m_iLoginDays = 8;
    EXPECT_EQ(MatchedIds(EPopUpType::Lobby), (List<int>{2, 5}));
}

TEST_F(PopUpRegistryTest, FrequenciesCountUtcDatesOfTheServiceClock) {
    struct Case {
        std::string frequency;
        std::string shown; ///< empty for never
        std::string now;
        bool due;
    };
    // The number before the bar picks the rule. 1 is due again an hour after a showing. 2 counts
    // dates, not hours: two minutes across midnight are enough for 2|1, while almost a whole day
    // within one date is not, and 2|0 allows the same date. 3 is due until shown once. 4 names a
    // day of the month and shows once on it; 4|31 does not move to 30 April. 0 is not due even
    // when never shown.
    const Case cases[] = {
        {"1", "2026-03-05 11:00:00", "2026-03-05 12:00:00", true},
        {"2|1", "2026-03-04 23:59:00", "2026-03-05 00:01:00", true},
        {"2|1", "2026-03-05 00:01:00", "2026-03-05 23:59:00", false},
        {"2|0", "2026-03-05 00:01:00", "2026-03-05 00:02:00", true},
        {"2|3", "", "2026-03-05 00:02:00", true},
        {"3", "", "2026-03-05 12:00:00", true},
        {"3", "2025-01-01 12:00:00", "2026-03-05 12:00:00", false},
        {"4|5", "", "2026-03-05 12:00:00", true},
        {"4|5", "2026-03-05 08:00:00", "2026-03-05 12:00:00", false},
        {"4|5", "2026-03-05 08:00:00", "2026-04-05 12:00:00", true},
        {"4|5", "2026-03-05 08:00:00", "2026-04-06 12:00:00", false},
        {"4|31", "", "2026-04-30 12:00:00", false},
        {"0", "", "2026-03-05 12:00:00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency + " shown " + c.shown + " now " + c.now);
        SetTable("popup_function",
                 {"id\tfunctionId\tfunctionType\tsort\tfrequency\tpopupScene", "1\t8\t4\t1\t" + c.frequency + "\t1"});
        // 0 stands for never shown. The division comes before the cast, as present-day
        // milliseconds do not fit an int.
        const int shown = c.shown.empty() ? 0 : int(DateTime::Parse(c.shown)->Milliseconds() / 1000);
        // The key ends in the row's function type and id, 4 and 8, and has to follow them if the
        // row changes.
        ISavedPrefs::SetInt("popupTime_4_8", shown, true);
        Registry().InitLobbyPopUpLogic();
        // The clock moves after the build, since whether a row is due is worked out when the
        // matches are asked for.
        SetServiceTime(c.now);
        EXPECT_EQ(MatchedIds(EPopUpType::Lobby).size() == 1, c.due);
    }
}

TEST_F(PopUpRegistryTest, AShowingIsKeptPerUserAcrossRestarts) {
    SetTable("popup_function", {"id\tfunctionId\tfunctionType\tsort\tfrequency\tpopupScene", "1\t8\t4\t1\t3\t1"});
    Registry().InitLobbyPopUpLogic();
    Registry().GetPopUpLogic(4, 8)->UpdatePopUpTime();
    // Building the registry again stands for a restart: the showing has to come back from the
    // stored values. With frequency 3 it then blocks the row for good, but only for the user who
    // saw it.
    Registry().InitLobbyPopUpLogic();
    EXPECT_TRUE(MatchedIds(EPopUpType::Lobby).empty());
    User().m_iUserID = 77;
    Registry().InitLobbyPopUpLogic();
    EXPECT_EQ(MatchedIds(EPopUpType::Lobby), (List<int>{8}));
}

using PopUpBonusRewards = WindowTest;

// The bonus tasks shown by the lobby's pop-ups count as a shown window and keep their showing, so that a row shown
// once a day (or once at all) does not come back at every run.
TEST_F(PopUpBonusRewards, AShowingCountsAndIsKept) {
    User().m_iLoginDays = 8;
    User().m_iEnabledBonusRewards = 1;
    SetTable("bonus_rewards",
             {"id\tuserTaskType\ttaskType\ttaskNum\treward\tvipReward\tlevel", "1\t3\t10\t30\t1,3\t1,3\t1"});
    BonusRewardLogic& bonus = *LogicMgr::Get()->m_BonusRewardLogic;
    // Doubled braces come out of Format as single ones, so the text parsed is {"ut":<server
    // time>,"l":[1]}.
    ASSERT_TRUE(bonus.ParseInfo(Format(R"({{"ut":{0},"l":[1]}})", UtilTime::GetServerTime())));
    bonus.InitResetTime();
    ASSERT_TRUE(bonus.IsOpen());
    // Three windows are allowed and one row exists, so the run ends by running out of checks. It
    // still reports "end" rather than "empty", because a window was shown.
    SetTable("popup_scene", {"id\tpopupScene\tcount", "1\t1\t3"});
    SetTable("popup_function", {"id\tfunctionId\tfunctionType\tsort\tfrequency\tpopupScene", "1\t6\t4\t1\t3\t1"});
    LobbyPopupLogic& registry = *LogicMgr::Get()->m_LobbyPopupLogic;
    registry.InitLobbyPopUpLogic();

    List<std::string> ended;
    registry.CheckPopUp(EPopUpType::Lobby, {this, [&] { ended.push_back("end"); }},
                        {this, [&] { ended.push_back("empty"); }});
    Settle();
    const auto window = UI::Get()->FindVisibleWindow<UIBonusRewardsWindow>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(ended.empty());
    window->Hide();
    Settle();
    EXPECT_EQ(ended, List<std::string>{"end"});

    registry.InitLobbyPopUpLogic();
    EXPECT_TRUE(registry.GetMatchPopUps(EPopUpType::Lobby).empty()) << "the showing was not kept";
}

} // namespace
} // namespace Zandrel
