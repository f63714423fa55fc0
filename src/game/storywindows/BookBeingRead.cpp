/*
 * Looks the current book up afresh on each call, by the book id in the user's data; without a book
 * the buy-out answer is false.
 */
#include "game/storywindows/BookBeingRead.h"

#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"

namespace Zandrel {

Shared<DataOfficialBook> BookBeingRead() {
    return BookData().GetBookDataById(UserData().m_iCurBookId, true);
}

bool IsChapterBoughtOut() {
    const auto book = BookBeingRead();
    return book && book->IsUnlockChapterBuyOut(0);
}

} // namespace Zandrel
