/*
 * Checks what the covers on the profile's shelf log as they appear and are tapped, and which
 * edition of a book they show. The fixture fills the user's books first and then starts the log,
 * so a test finds both shelves ready when it shows the page. Appearances are triggered by calling
 * OnVisibleChange directly, and the newest pending log entry is then read.
 */
#include "engine/canvas/scroll/ScrollView.h"
#include "game/lobby/BookLogCollection.h"
#include "game/lobby/mybooks/UIMyBooksPanel.h"
#include "game/net/records/account/UserInfoRecords.h"
#include "game/net/records/books/ReadLogRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/profile/UIProfileCover.h"
#include "game/profile/UIProfileWindow.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

/// Two books on both shelves for a Spanish player: 60 has a Spanish edition, 61 only an English one.
class ProfileCover : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        InstallPackedContent();
        UserInfoResDef res;
        // Language 3 is Spanish and 2 is English. The single edition of each book has ten times
        // its big id, so 60 holds 600 and 61 holds 610.
        for (const auto& [big, language] : {std::pair{60, 3}, std::pair{61, 2}}) {
            const BookBase base{.BookName = Concat("Tale ", big),
                                .OpenDate = 1,
                                .Language = language,
                                .BigBookId = big,
                                .olBookId = {big * 10},
                                .OpenLanguages = {language},
                                .olChapterCount = {3}};
            res.bookList.push_back({.BookId = big * 10, .bookKey = "k", .bookBase = MakeShared<BookBase>(base)});
        }
        DataCenter::Get()->RenewForLogin();
        UserData().m_curLanguage.SetValue(ELanguageType::SP);
        BookData().ParseUserBooks(res);
        BookLogCollection::Get()->InitBookLog();
        // The two shelves hold the same books in opposite order, so switching tabs also changes
        // the book on the first cover.
        BookData().m_listFavoriteBooks = {60, 61};
        BookData().m_listContinueReadingBooks = {61, 60};
    }
    // At least one entry must be pending, since back() on an empty list is undefined.
    static const UserReadLinkLog& LastLog() { return BookLogCollection::Get()->Pending().back(); }
};

TEST_F(ProfileCover, EachAppearanceLogsItsTabAndATapCarriesTheLastOne) {
    const auto page = Show<UIProfileWindow>();
    const auto shelf = page->GetMyBooksPanel();
    page->OwnNode().GetInChildren<ScrollView>()->Reveal(shelf->GetNode());
    Settle();
    const Ref<UIProfileCover> cover = shelf->GetCovers()[0];
    cover->OnVisibleChange(true);
    EXPECT_EQ(LastLog().action, "show");
    EXPECT_EQ(LastLog().module, "Profile_Favorite");
    EXPECT_EQ(LastLog().page, "UIProfileWindow");
    const auto firstSight = cover->GetExposure();

    shelf->OnClickHistory();
    Settle();
    cover->OnVisibleChange(true);
    EXPECT_EQ(LastLog().module, "Profile_History");
    // A new appearance gets a new exposure, even on the same cover object.
    EXPECT_NE(cover->GetExposure(), firstSight);
    // The cover is hidden before the tap, yet the click must still be logged under the tab of its
    // last appearance.
    cover->OnVisibleChange(false);
    cover->OnClickCover();
    Settle();
    EXPECT_EQ(LastLog().action, "click");
    EXPECT_EQ(LastLog().module, "Profile_History");
    TakeErrors();
}

TEST_F(ProfileCover, TheShelfFallsBackToEnglishButTheDetailsPagesDoNot) {
    const auto page = Show<UIProfileWindow>();
    const auto shelf = page->GetMyBooksPanel();
    ASSERT_EQ(shelf->GetBooks(), (List<int>{60, 61}));
    ASSERT_TRUE(shelf->GetCovers()[1]->GetBook());
    EXPECT_EQ(shelf->GetCovers()[1]->GetBook()->m_iBigBookId, 61);

    // Starting from -1 makes it visible which values the call writes.
    int bookId = -1, bigBookId = -1;
    EXPECT_TRUE(UIProfileCover::GetBookInfo({60, 61}, 0, bookId, bigBookId));
    EXPECT_EQ(bookId, 0);
    EXPECT_EQ(bigBookId, 60);
    // The call fails for want of a Spanish edition, but it still fills in the big id.
    EXPECT_FALSE(UIProfileCover::GetBookInfo({60, 61}, 1, bookId, bigBookId));
    EXPECT_EQ(bigBookId, 61);
    TakeErrors();
}

} // namespace
} // namespace Zandrel
