#pragma once

#include "game/kernel/Prelude.h"
#include "game/net/transport/DicReqInfo.h"

namespace Zandrel {

enum class EChoicePriceFrom;
class DataOfficialBook;
struct BookChoiceReq;
struct BookChoiceRes;

/// Takes the player's picks to the service, and charges for them once it has agreed.
class BookNetMgr : public Object {
public:
    /// `resultCall` is given 0 when the story may go on: at once for a free option, for a paid one after the reply, and
    /// never when that is a refusal.
    void SendOfficalBookChoiceReq(const std::string& optionName, const std::string& option, int price, bool cloth,
                                  EChoicePriceFrom priceFrom, Action<int> resultCall, int propId = 0,
                                  int expireTime = 0, bool isVideoChoice = false, int newAd = 0);
    /// Whether the story is waiting for the service to accept a paid choice.
    bool IsChoicePending() const;
    /// The book is being left, so a paid pick cannot be made again: one whose answer was lost goes once more as it
    /// went, now or once it is lost, and the service's first answer reaches the wallet.
    void LeaveBook();

    void OfficalBookChoiceResResult(int code, const BookChoiceReq& req, const BookChoiceRes& res);
    /// An accepted choice whose answer comes once its book is closed: the player left during the pick. The service
    /// has charged, so the wallet and the book's paid options follow it all the same.
    static void KeepAnswerAfterLeaving(int code, const BookChoiceReq& req, const BookChoiceRes& res);
    /// A wrong signature is reported to the service; the choice stands.
    static void BookChoiceResponseMD5(const BookChoiceReq& req, const BookChoiceRes& res);
    static void HandleHideOptionReward(const BookChoiceRes& res);
    static void HandleHideOptionTask(const BookChoiceReq& req, const BookChoiceRes& res);

private:
    static void Charge(DataOfficialBook& book, const BookChoiceReq& req, const BookChoiceRes& res);
    void AcceptPaidOption(DataOfficialBook& book, const BookChoiceReq& req);
    static void CountTasks(bool cloth, const BookChoiceReq& req, const BookChoiceRes& res);
    /// What the answer moves beyond the story: counts of tasks, the pass, the bank and the puzzle, and hidden options.
    static void FollowProgress(bool cloth, const BookChoiceReq& req, const BookChoiceRes& res);
    /// The paid pick whose answer was lost, if this is it again.
    RequestRecord TakeUnanswered(int bookId, int chapterId, const std::string& optionName, const std::string& option,
                                 int price, int propId, EChoicePriceFrom priceFrom);

    /// Both are of the last choice sent.
    Action<int> m_resultCall;
    bool isCloth = false;
    bool m_isPending = false;
    bool m_leftBook = false;
    /// A paid pick that ended with no answer, which the service may have charged for. Picked again, it goes out as it
    /// went, so that the service gives its first answer again.
    RequestRecord m_unanswered;
};

} // namespace Zandrel
