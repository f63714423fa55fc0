/*
 * Tests how HttpMediator routes a reply: to the handler registered for its message, to an alert,
 * to the sender's failure notice, or to several of these. The tests register handlers with Handle,
 * script the service's answers, send, and let everything settle. What happened is then read from
 * s_handled, m_alerts and m_failures, which must be cleared between exchanges within one test.
 */
#include "game/net/HttpMediator.h"

#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/books/BookListRecords.h"
#include "game/net/support/ProtocolTest.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/shop/PayManager.h"

namespace Zandrel {
namespace {

using namespace HttpMsgId;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Lives outside the fixture because the handlers are plain functions or lambdas without captures,
// which can reach no test object.
int s_handled = 0;

void Count() {
    ++s_handled;
}

class HttpMediatorTest : public ProtocolTest {
protected:
    // Clears the records first and settles last, so what a test reads afterwards belongs to this
    // one exchange.
    void Exchange(int msgType, std::string_view reply) {
        s_handled = 0;
        m_alerts.clear();
        m_failures.clear();
        m_service.Will({Answer::Reply(reply)});
        HttpMsgReq::HttpSendMsg(msgType, ReqHeadDef(), true).OnFailure(Notice());
        Settle();
    }
};

TEST_F(HttpMediatorTest, CentralCodesKeepAReplyFromItsHandler) {
    enum class EShown { Nothing, Alert, AlertWithoutClose };
    using enum EShown;
    // One code can mean different things by message: 98 gives an alert that can be closed for
    // USE_PROP, one that cannot for HANDLE_OPEN_BOOK, and goes through to the handler for
    // HANDLE_OFFICAL_GET_BOOK_INFO.
    const std::tuple<int, int, bool, EShown> cases[] = {
        {USE_PROP, 0, true, Nothing},
        {USE_PROP, 103, true, Nothing},
        {USE_PROP, 94, false, Nothing},
        {USE_PROP, 98, false, Alert},
        {USE_PROP, 99, false, Alert},
        {USE_PROP, 122, false, Alert},
        {USE_PROP, 123, false, AlertWithoutClose},
        {HANDLE_OPEN_BOOK, 98, false, AlertWithoutClose},
        {HANDLE_OFFICAL_GET_BOOK_INFO, 98, true, Nothing},
        {HANDLE_OFFICAL_GET_BOOK_INFO, 99, true, Nothing},
        {HANDLE_OFFICAL_GET_BOOK_INFO, 97, false, AlertWithoutClose},
        {HANDLE_CHECK_INFULL, 97, true, Nothing},
        {HANDLE_CHECK_INFULL, 99, false, Alert},
    };
    for (const auto& [msgType, code, reachesHandler, shown] : cases) {
        // The tag differs in every case, so finding it in m_UserLayer proves it came from this
        // reply, even when the handler was passed over.
        const std::string layer = Concat(msgType, "/", code);
        SCOPED_TRACE(layer);
        Handle(msgType, Count);
        Exchange(msgType, Json::Write(ResHeadDef{.code = code, ._layerTag = layer, .errorMsg = "Sorry"}));

        EXPECT_EQ(s_handled, reachesHandler ? 1 : 0);
        EXPECT_EQ(User().m_UserLayer, layer);
        // Any code but 0 reaches the failure notice, also where the handler ran, since Count calls
        // no sender back.
        EXPECT_EQ(m_failures, code ? List<std::optional<int>>{code} : List<std::optional<int>>());
        EXPECT_FALSE(NetPrompts::IsWaiting());
        ASSERT_EQ(m_alerts.Count(), shown == Nothing ? 0 : 1);
        if (shown == Nothing) continue;
        EXPECT_EQ(m_alerts[0].message, "Sorry");
        EXPECT_EQ(m_alerts[0].hideClose, shown == AlertWithoutClose);
    }
}

TEST_F(HttpMediatorTest, AnExpiredTokenSignsOutAndItsAlertReloads) {
    User().m_UserLayer = "A1";
    Exchange(CLEAR_READ_BOOK, R"({"code":97,"_layerTag":""})");
    EXPECT_EQ(User().m_iUserID, 0);
    EXPECT_EQ(User().m_sUserToken, "");
    EXPECT_EQ(User().m_UserLayer, "A1");

    // Puts a new request in place after the sign-out, so that confirming the alert has something
    // to clear.
    HttpMsgReq::SendClearReadBook();
    m_alerts[0].onConfirm();
    EXPECT_FALSE(HttpMsgReq::GetMsgReq(CLEAR_READ_BOOK));
}

TEST_F(HttpMediatorTest, OnlyAPurchasesOwnMessageFailsIt) {
    // The flag is static and stands for a purchase under way; the same code 98 on another message
    // must leave it alone.
    PayManager::s_bPaying = true;
    Exchange(USE_PROP, R"({"code":98})");
    EXPECT_TRUE(PayManager::s_bPaying);
    Exchange(HANDLE_CREATE_ORDER, R"({"code":98})");
    EXPECT_FALSE(PayManager::s_bPaying);
}

TEST_F(HttpMediatorTest, EachOfTwoQuickSendsIsCalledBackAndThenNeedsNoFailureNotice) {
    // The handler gets the reply, the request that caused it and the sender's callback, and passes
    // on one value from each record.
    Handle(
        HANDLE_BOOK_GIVE_LIKE, +[](const BookGiveLikeResDef& res, const BookGiveLikeReqDef& req,
                                   const Action<int, int>& done) { done(req.bookId, res.firstCollect); });
    const Answer refusal = Answer::Reply(R"({"code":103,"firstCollect":1})");
    m_service.Will({refusal, refusal});

    List<std::string> heard;
    for (const int bookId : {7, 8}) {
        // Each callback keeps its own book id. "771" is sender 7, request 7, firstCollect 1;
        // mixed-up requests would give "781". The two replies may come in either order.
        const auto hear = [&heard, bookId](int book, int first) { heard.push_back(Concat(bookId, book, first)); };
        HttpMsgReq::SendBookGiveLikeReq(bookId, {m_global, hear}).OnFailure(Notice());
    }
    Settle();
    EXPECT_THAT(heard, UnorderedElementsAre("771", "881"));
    EXPECT_TRUE(m_failures.empty());
}

TEST_F(HttpMediatorTest, AnUnreadableReplyFreesItsIdAndTellsTheSender) {
    Handle(
        USE_PROP, +[](const SearchBookResDef&) { Count(); });
    // The last body is a valid object and fails only because bookList is no list, so it needs a
    // handler that takes a typed record.
    for (const char* reply : {"[1]", "null", "{", R"({"bookList":7})"}) {
        SCOPED_TRACE(reply);
        Exchange(USE_PROP, reply);
        EXPECT_EQ(s_handled, 0);
        // No code could be read, so the notice gets nullopt instead of a number.
        EXPECT_THAT(m_failures, ElementsAre(std::nullopt));
        EXPECT_FALSE(NetPrompts::IsWaiting());
    }
}

TEST_F(HttpMediatorTest, AFailingHandlerEndsThePumpsRepliesButNotItsStatuses) {
    s_handled = 0;
    Handle(
        USE_PROP, +[] {
            if (++s_handled == 2) throw Error("broken");
        });
    // Only one of the four sends is lost; it accounts for the single alert, and the other three
    // get replies that reach the handler.
    m_service.Will({Answer::Raw(500, "")});
    for (int send = 0; send < 4; ++send) HttpMsgReq::SendMsgHttp(USE_PROP, ReqHeadDef());
    // All four results must be in before a frame runs, so that one pump meets them together. It
    // handles the first reply, breaks off at the second and leaves the third for the next pump.
    ASSERT_TRUE(Workers::Drain());
    while (s_handled == 0) Loop::Step();

    EXPECT_EQ(s_handled, 2);
    EXPECT_EQ(m_alerts.Count(), 1);
    Settle();
    EXPECT_EQ(s_handled, 3);
    EXPECT_TRUE(Logged("msgtype -> 69"));
}

TEST_F(HttpMediatorTest, ALostAnswerThatGoesAgainAlertsOnlyWhenItsRepeatFailsToo) {
    Handle(
        USE_PROP, +[] { Count(); });
    const Answer lost = Answer::Raw(500, "");
    const Answer granted = Answer::Reply(R"({"code":0})");
    struct Case {
        const char* name;
        List<Answer> answers;
        int handled;
        int alerts;
    } cases[] = {
        {"the repeat is answered", {lost, granted}, 1, 0},
        {"the repeat is lost as well", {lost, lost}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s_handled = 0;
        m_alerts.clear();
        m_failures.clear();
        // The service's list of calls grows through both cases, so only the difference counts.
        const int calls = m_service.Calls().Count();
        m_service.Will(c.answers);
        SendAgainWhenLost(HttpMsgReq::HttpSendMsg(USE_PROP, ReqHeadDef(), true), USE_PROP, {}, Notice());
        Settle();
        // Two in both cases: the first send and one repeat. A repeat that is lost too is not sent
        // a third time.
        EXPECT_EQ(m_service.Calls().Count() - calls, 2);
        EXPECT_EQ(s_handled, c.handled);
        EXPECT_EQ(m_alerts.Count(), c.alerts);
        EXPECT_EQ(m_failures.Count(), c.alerts);
        EXPECT_FALSE(NetPrompts::IsWaiting());
    }
}

} // namespace
} // namespace Zandrel
