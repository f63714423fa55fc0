#pragma once

#include "game/kernel/Prelude.h"
#include "game/net/records/social/MailRecords.h"

namespace Zandrel {

/// The player's messages to support and the staff's replies, as the last first page brought them, and the sends.
class FeedbackLogic : public Object {
public:
    /// Three days, in seconds: how recent a message or a reply must be for the conversation to open first.
    static constexpr int RecentSeconds = 259200;

    void ReqGetFeedbackList(int page, int count, Action<> _action, Action<const GetFeedbackListResDef&> _moreAction);
    void OnGetFeedbackListRes(const GetFeedbackListResDef& res);
    void ReqSendFeedback(int issueType, const std::string& emailAddr, const std::string& messageContent,
                         const List<std::string>& detailImage, Action<> _action);
    void OnSendFeedbackRes(const SendFeedbackResDef& res);
    /// Whether a message or a reply of the first page is less than three days old.
    bool HasNewFeedback() const;
    /// The help answers' arrows: every open answer but the tapped one closes.
    void InvokeArrowEvent(int index);

    Shared<List<FeedbackJson>> FbList = MakeShared<List<FeedbackJson>>();
    Signal<int> OnArrowClick;
    int m_page = 1;
    int m_count = 10;

private:
    Action<> m_getFeedbackAction;
    Action<const GetFeedbackListResDef&> m_getFeedbackActionMore;
    Action<> m_sendFeedbackAction;
};

} // namespace Zandrel
