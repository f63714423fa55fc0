/*
 * Checks the player's book lists in two places: the full window, which loads a grid page by page
 * as it is pulled past its end, and the shelf on the profile page, which shows five books at most.
 * The fixture registers twenty books and marks them as favourites by their big book ids, leaving
 * the reading history empty. A derived fixture adds two unknown favourites and a scripted service,
 * so that loading the second page has to go over the network. Scroll positions below zero stand
 * for a pull past the end.
 */
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/net/Http.h"
#include "game/kernel/DataGameParam.h"
#include "game/lobby/EBookCoverType.h"
#include "game/lobby/mybooks/UIMyBooksPanel.h"
#include "game/lobby/mybooks/UIMyBooksWindow.h"
#include "game/net/records/account/UserInfoRecords.h"
#include "game/net/support/ScriptedService.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/profile/UIProfileCover.h"
#include "game/profile/UIProfileWindow.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

/// A player with twenty favourites, all of which the client knows.
class MyBooks : public WindowTest {
protected:
    // Must stay above UIMyBooksListPanel::pageNum, or the first page would already hold everything
    // and there would be nothing left to pull.
    static constexpr int Favourites = 20;

    void SetUp() override {
        WindowTest::SetUp();
        InstallPackedContent();
        UserData().m_iUserID = 100;
        UserInfoResDef res;
        // A book has two ids here: the edition is 500 + i and the big book is 50 + i. The
        // favourites and history lists hold the big ones, so "Title 6" is entry 56 in a list.
        for (int i = 0; i < Favourites; ++i) {
            const BookBase base{.BookName = Concat("Title ", i),
                                .OpenDate = 1,
                                .Language = 2,
                                .BigBookId = 50 + i,
                                .olBookId = {500 + i},
                                .OpenLanguages = {2},
                                .olChapterCount = {3}};
            res.bookList.push_back({.BookId = 500 + i, .bookKey = "k", .bookBase = MakeShared<BookBase>(base)});
        }
        // The player data is renewed before the books and favourites go in, so that they land in
        // the renewed data.
        DataCenter::Get()->RenewForLogin();
        BookData().ParseUserBooks(res);
        for (int i = 0; i < Favourites; ++i) BookData().m_listFavoriteBooks.push_back(50 + i);
    }
};

TEST_F(MyBooks, TheGridShowsEighteenThenAllTwentyWhenPulled) {
    // The window is fetched first and then opened through its own ShowWindow, because that call
    // takes the list to start with.
    const auto window = UI::Get()->GetWindow<UIMyBooksWindow>();
    window->ShowWindow(EBookCoverType::Favorite);
    Settle();
    // Grid 0 holds the favourites and grid 1 the reading history.
    const auto grid = window->Grid(0);
    EXPECT_EQ(grid->GetLoadCount(), UIMyBooksListPanel::pageNum);
    EXPECT_FALSE(grid->IsLoadFinish());

    // One pull past the end brings the second page, which holds just the 2 books left after 18.
    // The client knows them all, so a few frames are enough.
    grid->GetNode()->GetInChildren<ScrollView>()->SetVerticalPosition(-0.1f);
    RunFrames(3);
    EXPECT_EQ(grid->GetLoadCount(), Favourites);
    EXPECT_TRUE(grid->IsLoadFinish());
    EXPECT_TRUE(Shows("(20)"));
}

/// The same player with two more favourites that the client does not know, so the second page asks the service.
class MyBooksFetching : public MyBooks {
protected:
    // Points the lobby at the scripted service. The member m_service is constructed before this
    // hook can run, so its address already exists.
    void BeforeStart() override { DataGameParam::s_sLobbyUrl = m_service.Url(); }
    void SetUp() override {
        MyBooks::SetUp();
        Http::SetPatience(20);
        // These ids lie outside 50 to 69 and have no book data. With 22 favourites the second page
        // holds 68, 69, 900 and 901.
        BookData().m_listFavoriteBooks.Append({900, 901});
    }
    // Belongs to the fixture, so every test starts with an empty record of calls and its own
    // script.
    ScriptedService m_service;
};

TEST_F(MyBooksFetching, AFailedPageIsAskedForAgainOnlyByANewPull) {
    const auto window = UI::Get()->GetWindow<UIMyBooksWindow>();
    window->ShowWindow(EBookCoverType::Favorite);
    Settle();
    const auto grid = window->Grid(0);
    const auto scroll = grid->GetNode()->GetInChildren<ScrollView>();
    ASSERT_EQ(grid->GetLoadCount(), UIMyBooksListPanel::pageNum);

    // The service does answer, but with a code that reports failure, so the page fails without the
    // connection breaking.
    m_service.Will({ScriptedService::Answer::Reply(R"({"code":1})")});
    // Counted just before the pull, so that any calls made while the window opened do not matter.
    const int before = m_service.Calls().Count();
    scroll->SetVerticalPosition(-0.1f);
    // Waits for the call to arrive and for the workers to finish, since checking earlier could
    // miss a repeat sent after the failure is handled.
    ASSERT_TRUE(RunUntil([&] { return m_service.Calls().Count() > before && !Workers::IsAnyInFlight(); }));
    // Still held past the end: nothing more goes out.
    for (int i = 0; i < 30; ++i) {
        // The position is set anew in each frame so that the view stays past the end throughout
        // and never counts as let go.
        scroll->SetVerticalPosition(-0.1f);
        RunFrames(1);
    }
    EXPECT_EQ(m_service.Calls().Count(), before + 1);
    // The failed page adds nothing, not even the two books on it that the client does know.
    EXPECT_EQ(grid->GetLoadCount(), UIMyBooksListPanel::pageNum);

    // Let go and pulled again, the page is asked for once more.
    scroll->SetVerticalPosition(0.5f);
    // Frames have to run between letting go and pulling again, or the grid would never see the
    // release.
    RunFrames(2);
    scroll->SetVerticalPosition(-0.1f);
    ASSERT_TRUE(RunUntil([&] { return m_service.Calls().Count() > before + 1; }));
    // The request must name the unknown book, which shows that it asks for the same page again.
    EXPECT_NE(m_service.Calls().back().Record().Dump().find("900"), std::string::npos);
    TakeErrors();
}

// The fixture fills the favourites alone, so the history is empty without further setup.
TEST_F(MyBooks, AnEmptyHistoryShowsItsPlaceholder) {
    const auto window = UI::Get()->GetWindow<UIMyBooksWindow>();
    window->ShowWindow(EBookCoverType::ContinueReading);
    Settle();
    EXPECT_EQ(window->Grid(1)->GetLoadCount(), 0);
    EXPECT_TRUE(Shows("^text_books_read"));
}

TEST_F(MyBooks, TheProfileShelfShowsTheFiveLatestBooksOfTheChosenList) {
    // The history keeps the latest book last.
    for (int i = 0; i < 7; ++i) BookData().m_listContinueReadingBooks.push_back(50 + i);
    const auto page = Show<UIProfileWindow>();
    const auto shelf = page->GetMyBooksPanel();
    // The shelf lies below the fold of the page.
    page->OwnNode().GetInChildren<ScrollView>()->Reveal(shelf->GetNode());
    Settle();
    EXPECT_EQ(shelf->GetBookCoverType(), EBookCoverType::Favorite);
    // Favourites are taken from the front of their list, 50 to 54, unlike the history below.
    EXPECT_EQ(shelf->GetBooks(), (List<int>{50, 51, 52, 53, 54}));
    EXPECT_TRUE(Shows("(20)"));
    // The count of the list that is not chosen is shown as well, and both count whole lists, not
    // the five covers.
    EXPECT_TRUE(Shows("(7)"));

    shelf->OnClickHistory();
    Settle();
    // The history was filled with 50 to 56 and is read from its end, so it starts at 56 and stops
    // after five at 52.
    EXPECT_EQ(shelf->GetBooks(), (List<int>{56, 55, 54, 53, 52}));
    // Asserted because the next line indexes the first cover.
    ASSERT_EQ(shelf->GetCovers().Count(), 5);
    EXPECT_EQ(shelf->GetCovers()[0]->GetBook()->m_iBigBookId, 56);
    EXPECT_TRUE(Shows("Title 6"));
}

TEST_F(MyBooks, TheProfileShelfSaysWhatAnEmptyListWillHoldAndOpensTheWholeList) {
    const auto page = Show<UIProfileWindow>();
    const auto shelf = page->GetMyBooksPanel();
    // The shelf lies below the fold of the page.
    page->OwnNode().GetInChildren<ScrollView>()->Reveal(shelf->GetNode());
    Settle();
    shelf->OnClickHistory();
    Settle();
    EXPECT_TRUE(shelf->GetBooks().empty());
    EXPECT_TRUE(Shows("^text_books_read"));
    // An empty list leaves the cards in place but switched off, so they are checked by their own
    // flags.
    for (const auto& card : shelf->GetCovers()) EXPECT_FALSE(card->GetNode()->IsActiveSelf());

    // A book favourited elsewhere shows when the page comes back.
    BookData().m_listFavoriteBooks.clear();
    shelf->OnClickFavorite();
    Settle();
    EXPECT_TRUE(Shows("^text_books_like"));
    BookData().m_listFavoriteBooks.push_back(51);
    // The list was changed behind the shelf's back, so the page is hidden and shown again to make
    // the shelf read it anew.
    page->Hide();
    page->Show();
    Settle();
    EXPECT_EQ(shelf->GetBooks(), (List<int>{51}));

    shelf->OnClickMore();
    Settle();
    const auto window = UI::Get()->FindWindow<UIMyBooksWindow>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsVisible());
    // The whole list opens with the one favourite left, in the favourites grid that the shelf had
    // chosen.
    EXPECT_EQ(window->Grid(0)->GetLoadCount(), 1);
}

} // namespace
} // namespace Zandrel
