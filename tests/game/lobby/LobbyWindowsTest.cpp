/*
 * Drives the lobby's home page and its surrounding shell through real windows, with made-up tables
 * and a made-up service answer in place of live ones. The fixture loads books, then the two layout
 * tables, then the answer that fills the rows, so that a window shown afterwards finds its data in
 * place. Tests that need another layout replace the tables and parse a new answer before they show
 * the page. Time passes only as a test runs it, so countdowns, routines and page changes are
 * checked after a run or a settle.
 */
#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/FreeBookLogic.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/BookLogCollection.h"
#include "game/lobby/LobbyLogic.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/RedDotLogic.h"
#include "game/lobby/ReddotTrans.h"
#include "game/lobby/banners/BaseBanner.h"
#include "game/lobby/banners/TopBanner.h"
#include "game/lobby/home/CommonMoudle.h"
#include "game/lobby/home/UINewLobbyWindow.h"
#include "game/lobby/shell/ELobbyBottomBtnType.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/net/records/account/UserInfoRecords.h"
#include "game/net/records/books/BookRecords.h"
#include "game/net/records/books/LobbyRecords.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/support/WindowTest.h"
#include "tools/drive/Sight.h"

namespace Zandrel {
namespace {

using testing::ElementsAre;

// A window shown by a test reads what SetUp left behind, so changes to tables, user or answer
// belong before the call to Show.
class LobbyWindows : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        User().m_iUserID = 5;
        User().m_RegCountry = "US";
        // Registering at the current server time makes the account brand new; the layout rows
        // below all start at a lifeDay of 1.
        User().m_iRegDate = UtilTime::GetServerTime();
        List<OfficialBookRes> books;
        // Seven books are one more than the limitShowCount of 6 in the table below, which is what
        // lets one row overflow.
        for (int id : {1, 2, 3, 4, 5, 6, 7})
            books.push_back({.BookId = id,
                             .bookBase = MakeShared<BookBase>(BookBase{.BookName = Concat("Story ", id),
                                                                       .OpenDate = 1,
                                                                       .Language = 2,
                                                                       .BigBookId = id,
                                                                       .olBookId = {id},
                                                                       .OpenLanguages = {2},
                                                                       .olChapterCount = {3}})});
        BookData().ParseOfficialBook(books);
        // The first string holds the tab-separated column names and the others hold one row
        // apiece. Both rows have the same limit of 6, so they differ in style and in how many
        // books the answer gives them.
        SetTable("lobby_moudle", {"id\tmoudleId\tstyle\tlimitShowCount\ttitle\tisBook", "1\tpicks\tCover\t6\tPicks\t1",
                                  "2\tfew\tMiniCover\t6\tFew\t1"});
        // The moudle column refers to the id column of lobby_moudle, and order gives the place on
        // the page. The player's country is US, for which there is no row, so the default rows
        // have to serve.
        SetTable("lobby_moudle_country", {"id\tcountry\tlifeDay\tmaxLifeDay\torder\tmoudle", "1\tdefault\t1\t0\t1\t1",
                                          "2\tdefault\t1\t0\t2\t2"});
        UserInfoResDef res;
        // The lists are keyed by moudleId. "picks" gets 7 books against a limit of 6 and "few"
        // gets exactly 6, the two sides of the boundary that decides whether "More" is offered.
        res.recommend292 = MakeShared<LobbyRecommend292>(
            LobbyRecommend292{.custom = {{"picks", {1, 2, 3, 4, 5, 6, 7}}, {"few", {1, 2, 3, 4, 5, 6}}}});
        LogicMgr::Get()->m_newLobbyLogic->ParseNewLobbyInfo(res);
        // The click test reads its entry from this collection, so the log is set up before any
        // card can be tapped.
        BookLogCollection::Get()->InitBookLog();
    }

    // Finds a row by the moudleId of its table entry. The result is empty when no row has that id,
    // and also when the row is not a CommonMoudle, so a test that is unsure of its row asserts it
    // before use.
    static Ref<CommonMoudle> MoudleNamed(const Ref<UINewLobbyWindow>& home, std::string_view id) {
        for (const auto& moudle : home->Moudles())
            if (moudle->GetConfig()->moudleId == id) return moudle.As<CommonMoudle>();
        return {};
    }
};

// Both rows draw 6 entries, so the count alone cannot tell them apart: 7 books leave one over and
// show "More", while 6 books fill the limit exactly and leave nothing to offer.
TEST_F(LobbyWindows, AModuleDrawsItsLimitAndOffersMoreOnlyWhenThereIsMore) {
    const auto home = Show<UINewLobbyWindow>();
    EXPECT_EQ(MoudleNamed(home, "picks")->EntryCount(), 6);
    EXPECT_TRUE(MoudleNamed(home, "picks")->IsMoreShown());
    EXPECT_EQ(MoudleNamed(home, "few")->EntryCount(), 6);
    EXPECT_FALSE(MoudleNamed(home, "few")->IsMoreShown());
    EXPECT_TRUE(Shows("Picks"));
}

// A journey taps a row's "More" by the row's title, wherever the rows above have put it; a row far out of sight has
// its title bar parked, and is still the one named.
TEST_F(LobbyWindows, TheDriverFindsARowsMoreByItsTitleEvenWhileTheRowIsParked) {
    const auto home = Show<UINewLobbyWindow>();
    const Ref<CommonMoudle> picks = MoudleNamed(home, "picks"), few = MoudleNamed(home, "few");
    // Parks the title bar by hand instead of scrolling, so the result does not depend on where the
    // rows happen to lie.
    picks->topRect->SetActive(false);
    constexpr auto More = "UINewLobbyWindow/moreBtnGo";
    EXPECT_THAT(Drive::Sight::NodesBy(More, "Picks"), ElementsAre(picks->moreBtnGo->GetNode()));
    // This button is inactive because the row has nothing more to show, yet the lookup by title
    // still has to return it.
    EXPECT_THAT(Drive::Sight::NodesBy(More, "Few"), ElementsAre(few->moreBtnGo->GetNode()));
    // A title that no row carries gives an empty list, not the nearest match.
    EXPECT_TRUE(Drive::Sight::NodesBy(More, "Nobody's row").empty());
    // The plain path names only active nodes: the parked one and the one hidden for want of more are not.
    EXPECT_TRUE(Drive::Sight::NodesAt(More).empty());
}

TEST_F(LobbyWindows, TheTicketFreeRowsCountdownTicksWithTheSecond) {
    // A Monday evening, with the row shown on Mondays: the ticket-free time runs out at midnight.
    UtilTime::JuageServerTimeOffset(DateTime(2026, 12, 28, 22, 30, 5).Milliseconds());
    // The clock has just been moved, so the registration time that SetUp took no longer agrees
    // with it and is taken again.
    User().m_iRegDate = UtilTime::GetServerTime();
    SetTable("lobby_moudle",
             {"id\tmoudleId\tstyle\tlimitShowCount\ttitle\tisBook\tshowDay", "1\tTicketFree\tCover\t6\tFree\t1\t1"});
    SetTable("lobby_moudle_country", {"id\tcountry\tlifeDay\tmaxLifeDay\torder\tmoudle", "1\tdefault\t1\t0\t1\t1"});
    UserInfoResDef res;
    // The recommendation is present but empty; the books for this answer come through
    // freeBookArray instead.
    res.recommend292 = MakeShared<LobbyRecommend292>();
    res.freeBookArray = {1, 2, 3};
    LogicMgr::Get()->m_newLobbyLogic->ParseNewLobbyInfo(res);
    const auto home = Show<UINewLobbyWindow>();
    RunSeconds(0.1f);
    const auto row = MoudleNamed(home, "TicketFree");
    // The row is checked before its label is touched, since MoudleNamed may return an empty
    // reference.
    ASSERT_TRUE(row && row->timeText->GetNode()->IsActive());
    const std::string first = row->timeText->Text();
    // From 22:30:05 to midnight is 1 hour, 29 minutes and 55 seconds. Only the hour and minute are
    // compared, because the seconds have already begun to run; the prefix holds for 55 seconds.
    EXPECT_TRUE(first.starts_with("01:29:")) << first;
    RunSeconds(1);
    EXPECT_NE(row->timeText->Text(), first);
    // Comparing with the logic's own string at the same moment shows that the label is current,
    // not merely different from before.
    EXPECT_EQ(row->timeText->Text(), LogicMgr::Get()->m_newLobbyLogic->GetTikcetFreeRemainTimeStr());
}

TEST_F(LobbyWindows, AFreeBookInTheTopBannerCountsDownToTheEndOfTheTicketFreeDaysNotOfItsEvent) {
    // A Monday evening, with tickets free on Mondays, while the event that makes the book free runs for years.
    UtilTime::JuageServerTimeOffset(DateTime(2026, 12, 28, 22, 30, 5).Milliseconds());
    // Read after the clock has been moved, so that the event's times below are relative to the
    // pretended Monday.
    const int now = UtilTime::GetServerTime();
    User().m_iRegDate = now;
    SetTable("lobby_moudle", {"id\tmoudleId\tstyle\tlimitShowCount\ttitle\tisBook\tshowDay",
                              "1\tTopBanner\tTopBanner\t5\t\t1\t", "2\tTicketFree\tCover\t6\tFree\t1\t1"});
    SetTable("lobby_moudle_country",
             {"id\tcountry\tlifeDay\tmaxLifeDay\torder\tmoudle", "1\tdefault\t1\t0\t1\t1", "2\tdefault\t1\t0\t2\t2"});
    LogicMgr::Get()->InitCustomActivityLogicDic();
    FreeBookLogic& free = *LogicMgr::Get()->m_FreeBookLogic;
    // The event began an hour ago and ends 1460 days from now. Counting down to its end would
    // therefore give a text in days, which the checks at the end can tell from the hour and a half
    // left until midnight. The sum still fits a 32-bit int, at about 1.92 billion seconds.
    free.activity = MakeShared<DataCustomActivity>(DataCustomActivity{.actiId = 301,
                                                                      .actiType = 3,
                                                                      .showTime = now - 3600,
                                                                      .startTime = now - 3600,
                                                                      .endTime = now + 1460 * 86400,
                                                                      .hideTime = now + 1460 * 86400});
    UserInfoResDef res;
    // Book 1 is in the top banner, in the ticket-free list and, further down, in the event's list,
    // so the banner has two possible ends to choose between.
    res.recommend292 = MakeShared<LobbyRecommend292>(LobbyRecommend292{.topBanner = {1}});
    res.freeBookArray = {1};
    LogicMgr::Get()->m_newLobbyLogic->ParseNewLobbyInfo(res);
    free.m_listFreeBooks = {1};
    const auto home = Show<UINewLobbyWindow>();
    RunSeconds(1);
    // Stays empty if the page built no top banner; the assertion after the loop stops the test
    // before it would be used.
    Ref<TopBanner> banner;
    for (const auto& moudle : home->Moudles())
        if (const auto each = moudle.As<TopBanner>()) banner = each;
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->ShownGroup(), "freeGroup");
    // The banner's time and the ticket-free row's both run out at midnight.
    EXPECT_EQ(Drive::Sight::LabelsWith("01:29:").Count(), 2);
    EXPECT_FALSE(Shows("Days"));
    // The logic is reached through the LogicMgr singleton, so the event is taken out again instead
    // of being left in it.
    free.activity = nullptr;
}

TEST_F(LobbyWindows, ACategoryRowIsTallEnoughForTheGenreBeneathItsCards) {
    // The category row carries two pipe-separated entries in functions and in functionImgs. The
    // ordinary row is placed after it so that there is a next row for the genre to run into.
    SetTable("lobby_moudle", {"id\tmoudleId\tstyle\tfunctions\tfunctionImgs\ttitle\tisBook",
                              "1\tCategory\tShortBanner\t1|2\tcategory_romance|category_mystery\tMoods\t0",
                              "2\tpicks\tCover\t\t\tPicks\t1"});
    SetTable("lobby_moudle_country",
             {"id\tcountry\tlifeDay\tmaxLifeDay\torder\tmoudle", "1\tdefault\t1\t0\t1\t1", "2\tdefault\t1\t0\t2\t2"});
    UserInfoResDef res;
    res.recommend292 = MakeShared<LobbyRecommend292>(LobbyRecommend292{.custom = {{"picks", {1, 2, 3}}}});
    LogicMgr::Get()->m_newLobbyLogic->ParseNewLobbyInfo(res);
    const auto home = Show<UINewLobbyWindow>();
    RunSeconds(0.5f);
    const auto moods = MoudleNamed(home, "Category");
    ASSERT_TRUE(moods);
    const auto card = moods->GetNode()->GetInChildren<BaseBanner>();
    ASSERT_TRUE(card);
    // The genre label and the row sit at different depths of the tree, so their edges are compared
    // as world rectangles; local ones would have different origins.
    const Ref<Node> genre = card->GetNode()->FindDescendant("categoryText");
    ASSERT_TRUE(genre && genre->IsActive());
    // The genre's foot lies within the row (y grows upwards), so the next row's title never runs into it.
    EXPECT_GE(genre->WorldRect().min.y, moods->GetNode()->WorldRect().min.y);
}

TEST_F(LobbyWindows, TappingACardLogsAClickWithItsPlace) {
    const auto home = Show<UINewLobbyWindow>();
    const auto card = MoudleNamed(home, "picks")->GetNode()->GetInChildren<BaseBanner>();
    ASSERT_TRUE(card);
    card->OnClickBanner();
    const auto& pending = BookLogCollection::Get()->Pending();
    // Asserted, not just expected, because back() on an empty list is undefined.
    ASSERT_FALSE(pending.empty());
    EXPECT_EQ(pending.back().action, "click");
    // The first card holds the first book of the "picks" list, which is book 1, and places are
    // counted from 0.
    EXPECT_EQ(pending.back().bookId, 1);
    EXPECT_EQ(pending.back().module, "picks");
    EXPECT_EQ(pending.back().bookPos, 0);
}

TEST_F(LobbyWindows, SubPagesStackTheirBackActionsAndTheBarReturnsWithTheLast) {
    const auto lobby = Show<UILobbyWindow>();
    List<int> ran;
    // The callbacks write to ran by reference, so the order of the numbers in it is the order in
    // which the actions ran.
    lobby->HideBottomWithBackBtn({Owner::None(), [&] { ran.push_back(1); }});
    // The second argument asks for the action to be appended: the first one stays beneath it,
    // which makes the count 2.
    lobby->HideBottomWithBackBtn({Owner::None(), [&] { ran.push_back(2); }}, true);
    EXPECT_EQ(lobby->BackActionCount(), 2);
    lobby->OnClickBtnBack();
    // The newest action runs first, and the bar stays hidden because one action is still waiting.
    EXPECT_THAT(ran, ElementsAre(2));
    // IsActiveSelf looks at the panel's own flag, so the check is not swayed by whether its
    // parents are active.
    EXPECT_FALSE(lobby->GetNode()->FindDescendant("bottomPanel")->IsActiveSelf());
    lobby->OnClickBtnBack();
    EXPECT_THAT(ran, ElementsAre(2, 1));
    EXPECT_TRUE(lobby->GetNode()->FindDescendant("bottomPanel")->IsActiveSelf());
    // Without append the older action is dropped, unrun; on an empty stack the last action runs again.
    lobby->HideBottomWithBackBtn({Owner::None(), [&] { ran.push_back(3); }});
    // This call replaces action 3. The first press then runs 4 and empties the stack, and the
    // second press runs 4 again, which gives 2, 1, 4, 4.
    lobby->HideBottomWithBackBtn({Owner::None(), [&] { ran.push_back(4); }});
    lobby->OnClickBtnBack();
    lobby->OnClickBtnBack();
    EXPECT_THAT(ran, ElementsAre(2, 1, 4, 4));
}

TEST_F(LobbyWindows, TheTicketLabelCountsUpToTheSum) {
    const auto lobby = Show<UILobbyWindow>();
    // NumJump yields a routine that advances as frames run, so the label is read after half a
    // second, by when it must stand at 5 + 10 = 15.
    lobby->StartRoutine(lobby->NumJump(2, 5, 10));
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("15"));
}

TEST_F(LobbyWindows, TheMenuDotSumsUpTheSideNavigationsNews) {
    const auto lobby = Show<UILobbyWindow>();
    // The search passes true to include inactive nodes, since a dot that is off would otherwise
    // not be found. A missing dot also gives false, so it is the later EXPECT_TRUE that proves the
    // dot exists.
    const auto menuDot = [&] {
        for (const auto& dot : lobby->GetNode()->GetAllInChildren<ReddotTrans>(true))
            if (dot->m_ERedDotType == ERedDotType::LobbyTopMenu) return dot->GetNode()->IsActiveSelf();
        return false;
    };
    LogicMgr::Get()->m_RedDotLogic->RefreshLobbyWindowRedDot();
    EXPECT_FALSE(menuDot());
    User().m_iNotificationsCount = 2;
    // The side navigation reports its news through the return value, with its window never opened
    // in this test. The lobby refresh that follows must then light the menu dot.
    EXPECT_TRUE(LogicMgr::Get()->m_RedDotLogic->RefreshNavigationWindowRedDot());
    LogicMgr::Get()->m_RedDotLogic->RefreshLobbyWindowRedDot();
    EXPECT_TRUE(menuDot());
}

// The day's first hint over the event tab stands over the home page alone, where it covers nothing that matters: over
// the task list it hid the rows at its foot. It comes back with the home page until the events have been opened.
TEST_F(LobbyWindows, TheEventTabsHintShowsOnTheHomePageUntilTheEventsAreOpened) {
    using enum ELobbyBottomBtnType;
    // Both first-visit flags are set before the window is shown, as the hint must already be up
    // when it opens.
    User().m_iDayFirstLogin = 1;
    User().m_iFirstLoginLobby = 1;
    const auto lobby = Show<UILobbyWindow>();
    const Ref<Node> hint = lobby->GetNode()->FindDescendant("panelEventTips");
    ASSERT_TRUE(hint->IsActiveSelf());
    // The steps build on one another and cannot be reordered. BookShelf, the home page here, shows
    // the hint twice and then no longer, and the sole difference is that Event was opened just
    // before the last step.
    const struct {
        ELobbyBottomBtnType page;
        bool shown;
    } steps[] = {{TaskCenter, false}, {BookShelf, true}, {Update, false},
                 {BookShelf, true},   {Event, false},    {BookShelf, false}};
    for (const auto& step : steps) {
        lobby->OnClickBottomBtn(step.page, false);
        Settle();
        EXPECT_EQ(hint->IsActiveSelf(), step.shown) << EnumName(step.page);
    }
}

} // namespace
} // namespace Zandrel
