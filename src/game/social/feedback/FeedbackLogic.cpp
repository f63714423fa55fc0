#include "game/social/feedback/FeedbackLogic.h"

#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"

namespace Zandrel {

namespace {

constexpr auto Unanswered = "0";

/// A date of the service, read as its 32-bit number; what does not read counts as 0.
int64_t DateOf(const std::string& text) {
    return Numbers::ParseInt(text).value_or(0);
}

} // namespace

void FeedbackLogic::ReqGetFeedbackList(int page, int count, Action<> _action,
                                       Action<const GetFeedbackListResDef&> _moreAction) {
    m_page = page;
    m_count = count;
    HttpMsgReq::SendGetFeedbackListReq(page, count);
    m_getFeedbackAction = std::move(_action);
    m_getFeedbackActionMore = std::move(_moreAction);
}

void FeedbackLogic::OnGetFeedbackListRes(const GetFeedbackListResDef& res) {
    if (res.code != 0) return;
    if (m_page == 1) {
        *FbList = res.fbList;
        const Action<> done = m_getFeedbackAction;
        if (done) done();
        return;
    }
    const Action<const GetFeedbackListResDef&> more = m_getFeedbackActionMore;
    if (more) more(res);
}

void FeedbackLogic::ReqSendFeedback(int issueType, const std::string& emailAddr, const std::string& messageContent,
                                    const List<std::string>& detailImage, Action<> _action) {
    const SentRequest sent = HttpMsgReq::SendFeedbackRes(issueType, emailAddr, messageContent, detailImage);
    if (!sent) return;
    m_sendFeedbackAction = std::move(_action);
    // A report whose answer was lost may have been kept: it goes once more for the service's first answer, so the
    // form empties and the report is never filed twice.
    SendAgainWhenLost(sent, HttpMsgId::SEND_FEEDBACK);
}

void FeedbackLogic::OnSendFeedbackRes(const SendFeedbackResDef& res) {
    if (res.code != 0) return;
    const Action<> done = m_sendFeedbackAction;
    if (done) done();
}

bool FeedbackLogic::HasNewFeedback() const {
    const int64_t now = UtilTime::GetServerTime();
    for (const FeedbackJson& entry : *FbList) {
        if (now - DateOf(entry.messageDate) < RecentSeconds) return true;
        if (entry.replyDate != Unanswered && now - DateOf(entry.replyDate) < RecentSeconds) return true;
    }
    return false;
}

void FeedbackLogic::InvokeArrowEvent(int index) {
    OnArrowClick(index);
}

} // namespace Zandrel
