/*
 * Keeps the table of reply handlers by message id and runs the one that a reply belongs to.
 */
#include "game/net/replies/ReplyHandlers.h"

namespace Zandrel {
namespace {

Dict<int, ReplyHandlers::Handler>& Handlers() {
    // Built on first call, because REPLY_HANDLER registers during static initialisation, whose
    // order across source files is not fixed.
    static Dict<int, ReplyHandlers::Handler> handlers;
    return handlers;
}

} // namespace

ReplyHandlers::Handler ReplyHandlers::Replace(int msgType, Handler handler) {
    return std::exchange(Handlers().GetOrAdd(msgType), std::move(handler));
}

void ReplyHandlers::Dispatch(int msgType, const std::string& json, const Shared<DicReqInfo>& entry) {
    // Runs a copy, so a handler may replace itself while running.
    if (const Handler handler = Handlers().Get(msgType)) handler(json, entry);
}

void ReplyHandlers::ThrowWrongExtra(const DicReqInfo& entry, const std::type_info& wanted) {
    throw Error(
        Format("The handler takes {} but the sender gave {}", TypeName(wanted), TypeName(entry.m_other.type())));
}

} // namespace Zandrel
