/*
 * Tests how requests are locked, resent, parked and given up between the client and a scripted
 * service, along with the heart beat and plain downloads. A test usually queues answers with
 * Will(), sends, and calls Settle() so that workers and frames finish before it looks at the
 * recorded calls, alerts and failures. A parked request waits for the player, whose part the tests
 * play by calling the alert's onConfirm or onCancel.
 */
#include <thread>

#include "engine/net/Http.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/util/UtilAesEncrypt.h"
#include "game/net/SimpleMsgDispatchCenter.h"
#include "game/net/support/ProtocolTest.h"
#include "game/net/transport/PrimeHttpManager.h"

namespace Zandrel {
namespace {

using testing::ElementsAre;

/// Ids that the client has no handler for.
constexpr int First = HttpMsgId::AUTHOR_GET_BOOK_LIST;
constexpr int Second = HttpMsgId::AUTHOR_CREATE_BOOK;

class TransportTest : public ProtocolTest {
protected:
    // The last argument locks: until the request is over, its id can't be sent again and the
    // screen waits.
    static SentRequest SendLocked(int msgType) { return HttpMsgReq::HttpSendMsg(msgType, ReqHeadDef(), true); }

    // The `times` field of each call in order of arrival. It counts the tries of one round from 1,
    // so "1", "2", "3", "1" shows a new round after three tries.
    List<std::string> SendCounts() const {
        List<std::string> counts;
        for (const auto& call : m_service.Calls()) counts.push_back(call.Field("times"));
        return counts;
    }
    // Uses up the three tries of one round, which leaves the request parked behind an alert.
    void DropThrice() { m_service.Will({Answer::Drop(), Answer::Drop(), Answer::Drop()}); }
};

TEST_F(TransportTest, ALockedIdIsRefusedAndBlocksTheScreenUntilItsOwnReply) {
    EXPECT_TRUE(SendLocked(First));
    EXPECT_FALSE(SendLocked(First));
    EXPECT_TRUE(SendLocked(Second));
    // Takes only the second id off; the first is still open and keeps the screen waiting.
    HttpMsgReq::GetMsgRes(Second);
    EXPECT_TRUE(NetPrompts::IsWaiting());

    Settle();
    EXPECT_FALSE(NetPrompts::IsWaiting());
    EXPECT_EQ(m_service.Calls().Count(), 2);
    EXPECT_TRUE(Logged("byMsgType = 20"));
    EXPECT_TRUE(SendLocked(First));
}

TEST_F(TransportTest, ADroppedConnectionIsTriedThriceThenParkedAndRetriedWithTheSameHead) {
    DropThrice();
    SendLocked(First).OnFailure(Notice());
    Settle();
    ASSERT_EQ(m_alerts.Count(), 1);
    EXPECT_EQ(m_alerts[0].message, "timed out");
    EXPECT_FALSE(NetPrompts::IsWaiting());
    // A parked request still holds its id while the alert is open.
    EXPECT_FALSE(SendLocked(First));

    // One drop and then the default success, so the round after the confirmation ends with its
    // second try.
    m_service.Will({Answer::Drop()});
    m_alerts[0].onConfirm();
    EXPECT_TRUE(NetPrompts::IsWaiting());
    Settle();

    EXPECT_THAT(SendCounts(), ElementsAre("1", "2", "3", "1", "2"));
    const auto calls = m_service.Calls();
    // The record keeps its first head, timestamp included, through the retry; only the form's `ts`
    // beside it is new.
    EXPECT_EQ(calls.back().Record(), calls.front().Record());
    EXPECT_NE(calls.back().Field("ts"), calls.front().Field("ts"));
    EXPECT_FALSE(NetPrompts::IsWaiting());
    EXPECT_EQ(m_alerts.Count(), 1);
    EXPECT_TRUE(m_failures.empty());
}

TEST_F(TransportTest, ARecordSentAgainGoesWithTheHeadOfItsFirstSend) {
    m_service.Will({Answer::Drop(), Answer::Drop(), Answer::Drop()});
    const SentRequest first = SendLocked(First);
    first.OnFailure(Notice());
    Settle();
    ASSERT_EQ(m_alerts.Count(), 1);
    m_alerts[0].onCancel();
    ASSERT_THAT(m_failures, ElementsAre(std::nullopt));

    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(HttpMsgReq::HttpSendAgain(First, first.Record(), true));
    EXPECT_TRUE(NetPrompts::IsWaiting());
    Settle();
    EXPECT_TRUE(HttpMsgReq::HttpSendMsg(First, ReqHeadDef(), true));
    Settle();

    const auto calls = m_service.Calls();
    ASSERT_EQ(calls.Count(), 5);
    // Calls 0 to 2 are the dropped tries, 3 is the record sent again, and 4 is a new send with a
    // head of its own.
    EXPECT_EQ(calls[3].Record(), calls[0].Record());
    EXPECT_NE(calls[4].Record(), calls[0].Record());
    EXPECT_FALSE(NetPrompts::IsWaiting());
}

TEST_F(TransportTest, ATimeOutParksAtOnceAndCancellingFreesTheIdAndTellsTheSender) {
    // Patience runs in real seconds, so the stalled request gives up after 0.2 instead of the
    // fixture's 20.
    Http::SetPatience(0.2f);
    m_service.Will({Answer::Stall()});
    SendLocked(First).OnFailure(Notice());
    while (m_service.Calls().empty()) std::this_thread::yield();
    // Both clocks have to move: the sleep lets the real patience run out, and the step moves the
    // frames on by a second. The 500 passes bound the wait if no alert comes.
    for (int second = 0; second < 500 && m_alerts.empty(); ++second) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Loop::Step(1);
        Settle();
    }
    ASSERT_EQ(m_alerts.Count(), 1);
    EXPECT_THAT(SendCounts(), ElementsAre("1"));
    // The sender hears nothing while the request is parked, only once the player cancels.
    EXPECT_TRUE(m_failures.empty());

    m_alerts[0].onCancel();
    EXPECT_THAT(m_failures, ElementsAre(std::nullopt));
    EXPECT_FALSE(HttpMsgReq::GetMsgReq(First));
}

TEST_F(TransportTest, TheFifthRetryReloadsAndLeavesNothingPendingOrParked) {
    DropThrice();
    SendLocked(First);
    for (int retry = 1; retry <= 5; ++retry) {
        Settle();
        ASSERT_EQ(m_alerts.Count(), retry);
        // Queued before the confirmation, so that the retry finds drops and not the default
        // success.
        DropThrice();
        m_alerts.back().onConfirm();
    }
    // The fifth confirmation starts no further round, so the id is free and the dispatcher has no
    // parked request left to hand back.
    EXPECT_FALSE(HttpMsgReq::GetMsgReq(First));
    EXPECT_FALSE(NetPrompts::IsWaiting());
    EXPECT_TRUE(SimpleMsgDispatchCenter::Get()->GetDispatcher()->ClearTimeOutRequests().empty());
}

TEST_F(TransportTest, ABadAnswerIsAConnectionErrorWithoutAResend) {
    const std::pair<Answer, const char*> cases[] = {
        {Answer::Raw(500, "oops"), "Status Code: 500-Internal Server Error Message: oops|32|0"},
        {Answer::Raw(200, "<html>"), "Illegal data|32|0"},
        {Answer::Raw(200, ""), "Illegal data|32|0"},
        {Answer::Raw(200, UtilAesEncrypt::AesEncrypt("bm8gZ3ppcA==")), "Illegal data|32|0"},
    };
    int sent = 0;
    for (const auto& [answer, logged] : cases) {
        SCOPED_TRACE(answer.body);
        // Without this, the "Illegal data" of one case would satisfy the next. TearDown() then
        // sees the last case's log only, so the token has to be looked for in each round as well.
        m_log.clear();
        m_service.Will({answer});
        SendLocked(First).OnFailure(Notice());
        Settle();

        ++sent;
        // Calls, failures and alerts all keep step with `sent`; a resend would show as an extra
        // call.
        EXPECT_EQ(m_service.Calls().Count(), sent);
        EXPECT_EQ(m_failures.Count(), sent);
        ASSERT_EQ(m_alerts.Count(), sent);
        EXPECT_EQ(m_alerts.back().message, "no connection");
        EXPECT_TRUE(Logged(logged)) << m_log;
        EXPECT_FALSE(Logged(Token));
        EXPECT_FALSE(NetPrompts::IsWaiting());
    }
}

TEST_F(TransportTest, ACompletionBetweenScenesIsIgnoredButFreesItsId) {
    m_service.Will({Answer::Reply(R"({"code":98})")});
    SendLocked(First).OnFailure(Notice());
    // Set after the send and before Settle(), so that it is the completion which meets the flag.
    // The sender is still told, without a code.
    DataGameParam::bQuit = true;
    Settle();
    DataGameParam::bQuit = false;

    EXPECT_TRUE(m_alerts.empty());
    EXPECT_FALSE(NetPrompts::IsWaiting());
    EXPECT_THAT(m_failures, ElementsAre(std::nullopt));
    EXPECT_TRUE(SendLocked(First));
}

TEST_F(TransportTest, TheHeartBeatsAtOnceAndEveryFiveMinutesUntilStopped) {
    Handle(
        HttpMsgId::HANDLE_HEARTBEAT, +[] {});
    // Steps in quarter seconds; Settle() adds another 0.2. After the second start the clock thus
    // reaches 0.2, then 298.4, then 301.6, which puts the five-minute beat in the last stretch.
    const auto beatsAfter = [this](int seconds) {
        for (int second = 0; second < seconds * 4; ++second) Loop::Step(0.25f);
        Settle();
        return m_service.Calls().Count();
    };
    SimpleMsgDispatchCenter::Get()->StartHeartBeat();
    EXPECT_EQ(beatsAfter(0), 1);
    // A new start beats at once and replaces the running beat. If both went on, the count would
    // later rise by two.
    SimpleMsgDispatchCenter::Get()->StartHeartBeat();
    EXPECT_EQ(beatsAfter(0), 2);
    EXPECT_EQ(beatsAfter(298), 2);
    EXPECT_EQ(beatsAfter(3), 3);
    SimpleMsgDispatchCenter::Get()->StopHeartBeat();
    EXPECT_EQ(beatsAfter(301), 3);
}

TEST_F(TransportTest, ADownloadRetriesOnlyWhatMayPass) {
    // `reports` counts the calls beyond the scripted answers: some failures are also reported to
    // the same service.
    struct Case {
        List<Answer> answers;
        int result;
        int reports;
    };
    const Answer broken = Answer::Raw(500, "");
    // Status 500 is tried up to four times, 404 and 403 end at once without a report, and a
    // dropped connection ends at once with one.
    const Case cases[] = {
        {{broken, broken, broken, Answer::Raw(200, "file")}, PrimeHttpManager::Arrived, 0},
        {{Answer::Raw(404, "")}, PrimeHttpManager::Failed, 0},
        {{Answer::Raw(403, "")}, PrimeHttpManager::Failed, 0},
        {{broken, broken, broken, broken}, PrimeHttpManager::Failed, 1},
        {{Answer::Drop()}, PrimeHttpManager::Failed, 1},
    };
    for (const Case& test : cases) {
        const int before = m_service.Calls().Count();
        m_service.Will(test.answers);
        PrimeHttpManager download(m_service.Url());
        const WaitForRequest& wait = download.send();
        EXPECT_FALSE(wait.condition());
        Settle();

        EXPECT_TRUE(wait.condition());
        EXPECT_EQ(download.result, test.result);
        EXPECT_EQ(download.data, test.result == PrimeHttpManager::Arrived ? "file" : "");
        EXPECT_EQ(m_service.Calls().Count() - before, test.answers.Count() + test.reports);
    }
}

} // namespace
} // namespace Zandrel
