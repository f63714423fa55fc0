/*
 * Covers the book details page and the chapter reset list, first as plain rules and then as
 * windows driven by real taps and swipes. The window cases talk to a scripted service that records
 * the requests it gets and gives prepared answers, so a test can refuse one chosen request. An
 * answer has to be scripted before the action that asks for it, and after earlier requests are
 * done. Replies arrive on later frames, which is why the helpers run the game until no request is
 * in flight before anything is checked.
 */
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/gfx/InputQueue.h"
#include "engine/net/Http.h"
#include "game/kernel/DataGameParam.h"
#include "game/lobby/details/DetailsRules.h"
#include "game/lobby/details/UIChapterResetWindow.h"
#include "game/lobby/details/UILobbyBookDetailsWindow.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/account/UserInfoRecords.h"
#include "game/net/support/ScriptedService.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/playerdata/saves/DataLocalRecord.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"
#include "tools/drive/Sight.h"

namespace Zandrel {
namespace {

namespace Rules = DetailsRules;

TEST(BookDetailsRules, SummariesAreCutAfter220UnitsAndNeverInsideAPair) {
    const std::string short219(219, 'a');
    EXPECT_EQ(Rules::CutSummary(short219), short219);
    EXPECT_EQ(Rules::CutSummary(std::string(300, 'b')), std::string(220, 'b') + "...");
    // A pair that would straddle the cut stays out whole.
    const std::string paired = std::string(219, 'c') + "\xF0\x9F\x8C\x99" + std::string(20, 'd');
    // The pair takes units 220 and 221, so a plain cut at 220 would leave half of it. The summary
    // ends one unit earlier instead.
    EXPECT_EQ(Rules::CutSummary(paired), std::string(219, 'c') + "...");
}

TEST(BookDetailsRules, OnlyALongSidewaysDragTurnsThePage) {
    const struct {
        // The drag must exceed 100, so 100 itself does nothing. It must also be more sideways than
        // upright: 150 across and 160 along turns no page. Dragging left goes forward.
        Vec2 moved;
        int step;
    } cases[] = {{{100, 0}, 0}, {{101, 0}, -1}, {{-101, 0}, 1}, {{-100, 0}, 0}, {{150, 160}, 0}, {{-150, 90}, 1}};
    for (const auto& [moved, step] : cases) EXPECT_EQ(Rules::PageStep({300, 800}, Vec2{300, 800} + moved), step);
}

TEST(BookDetailsRules, TheChapterListOpensAtTheChapterBeingRead) {
    EXPECT_EQ(Rules::ChapterScrollPosition(6, 6), 1);
    // 1 is the top of the list and 0 its end. Chapter 6 of 16 gives 0.5, not the 2/3 that its
    // plain share of the rows, 1 - 5/15, would give.
    EXPECT_FLOAT_EQ(Rules::ChapterScrollPosition(6, 16), 0.5f);
    EXPECT_EQ(Rules::ChapterScrollPosition(1, 16), 1);
    EXPECT_EQ(Rules::ChapterScrollPosition(16, 16), 0);
    // A record beyond the list still lands inside it.
    EXPECT_EQ(Rules::ChapterScrollPosition(30, 16), 0);
}

TEST(BookDetailsRules, OnlyTheStartedChapterBeingReadCanBeReplayed) {
    using Look = Rules::ChapterRowLook;
    const auto same = [](Look a, Look b) { return a.resettable == b.resettable && a.locked == b.locked; };
    // The chapter being read is locked or replayable depending on the last flag. Earlier chapters
    // are open but cannot be replayed, and later ones are locked.
    EXPECT_TRUE(same(Rules::ChapterRow(3, 3, true), Look{false, true}));
    EXPECT_TRUE(same(Rules::ChapterRow(1, 3, false), Look{false, false}));
    EXPECT_TRUE(same(Rules::ChapterRow(3, 3, false), Look{true, false}));
    EXPECT_TRUE(same(Rules::ChapterRow(4, 3, false), Look{false, true}));
}

/// Three books of one list, the last of which the client does not hold, facing a scripted service.
class BookDetails : public WindowTest {
protected:
    static constexpr int Known = 2;
    static constexpr int Unknown = 999;

    // The service is a member of the fixture, so it already exists and knows its address when this
    // hook runs.
    void BeforeStart() override { DataGameParam::s_sLobbyUrl = m_service.Url(); }

    void SetUp() override {
        WindowTest::SetUp();
        InstallPackedContent();
        Http::SetPatience(20);
        UserData().m_iUserID = 100;
        UserInfoResDef res;
        // Gives editions 101 and 102 under the shared ids 11 and 12, with three chapters each.
        // Edition 301 has 16, enough for the chapter list to scroll.
        for (int i = 0; i < Known; ++i) res.bookList.push_back(Edition(101 + i, 11 + i, 3));
        res.bookList.push_back(Edition(301, 31, 16));
        // The record is filed under the shared id 31, while the progress map inside it names
        // edition 301.
        res.readBookList = {{.bookId = 31, .curChapterId = 6, .curChapterProgressInter = R"({"map":[[301,0.4]]})"}};
        DataCenter::Get()->RenewForLogin();
        BookData().ParseUserBooks(res);
        BookData().ParseUserReading(res);
        LocalRecord().LoadLocalData();
    }

    // The lists run in parallel, one entry per edition, so a book with a single edition has one
    // value in each. The like count starts at 10, which the favourite tests rely on.
    static OfficialBookRes Edition(int id, int bigId, int chapters) {
        const BookBase base{.BookName = Concat("Title ", id),
                            .BookSummary = "A summary.",
                            .OpenDate = 1,
                            .Language = int(ELanguageType::EN),
                            .BigBookId = bigId,
                            .olBookId = {id},
                            .OpenLanguages = {2},
                            .olChapterCount = {chapters},
                            .olFinishState = {1}};
        return {.BookId = id, .BookLike = 10, .bookKey = "key", .bookBase = MakeShared<BookBase>(base)};
    }

    static Shared<DataOfficialBook> Book(int id) { return BookData().GetBookDataById(id); }

    Ref<UILobbyBookDetailsWindow> Open(int index) {
        const auto window = UI::Get()->GetWindow<UILobbyBookDetailsWindow>();
        // For a book the client lacks, the getter returns null and passes the id out through its
        // parameter, so that the window can ask the service for it. For a known book both
        // parameters stay untouched.
        auto getter = [](int i, int& bookId, int& bigBookId) -> Shared<DataOfficialBook> {
            if (i < Known) return Book(101 + i);
            bookId = Unknown;
            return nullptr;
        };
        window->ShowWindow(getter, Known + 1, index, "category", nullptr, 0, "", {});
        Settle();
        RunSeconds(1);
        // Opening reports the book's face; it must have had its answer before a test scripts the next ones.
        WaitForQuiet();
        return window;
    }

    /// A finger across the page, through real input.
    static void Swipe(float dx) {
        const auto area = Drive::Sight::NodesAt("UILobbyBookDetailsWindow/m_touchEvent");
        // A fatal assertion leaves this helper but not the test that called it.
        ASSERT_FALSE(area.empty());
        const Vec2 from = Drive::Sight::PointOf(*area[0]);
        InputQueue::PushPointerDown(from);
        // A frame between the events lets the game see the press, the six moves and the release
        // one after another. A swipe of 400 moves by about 67 a step and ends well past the 100
        // needed to turn a page.
        RunFrames(1);
        for (int step = 1; step <= 6; ++step) {
            InputQueue::PushPointerMove(from + Vec2{dx * float(step) / 6, 0});
            RunFrames(1);
        }
        InputQueue::PushPointerUp(from + Vec2{dx, 0});
        RunFrames(2);
    }

    List<int> SentIds() const {
        List<int> ids;
        // The service keeps its calls for the whole test, so an id found here may come from any
        // earlier step, the opening included.
        for (const auto& call : m_service.Calls()) ids.push_back(call.Record()["msgType"].AsInt());
        return ids;
    }

    /// Runs until every request sent so far has been answered and its reply handled.
    static void WaitForQuiet() {
        ASSERT_TRUE(RunUntil([] { return !Workers::IsAnyInFlight(); }));
        RunSeconds(0.2f);
    }

    /// Runs until the service has been asked `count` times in all, and has answered.
    void WaitForCalls(int count) {
        // Both conditions are needed: the count alone is reached while the answer is still on its
        // way, and quiet alone already holds before the request is sent.
        ASSERT_TRUE(RunUntil([&] { return m_service.Calls().Count() >= count && !Workers::IsAnyInFlight(); }));
        RunSeconds(0.2f);
    }

    ScriptedService m_service;
};

TEST_F(BookDetails, PagingStopsAtBothEndsAndStaysOnABookThatCannotBeFetched) {
    const auto window = Open(0);
    Swipe(400);
    EXPECT_TRUE(Shows("^text_none_left"));
    EXPECT_EQ(window->ShownIndex(), 0);

    Swipe(-400);
    RunSeconds(1);
    WaitForQuiet();
    EXPECT_EQ(window->ShownIndex(), 1);
    EXPECT_EQ(window->ShownBook(), Book(102));

    // The service knows nothing of the third book.
    const int asked = int(m_service.Calls().Count());
    m_service.Will({ScriptedService::Answer::Reply(R"({"code":1})")});
    Swipe(-400);
    WaitForCalls(asked + 1);
    EXPECT_EQ(window->ShownIndex(), 1);
    // A failed fetch must end the page turn as well as keep the index; the swipe back below shows
    // that paging still works.
    EXPECT_FALSE(window->IsPaging());
    EXPECT_TRUE(SentIds().Contains(HttpMsgId::HANDLE_OFFICAL_GET_BOOK_INFO));

    Swipe(400);
    RunSeconds(1);
    EXPECT_EQ(window->ShownBook(), Book(101));
}

TEST_F(BookDetails, FavouriteTapsAreSentOnceAndNeverLostToAPageTurn) {
    const auto window = Open(0);
    Tap("UILobbyBookDetailsWindow/btnFavorites");
    Tap("UILobbyBookDetailsWindow/btnFavorites");
    // Sending waits a while after a tap, so two quick taps cancel out and nothing goes to the
    // service.
    RunSeconds(1.5f);
    EXPECT_FALSE(SentIds().Contains(HttpMsgId::HANDLE_BOOK_GIVE_LIKE));
    EXPECT_FALSE(Book(101)->IsLike());

    // Turning the page at once still sends the tap, for the book it was made on.
    Tap("UILobbyBookDetailsWindow/btnFavorites");
    Swipe(-400);
    // The page turn also reports the new book's face, so wait for the favourite itself.
    ASSERT_TRUE(
        RunUntil([&] { return SentIds().Contains(HttpMsgId::HANDLE_BOOK_GIVE_LIKE) && !Workers::IsAnyInFlight(); }));
    RunSeconds(0.2f);
    // Kept in a local, so that both iterators of the search belong to the same list.
    const auto calls = m_service.Calls();
    const auto like = std::find_if(calls.begin(), calls.end(), [](const auto& call) {
        return call.Record()["msgType"].AsInt() == HttpMsgId::HANDLE_BOOK_GIVE_LIKE;
    });
    ASSERT_NE(like, calls.end());
    // The page already shows book 102, but the request must carry the book that was tapped.
    EXPECT_EQ((*like).Record()["bookId"].AsInt(), 101);
    EXPECT_TRUE(Book(101)->IsLike());
    EXPECT_EQ(Book(101)->m_iBookLike, 11);
}

TEST_F(BookDetails, ARefusedFavouriteTakesTheMarkAndTheCountBack) {
    Open(0);
    m_service.Will({ScriptedService::Answer::Reply(R"({"code":1})")});
    Tap("UILobbyBookDetailsWindow/btnFavorites");
    // The mark is set at the tap, before the service has answered; the refusal then has to undo
    // both the mark and the count.
    EXPECT_TRUE(Book(101)->IsLike());
    RunSeconds(1.5f);
    // The face report of the opening, then the favourite.
    WaitForCalls(2);
    EXPECT_TRUE(SentIds().Contains(HttpMsgId::HANDLE_BOOK_GIVE_LIKE));
    EXPECT_FALSE(Book(101)->IsLike());
    EXPECT_EQ(Book(101)->m_iBookLike, 10);
}

TEST_F(BookDetails, TheChapterListOpensHalfwayForChapterSixOfSixteen) {
    UI::Get()->GetWindow<UIChapterResetWindow>()->ShowWindow(301, {});
    Settle();
    const auto list = UI::Get()->FindWindow<UIChapterResetWindow>()->GetNode()->FindDescendant("chapterSroll");
    // The same 0.5 as the rule gives for chapter 6 of 16, now read from the laid-out list.
    EXPECT_FLOAT_EQ(list->Get<ScrollView>()->VerticalPosition(), 0.5f);
    EXPECT_TRUE(Shows("Chapter 6"));
}

TEST_F(BookDetails, ARefusedWholeBookResetKeepsTheProgressAndTheList) {
    int resets = 0;
    UI::Get()->GetWindow<UIChapterResetWindow>()->ShowWindow(301, {this, [&] { ++resets; }});
    Settle();
    m_service.Will({ScriptedService::Answer::Reply(R"({"code":1})")});
    // This tap only opens the question; the request goes out after the confirming tap below.
    Tap("UIChapterResetWindow/btnBookRestart");
    Settle();
    Tap("UIConfirmWindow/btnConfirm");
    // The details page was never opened here, so no report of a book's face comes first and the
    // reset is the first call.
    WaitForCalls(1);
    EXPECT_TRUE(SentIds().Contains(HttpMsgId::HANDLE_RESET_BOOK));
    // The callback is for a completed reset, so a refusal must not run it.
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(Book(301)->GetCurChapterOrderNum(), 6);
    EXPECT_TRUE(UI::Get()->IsWindowVisible<UIChapterResetWindow>());
}

} // namespace
} // namespace Zandrel
