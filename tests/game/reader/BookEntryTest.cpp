/*
 * Registers five books with different tag strings, lists them as coming soon, and checks which ids
 * a lookup by tag returns.
 */
#include "game/kernel/LogicMgr.h"
#include "game/net/records/books/BookRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/BookHelperLogic.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

using BookEntryTest = GameTest;

TEST_F(BookEntryTest, ComingSoonBooksMatchWholeTags) {
    // Tags are separated by "#". Tag "1" must find "1" and "3#1" but not "12" or "21#13", where
    // the digit is only part of a tag.
    const std::pair<int, const char*> books[] = {{1, "1"}, {2, "12"}, {3, "3#1"}, {4, "21#13"}, {5, ""}};
    for (const auto& [id, tags] : books) {
        OfficialBookRes edition;
        edition.BookId = id;
        edition.bookKey = "1";
        edition.bookBase = MakeShared<BookBase>();
        edition.bookBase->BigBookId = 100 + id;
        edition.bookBase->BookTags = tags;
        BookData().ParseOfficialBook(edition);
        // The coming soon list holds ids alone, so the book itself is parsed first.
        BookData().comeSoon.push_back(id);
    }
    const auto ids = [](std::string_view tag) {
        List<int> found;
        for (const auto& book : LogicMgr::Get()->m_BookHelperLogic->GetComingSoonBookByTag(tag))
            found.push_back(book->m_iId);
        return found;
    };
    EXPECT_THAT(ids("1"), testing::ElementsAre(1, 3));
    EXPECT_THAT(ids("12"), testing::ElementsAre(2));
    // The digit 2 occurs inside "12" and "21", but no book has it as a whole tag, so nothing is
    // found.
    EXPECT_THAT(ids("2"), testing::ElementsAre());
}

} // namespace
} // namespace Zandrel
