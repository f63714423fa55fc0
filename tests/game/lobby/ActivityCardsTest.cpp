/*
 * Puts the two kinds of activity card on the real UI and checks what they show of books parsed
 * into the player's data. SetUp fills that data first, because the cards look their books up by
 * id. Tests then fill a card, let the UI settle and read the screen, or ask the card itself for
 * its book and progress. The books and the reading record are shared state, so a change to the
 * record shows whether a card reads it again.
 */
#include "engine/assets/Assets.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/templates/Template.h"
#include "game/lobby/EBookCoverType.h"
#include "game/lobby/activitycards/UIActivityBookItem.h"
#include "game/lobby/activitycards/UIFreeBookItem.h"
#include "game/lobby/details/UILobbyBookDetailsWindow.h"
#include "game/net/records/account/UserInfoRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

/// Two books, a mystery-romance and a comedy, on cards of the activities.
class ActivityCards : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        InstallPackedContent();
        UserData().m_iUserID = 100;
        UserInfoResDef res;
        // Tags are separated by '#', so book 500 has two genres and 501 has one. The shared id is
        // the edition's less 450, which makes 50 and 51.
        for (const auto& [id, tags] : {std::pair{500, "2#1"}, std::pair{501, "4"}}) {
            const BookBase base{.BookName = Concat("Title ", id),
                                .OpenDate = 1,
                                .Language = 2,
                                .BigBookId = id - 450,
                                .olBookId = {id},
                                .OpenLanguages = {2},
                                .olChapterCount = {3},
                                .BookTags = tags};
            res.bookList.push_back({.BookId = id, .bookKey = "k", .bookBase = MakeShared<BookBase>(base)});
        }
        DataCenter::Get()->RenewForLogin();
        BookData().ParseUserBooks(res);
    }

    template <class Card>
    Ref<Card> Make(const std::string& name) {
        // Folder and template bear the same name. The copy hangs under the UI's root node, so that
        // it is laid out and can be found on screen.
        return Assets::LoadBuiltIn<Template>(Concat("Blueprint/UI/", name, '/', name))
            ->Instantiate<Card>(UI::Get()->GetNode());
    }
};

TEST_F(ActivityCards, AFreeBookCardShowsTheBookItsGenreAndTheShareOfTheChapterRead) {
    const auto read = MakeShared<DataOfficialBookRead>();
    // The record holds the share read, so 45 of a hundred is 0.45.
    read->m_dicCurChapterProgressInter.Set("500", 0.45f);
    // The reading record is filed under the shared id 50, while the progress inside it is keyed by
    // the edition's id as text, "500".
    BookData().m_dicOfficialBookReadingList.Set(50, read);

    const auto card = Make<UIFreeBookItem>("UIFreeBookItem");
    card->InitData({}, 500, EBookCoverType::TicketFree, 255, 0, -3);
    Settle();
    EXPECT_TRUE(Shows("Title 500"));
    // A tag index below 0 shows the first genre.
    const std::string first = card->GetBook()->GetBookGenreByIndex(0);
    EXPECT_FALSE(first.empty());
    // The two genres must differ, or finding the first on screen would not prove which index was
    // used.
    EXPECT_NE(first, card->GetBook()->GetBookGenreByIndex(1));
    EXPECT_TRUE(Shows(first));
    EXPECT_FLOAT_EQ(card->GetProgress(), 0.45f);
    EXPECT_FLOAT_EQ(card->GetNode()->GetInChildren<Slider>()->Value(), 0.45f);

    // The same book and kind again refills nothing; another book does.
    read->m_dicCurChapterProgressInter.Set("500", 0.9f);
    // The record now says 0.9, but the slider stays at 0.45 because the card skips the refill.
    card->InitData({}, 500, EBookCoverType::TicketFree, 255, 0, 0);
    EXPECT_FLOAT_EQ(card->GetNode()->GetInChildren<Slider>()->Value(), 0.45f);
    card->InitData({}, 501, EBookCoverType::TicketFree, 255, 1, 0);
    Settle();
    EXPECT_TRUE(Shows("Title 501"));
    // Book 501 has no reading record, so the slider must fall back to 0 and not keep the share of
    // the book before.
    EXPECT_FLOAT_EQ(card->GetNode()->GetInChildren<Slider>()->Value(), 0);
}

TEST_F(ActivityCards, AFreeBookCardKeepsItsHiddenChoicesMarkOffThePaintedTitle) {
    const auto card = Make<UIFreeBookItem>("UIFreeBookItem");
    card->InitData({}, 500, EBookCoverType::TicketFree, 255, 0, 0);
    const Ref<Node> mark = card->GetNode()->FindDescendant("imgTask");
    const Ref<Node> cover = card->GetNode()->FindDescendant("imgCover");
    ASSERT_TRUE(mark && cover);
    // The mark starts hidden, so it is switched on by hand to get its place on the screen.
    mark->SetActive(true);
    Settle();
    // The cover's art paints the book's title across its lower part.
    const Rect markRect = Canvas::ScreenRect(*mark), coverRect = Canvas::ScreenRect(*cover);
    // Screen y grows upwards here, so the mark has to stay in the upper half of the cover, clear
    // of the title, without rising past its top edge.
    EXPECT_GE(markRect.min.y, (coverRect.min.y + coverRect.max.y) / 2);
    EXPECT_LE(markRect.max.y, coverRect.max.y);
}

TEST_F(ActivityCards, AFreeBookCardWithoutItsBookOpensNothing) {
    const auto card = Make<UIFreeBookItem>("UIFreeBookItem");
    card->InitData({}, 999, EBookCoverType::TicketFree, 255, 0, 0);
    card->OnClickBookGrid();
    Settle();
    const auto details = UI::Get()->FindWindow<UILobbyBookDetailsWindow>();
    // The window may not exist at all or may exist hidden; both mean that the click opened
    // nothing.
    EXPECT_TRUE(!details || !details->IsVisible());
    EXPECT_FALSE(card->GetBook());
}

TEST_F(ActivityCards, AnActivityCardHidesUntilItsBookArrivesAndKeepsItAfterAnEmptyAnswer) {
    const auto card = Make<UIActivityBookItem>("UIActivityBookItem");
    // An empty answer hides a card that has no book yet. The same answer further down changes
    // nothing, because by then the card holds book 501.
    card->GetBookCallBback(nullptr);
    EXPECT_FALSE(card->GetNode()->IsActiveSelf());

    card->GetBookCallBback(BookData().GetBookDataById(501));
    Settle();
    EXPECT_TRUE(card->GetNode()->IsActiveSelf());
    EXPECT_TRUE(Shows("Title 501"));

    card->GetBookCallBback(nullptr);
    EXPECT_TRUE(card->GetNode()->IsActiveSelf());
    EXPECT_EQ(card->GetBook()->m_iId, 501);
}

TEST_F(ActivityCards, AnActivityCardOfAKnownBookShowsAtOnce) {
    const auto card = Make<UIActivityBookItem>("UIActivityBookItem");
    // This card is given the shared id 50, not the edition's 500. The book is already in the
    // player's data, so the title appears without a callback from the test.
    card->Init({}, {}, 50, 0, 0);
    Settle();
    EXPECT_TRUE(card->GetNode()->IsActiveSelf());
    EXPECT_TRUE(Shows("Title 500"));
}

} // namespace
} // namespace Zandrel
