#include "game/net/records/HttpResultCode.h"
#include "game/net/records/books/BookListRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"

namespace Zandrel {
namespace {

/// Registers the books and then calls back; a refusal reaches only the sender's failure notice.
void HandleOfficalGetBooksRes(const OfficalGetBooksResDef& res, const Action<>& callback) {
    if (res.code != HttpResultCode::SUCCESS) return;
    BookData().ParseOfficialBook(res.bookList);
    callback();
}
REPLY_HANDLER(OFFICAL_GET_BOOKS, HandleOfficalGetBooksRes)

} // namespace
} // namespace Zandrel
