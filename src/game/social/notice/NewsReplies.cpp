// The reply of a news article's request: nothing shows it yet, so it is only read.

#include "game/net/records/social/MailRecords.h"
#include "game/net/replies/ReplyHandlers.h"

namespace Zandrel {
namespace {

void HandleGetNewsInfoRes(const GetNewsInfoResDef& res) {
    Log::Info("News {}: code {}", res.title, res.code);
}
REPLY_HANDLER(GET_NEWS_INFO, HandleGetNewsInfoRes)

} // namespace
} // namespace Zandrel
