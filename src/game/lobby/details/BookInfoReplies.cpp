#include "game/net/records/HttpResultCode.h"
#include "game/net/records/books/BookListRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"

namespace Zandrel {
namespace {

/// A book that the service does not know reaches the caller as nothing; other failures reach only a failure notice.
void HandleOfficialGetBookInfoRes(const GetOfficalBookInfoResDef& res,
                                  const Action<Shared<DataOfficialBook>>& callback) {
    if (res.code != HttpResultCode::SUCCESS || !res.bookInfo) return callback(nullptr);
    callback(BookData().ParseOfficialBook(*res.bookInfo));
}
REPLY_HANDLER(HANDLE_OFFICAL_GET_BOOK_INFO, HandleOfficialGetBookInfoRes)

} // namespace
} // namespace Zandrel
