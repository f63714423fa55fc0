#include "standin/service/handlers/Handler.h"

namespace Zandrel::Service {
namespace {

using namespace HttpMsgId;

/// A report has done its work once it is in the request log.
ResHeadDef Acknowledge(Call&, const ReqHeadDef&) {
    return {};
}

const bool s_registeredReportHandlers = Handler::Register({
    {HANDLE_GAME_RECORD, Acknowledge, Handler::EAccess::Anyone},
    {HANDLE_REPORT_CLIENT_ERROR, Acknowledge, Handler::EAccess::Anyone},
    {SAVE_READ_LINK_LOG, Acknowledge},
    {HANDLE_OPEN_BOOK_FINISH, Acknowledge},
    {CLOSE_BOOK, Acknowledge},
    {HANDLE_SHOW_CHOICE, Acknowledge},
    {OFFICAL_SHOW_BOOK_FACE, Acknowledge},
    {HANDLE_UPDATE_CHAPTER_STEP, Acknowledge},
    {READ_BOOK_EXCEPTION, Acknowledge},
    {BOOK_SHARE, Acknowledge},
});

} // namespace
} // namespace Zandrel::Service
