/*
 * Hooks a failure handler onto a sent request that either reports the ending or sends the kept
 * request once more.
 */
#include "game/net/SendAgainWhenLost.h"

#include "game/net/HttpMsgReq.h"

namespace Zandrel {
namespace {

struct LostRequest {
    RequestRecord record;
    std::any other;
    int msgType = 0;
    std::function<bool()> stillOpen;
    FailureNotice then;
};

} // namespace

void SendAgainWhenLost(const SentRequest& sent, int msgType, std::function<bool()> stillOpen, FailureNotice then) {
    if (!sent) return;
    // Filled by position, so the order here must match the fields of LostRequest.
    const auto lost =
        MakeShared<LostRequest>(sent.Record(), sent.Other(), msgType, std::move(stillOpen), std::move(then));
    sent.OnFailure({Owner::None(), [lost](std::optional<int> code) {
                        if (code || (lost->stillOpen && !lost->stillOpen())) {
                            if (lost->then) lost->then(code);
                            return;
                        }
                        // The repeat gets the plain notice and not this handler, so a second loss
                        // ends there.
                        HttpMsgReq::HttpSendAgain(lost->msgType, lost->record, true, lost->other).OnFailure(lost->then);
                    }});
}

} // namespace Zandrel
