// The scripts of an edition, which the tester's checks work on. The sender hears only of a success; a refusal reaches
// it through its failure notice.

#include "game/net/records/HttpResultCode.h"
#include "game/net/records/books/ChapterRecords.h"
#include "game/net/replies/ReplyHandlers.h"

namespace Zandrel {
namespace {

void HandleChapterScriptList(const GetChapterScriptListResDef& res,
                             const Action<const GetChapterScriptListResDef&>& callback) {
    if (res.code == HttpResultCode::SUCCESS) callback(res);
}
REPLY_HANDLER(HANDLE_OFFICAL_GET_CHAPTER_CONTENT, HandleChapterScriptList)

} // namespace
} // namespace Zandrel
