/*
 * Sends the reader's choices to the service and applies the replies to the player's data. A free
 * choice goes on at once through the callback, while a paid one waits for its reply, and a paid
 * request that got no answer is kept so that the same record can be sent again. Replies reach the
 * open reader's instance, or a static path that works from the request alone when no reader is
 * open. Either way a successful reply first settles the cost and then moves tasks, passes and
 * rewards forward.
 */
#include "game/reader/BookNetMgr.h"

#include "engine/io/Settings.h"
#include "game/activities/TaskLogic.h"
#include "game/ads/AdLogic.h"
#include "game/events/BattlePassLogic.h"
#include "game/events/puzzle/CollectPuzzleLogic.h"
#include "game/interpreter/choices/EChoicePriceFrom.h"
#include "game/kernel/Constant.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/books/ChoiceRecords.h"
#include "game/net/records/shop/PassRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/CurrentBook.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/shop/DiamondBankLogic.h"
#include "game/storywindows/UIHideOptionTaskLogic.h"

namespace Zandrel {
namespace {

constexpr int ChoiceVersion = 1;
// The only value the callbacks here are given. A refused or failed choice does not call them.
constexpr int Accepted = 0;
constexpr int WrongChoiceSignature = 1;

bool IsTester() {
    return UserData().m_iIsTester == 1;
}

void Count(ETaskKey key) {
    LogicMgr::Get()->m_TaskLogic->UpdateTask(key, 1);
}

void HandleBookChoiceRes(const BookChoiceRes& res, const BookChoiceReq& req) {
    // The request comes back with its reply, so even without a reader the book, option and price
    // are known.
    if (const auto reader = BookReaderMgr::Get()) return reader->netMgr->OfficalBookChoiceResResult(res.code, req, res);
    BookNetMgr::KeepAnswerAfterLeaving(res.code, req, res);
}

} // namespace

REPLY_HANDLER(HANDLE_BOOK_CHOICE, HandleBookChoiceRes)

void BookNetMgr::SendOfficalBookChoiceReq(const std::string& optionName, const std::string& option, int price,
                                          bool cloth, EChoicePriceFrom priceFrom, Action<int> resultCall, int propId,
                                          int expireTime, bool isVideoChoice, int newAd) {
    // Kept for the reply, which arrives after this method has returned. There is room for one
    // choice, and a new one replaces both values.
    m_resultCall = resultCall;
    isCloth = cloth;
    // Setting the price to 0 also makes the choice count as free below, so it does not wait for a
    // reply.
    if (Constant::cheatMode) {
        price = 0;
        priceFrom = EChoicePriceFrom::CHEAT;
    }
    const int bookId = UserData().m_iCurBookId;
    const int chapterId = BookData().GetCurChapterIdById(bookId);
    // Paid here means that the story waits for the reply. A tester with automatic play for
    // everything goes on at once even when the price is above 0, and AcceptPaidOption allows for
    // that.
    const bool isPaid = price > 0 && !(IsTester() && Constant::autoPlayType == EAutoPlay::All);
    // Repeating an unanswered paid choice sends the same record again instead of creating a second
    // request for it.
    const RequestRecord again =
        isPaid ? TakeUnanswered(bookId, chapterId, optionName, option, price, propId, priceFrom) : RequestRecord();
    const SentRequest sent =
        again ? HttpMsgReq::HttpSendAgain(HttpMsgId::HANDLE_BOOK_CHOICE, again, true)
              : HttpMsgReq::SendBookChoiceReq(bookId, chapterId, optionName, option, price, ChoiceVersion, propId,
                                              expireTime, isVideoChoice, int(priceFrom), newAd);
    if (isPaid) {
        // Nothing went out, so no reply will come, and the pending flag must not be set.
        if (!sent) return;
        m_isPending = true;
        // The handler has no owner and may run after this object is gone. The lifeline is
        // therefore tested before each use of a member, and the record is held by value.
        sent.OnFailure({Owner::None(), [this, alive = Lifeline(this), record = sent.Record()](std::optional<int> code) {
                            const auto reader = BookReaderMgr::Get();
                            const bool inBook =
                                alive.IsAlive() && !m_leftBook && reader && reader->netMgr.Get() == this;
                            if (alive.IsAlive()) m_isPending = false;
                            // With a code the service refused it; without one it may have charged before it was lost.
                            if (code) return;
                            // In the book the record waits for the player to pick the option
                            // again. After leaving, no such pick will come, so it is sent again
                            // right away.
                            if (inBook)
                                m_unanswered = record;
                            else
                                HttpMsgReq::HttpSendAgain(HttpMsgId::HANDLE_BOOK_CHOICE, record, true);
                        }});
        return;
    }
    m_unanswered = {};

    // A free choice is counted on sending, without waiting for the reply. CountTasks leaves these
    // counters alone when the price is 0, so they do not advance twice.
    const auto tasks = LogicMgr::Get()->m_TaskLogic;
    tasks->bookTaskProgressList.clear();
    Count(ETaskKey::SelectFreeOptionsKey);
    Count(ETaskKey::SelectAnyOptionsKey);
    tasks->PlayBookTaskProgress();
    resultCall(Accepted);
}

RequestRecord BookNetMgr::TakeUnanswered(int bookId, int chapterId, const std::string& optionName,
                                         const std::string& option, int price, int propId, EChoicePriceFrom priceFrom) {
    // Emptied whether or not it matches, so a kept request is offered for one choice only.
    const RequestRecord unanswered = std::exchange(m_unanswered, {});
    if (!unanswered) return {};
    const auto& sent = unanswered.As<BookChoiceReq>();
    // Everything compared here has to agree, including the login token. If the option cost 15 when
    // it was first sent and costs 12 now, the old record does not fit and a new request is made.
    const bool isSame = sent.bookId == bookId && sent.chapterId == chapterId && sent.title == optionName &&
                        sent.choiceItem == option && sent.price == price && sent.propId == propId &&
                        sent.f == int(priceFrom) && sent.token == UserData().m_sUserToken;
    return isSame ? unanswered : RequestRecord();
}

void BookNetMgr::LeaveBook() {
    // Set first, so that a paid request still on its way is sent again by its failure handler
    // instead of being kept here.
    m_leftBook = true;
    // The exchange empties the member, so leaving twice does not send the record twice.
    if (m_unanswered) HttpMsgReq::HttpSendAgain(HttpMsgId::HANDLE_BOOK_CHOICE, std::exchange(m_unanswered, {}), true);
}

bool BookNetMgr::IsChoicePending() const {
    return m_isPending;
}

void BookNetMgr::OfficalBookChoiceResResult(int code, const BookChoiceReq& req, const BookChoiceRes& res) {
    // The reply to a free choice can arrive while a paid one is still awaited, and must not end
    // that wait.
    if (req.price > 0) m_isPending = false;
    m_unanswered = {};
    if (code != HttpResultCode::SUCCESS) return TATools::SendErrorBookChoice();

    // Copied before AcceptPaidOption runs the callback, which may send the next choice and
    // overwrite the member.
    const bool cloth = isCloth;
    if (const auto book = CurrentBook()) {
        // The cost is settled before the option is accepted, because accepting it saves the story
        // and lets it continue.
        Charge(*book, req, res);
        if (req.price > 0) AcceptPaidOption(*book, req);
    }
    FollowProgress(cloth, req, res);
}

void BookNetMgr::KeepAnswerAfterLeaving(int code, const BookChoiceReq& req, const BookChoiceRes& res) {
    if (code != HttpResultCode::SUCCESS) return TATools::SendErrorBookChoice();
    // The current book may be another one by now, or none, so the book comes from the request.
    const auto book = BookData().GetBookDataById(req.bookId);
    if (book) {
        Charge(*book, req, res);
        if (req.price > 0 && !req.choiceItem.empty())
            book->AddPayOption(Concat(req.title, "_", Strings::ToLower(req.choiceItem)));
    }
    // Whether it was a clothes choice is known only to the instance that sent it, so the clothes
    // tasks are not counted on this path.
    FollowProgress(false, req, res);
}

void BookNetMgr::FollowProgress(bool cloth, const BookChoiceReq& req, const BookChoiceRes& res) {
    // Runs for free and paid choices alike, and also when the book was not found. The amounts come
    // from the reply.
    CountTasks(cloth, req, res);
    const auto logic = LogicMgr::Get();
    logic->m_BattlePassLogic->SelectBookOption(res.addBpExp);
    logic->m_DiamondBankLogic->AddProcess(res.incrBankCount);
    logic->m_CollectPuzzleLogic->AddDropPuzzles(res.dropIconNum);
    BookChoiceResponseMD5(req, res);
    HandleHideOptionReward(res);
    HandleHideOptionTask(req, res);
}

void BookNetMgr::Charge(DataOfficialBook& book, const BookChoiceReq& req, const BookChoiceRes& res) {
    // A prop takes the place of diamonds: when one was used, the diamond balance stays as it is.
    if (req.propId > 0) {
        PropData().DecrProp(req.propId, req.expireTime);
        Count(ETaskKey::UserClothCoppunKey);
    } else if (res.payDiamond > 0) {
        // The amount is what the reply says was paid, not the requested price. With a price of 20
        // and 16 paid, the balance falls by 16. A discount is used up only on this branch.
        UserData().AddDiamond(-res.payDiamond);
        if (book.HasChoiceDiscount() && book.isFinishEn()) --book.m_choiceDayPass->discountNum;
    }
}

void BookNetMgr::AcceptPaidOption(DataOfficialBook& book, const BookChoiceReq& req) {
    if (req.choiceItem.empty())
        Log::Error("书籍{0}的第{1}章的选项{2}的choiceitem为空", req.bookId, req.chapterId, req.title);
    // The item is lowercased, so its spelling cannot produce two keys: title "Dress" with item
    // "Red" becomes "Dress_red". This comes before the save, so that the saved story includes the
    // option.
    book.AddPayOption(Concat(req.title, "_", Strings::ToLower(req.choiceItem)));
    BookReaderMgr::Get()->storyData->Save(false, false);
    // Such a choice already had its callback on sending, and a second call would move the story on
    // twice.
    const bool hasGoneOn = IsTester() && req.isAuto == 1;
    if (!hasGoneOn) m_resultCall(Accepted);
}

void BookNetMgr::CountTasks(bool cloth, const BookChoiceReq& req, const BookChoiceRes& res) {
    const auto logic = LogicMgr::Get();
    // Emptied first, so that the progress played at the end belongs to this reply.
    logic->m_TaskLogic->bookTaskProgressList.clear();
    if (cloth) Count(ETaskKey::SelectAnyClothesKey);
    if (req.price != 0) {
        if (cloth) Count(ETaskKey::PaymentClothesKey);
        Count(ETaskKey::SelectPaymentOptionsKey);
        Count(ETaskKey::SelectAnyOptionsKey);
    }
    // Depends on diamonds actually paid, so a priced choice whose reply reports 0 is left out of
    // this task.
    if (res.payDiamond != 0) Count(ETaskKey::PaymentOptionsKey);
    if (req.newAd == 1) logic->m_adLogic->AddGlobalWatchTime();
    logic->m_TaskLogic->PlayBookTaskProgress();
}

void BookNetMgr::BookChoiceResponseMD5(const BookChoiceReq& req, const BookChoiceRes& res) {
    // The expected signature covers the request's own signature, the login token and a settings
    // text. Letter case is ignored because hex digits can be written either way.
    const std::string signedText = Concat(req.s, UserData().m_sUserToken, Settings::Text("choiceReplyCheck"));
    if (Strings::EqualsIgnoreCase(UtilString::MD5Encode(signedText), res.s)) return;
    // The report names the choice as book, chapter, title, item and price, such as
    // 7-2-Dress-Red-15.
    HttpMsgReq::SendReadBookExceptionReq(WrongChoiceSignature, Format("{0}-{1}-{2}-{3}-{4}", req.bookId, req.chapterId,
                                                                      req.title, req.choiceItem, req.price));
}

void BookNetMgr::HandleHideOptionReward(const BookChoiceRes& res) {
    // An empty text means that the reply brings no reward to show.
    if (res.hideDiamondAwardStr.empty()) return;
    LogicMgr::Get()->m_HideOptionTaskLogic->ShowHideOptionReward(res.hideDiamondAwardStr, res._pt);
}

void BookNetMgr::HandleHideOptionTask(const BookChoiceReq& req, const BookChoiceRes& res) {
    if (res.unlockTask == 0) return;
    // The request names an edition, while progress is kept by big book id, so the book has to be
    // looked up. An unknown edition adds nothing.
    if (const auto book = BookData().GetBookDataById(req.bookId))
        LogicMgr::Get()->m_HideOptionTaskLogic->AddProgress(book->m_iBigBookId, res.unlockTask);
}

} // namespace Zandrel
