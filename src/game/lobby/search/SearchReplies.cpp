#include "game/net/records/HttpResultCode.h"
#include "game/net/records/books/BookListRecords.h"
#include "game/net/replies/ReplyHandlers.h"

namespace Zandrel {
namespace {

/// Only a found page reaches the caller; a refusal reaches its failure notice.
void HandleSearchBookRes(const SearchBookResDef& res, const Action<const SearchBookResDef&>& callback) {
    if (res.code == HttpResultCode::SUCCESS) callback(res);
}
REPLY_HANDLER(BOOK_SEARCH, HandleSearchBookRes)

} // namespace
} // namespace Zandrel
