// What the tester's checks of a whole edition read: every chapter's script, those not yet out among them. Only an
// account marked as a tester is answered; the request's own marks count for nothing.

#include "game/net/records/books/ChapterRecords.h"
#include "standin/service/handlers/Handler.h"

namespace Zandrel::Service {
namespace {

GetChapterScriptListResDef ListScripts(Call& call, const GetChapterScriptListReqDef& request) {
    const Edition edition = call.EditionOf(request.bookId);
    GetChapterScriptListResDef reply;
    for (int id = 1; id <= edition.ChapterCount(); ++id)
        if (std::optional<std::string> script = edition.Script(id))
            reply.chapterList.push_back({id, std::move(*script)});
    return reply;
}

const bool s_registeredChapterScripts = Handler::Register({
    {HttpMsgId::HANDLE_OFFICAL_GET_CHAPTER_CONTENT, ListScripts, Handler::EAccess::Tester},
});

} // namespace
} // namespace Zandrel::Service
