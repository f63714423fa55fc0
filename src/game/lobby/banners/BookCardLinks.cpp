/*
 * Gives lobby cards common ways to page over books, log shows and clicks, and open the details
 * window. The getters own shared data instead of pointing at a card, so they keep working after
 * the card is destroyed. A show renews the link id in the exposure record and a click reuses it,
 * so both must be given the same record.
 */
#include "game/lobby/banners/BookCardLinks.h"

#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/BookLogCollection.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"

namespace Zandrel::BookCardLinks {

GetBookInfo OverIds(Shared<List<int>> ids, bool quiet) {
    return [ids = std::move(ids), quiet](int index, int& bookId, int& bigBookId) -> Shared<DataOfficialBook> {
        bigBookId = 0;
        bookId = 0;
        // Checked on each call against the list's present length. With three ids, index 3 gives id
        // 0 and no book.
        if (!ids || index < 0 || index >= ids->Count()) return nullptr;
        // The id is handed out even if the lookup then finds no book, so a caller can tell a
        // missing book from a bad position.
        bookId = (*ids)[index];
        return DataCenter::Get()->m_dataCenterBook->GetBookDataById(bookId, quiet);
    };
}

GetBookInfo OfBook(Shared<DataOfficialBook> book) {
    return [book = std::move(book)](int, int& bookId, int& bigBookId) {
        bookId = book ? book->m_iId : 0;
        bigBookId = 0;
        return book;
    };
}

void LogShow(int bookId, const Shared<BookExposureData>& exposure) {
    if (!exposure) return;
    // Renewed before the entry is built, so that the entry carries the new id.
    exposure->RefreshLinkId();
    if (const Ref<BookLogCollection> logs = BookLogCollection::Get())
        logs->AddBookLog(MakeReadLinkLog(EBookLinkAction::show, bookId, exposure));
}

void LogClick(int bookId, const Shared<BookExposureData>& exposure) {
    if (const Ref<BookLogCollection> logs = BookLogCollection::Get())
        logs->AddBookLog(MakeReadLinkLog(EBookLinkAction::click, bookId, exposure));
}

void OpenDetails(GetBookInfo getter, int count, int index, const std::string& openSource,
                 const Shared<BookExposureData>& exposure) {
    LogicMgr::Get()->m_LobbyBookInfoLogic->OpenBookDetailsWindow(std::move(getter), count, index, openSource, exposure);
}

int IndexIn(const Shared<List<int>>& ids, int bookId) {
    if (!ids) return 0;
    const auto at = std::find(ids->begin(), ids->end(), bookId);
    // An absent id and the first id both give 0: in {7, 9}, 9 gives 1, while 7 and 5 give 0. For a
    // duplicate id the first position counts.
    return at == ids->end() ? 0 : static_cast<int>(at - ids->begin());
}

} // namespace Zandrel::BookCardLinks
