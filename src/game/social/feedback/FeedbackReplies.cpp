// The replies of the feedback messages. The common codes are dealt with before these run.

#include "game/kernel/LogicMgr.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/social/feedback/FeedbackLogic.h"

namespace Zandrel {
namespace {

void HandleGetFeedbackListRes(const GetFeedbackListResDef& res) {
    LogicMgr::Get()->m_FeedbackLogic->OnGetFeedbackListRes(res);
}
REPLY_HANDLER(GET_FEEDBACK_LIST, HandleGetFeedbackListRes)

void HandleSendFeedbackRes(const SendFeedbackResDef& res) {
    LogicMgr::Get()->m_FeedbackLogic->OnSendFeedbackRes(res);
}
REPLY_HANDLER(SEND_FEEDBACK, HandleSendFeedbackRes)

} // namespace
} // namespace Zandrel
