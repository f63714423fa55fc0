/*
 * Tests the push channel from its byte framing up to what it does when a login, a connection or a
 * send fails. The framing tests cut frames from a plain string without a socket, the next suite
 * signs in and checks frames and messages through the service's control commands, and the last one
 * runs with windows to see that no waiting window is left behind. All of them reach the same
 * client through SocketClient::Get().
 */
#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/io/Settings.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/push/SocketClient.h"
#include "game/net/push/SocketMsgReq.h"
#include "game/net/push/SocketMsgRes.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/ServiceTest.h"
#include "game/support/WindowTest.h"
#include "game/widgets/notices/UISocketWaittingWindow.h"

namespace Zandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes the length as four bytes, highest first, so 7 becomes 00 00 00 07. It is separate from
// the payload so that a header can claim a size which the payload does not have.
std::string Frame(std::string_view payload, uint32_t length) {
    std::string frame;
    for (int shift = 24; shift >= 0; shift -= 8) frame += char(length >> shift & 0xFF);
    return frame + std::string(payload);
}

std::string Frame(std::string_view payload) {
    return Frame(payload, uint32_t(payload.size()));
}

TEST(PushFrames, AreCutWhenWholeAndAnImpossibleLengthIsRefused) {
    std::string bytes = Frame("{\"a\":1}") + Frame("{}");
    EXPECT_THAT(SocketClient::CutFrames(bytes), ElementsAre("{\"a\":1}", "{}"));
    EXPECT_THAT(bytes, IsEmpty());

    // A frame split over three reads is cut once, after the third.
    const std::string frame = Frame("{\"msg\":\"Hello\"}");
    // The reads end after 2 bytes, inside the length, and after 8, four bytes into the payload.
    bytes = frame.substr(0, 2);
    EXPECT_THAT(SocketClient::CutFrames(bytes), IsEmpty());
    bytes += frame.substr(2, 6);
    EXPECT_THAT(SocketClient::CutFrames(bytes), IsEmpty());
    bytes += frame.substr(8);
    EXPECT_THAT(SocketClient::CutFrames(bytes), ElementsAre("{\"msg\":\"Hello\"}"));

    // An empty payload waits for one more byte.
    bytes = Frame("");
    EXPECT_THAT(SocketClient::CutFrames(bytes), IsEmpty());
    bytes += Frame("{}").substr(0, 1);
    EXPECT_THAT(SocketClient::CutFrames(bytes), ElementsAre(""));
    // The byte that released the empty frame begins the next frame's length, so it must stay in
    // the buffer.
    EXPECT_EQ(bytes.size(), 1u);

    // Read as signed numbers, the first two are negative; the third is 1,048,577, one more than
    // 2^20. Each has to throw instead of waiting for more bytes.
    for (const uint32_t length : {0xFFFFFFFFu, 0x80000000u, (1u << 20) + 1}) {
        bytes = Frame("{}", length);
        EXPECT_THROW(SocketClient::CutFrames(bytes), DataError) << length;
    }
}

// `{1}` is filled at both places and `{0}` takes the value under "x", while `{200}` stays as
// written although the element has an entry for it.
TEST(PushFrames, FillTheNumberedPlacesUpToAHundred) {
    const Dict<std::string, std::string> element{{"1", "Ada"}, {"200", "far"}, {"x", "zero"}};
    EXPECT_EQ(SocketMsgRes::FillPlaces("{1} met {1}, {0} and {200}", element), "Ada met Ada, zero and {200}");
}

class PushChannel : public ServiceTest {
protected:
    /// As a new guest; the user information that follows starts the channel.
    void SignIn() {
        HttpMsgReq::SendLoginReq("push-guest", "push-password");
        ASSERT_TRUE(RunUntil([] { return User().m_iUserID != 0; }));
        HttpMsgReq::SendUserInfoReq();
        Control("expect sent 6 code=0");
    }
    static Ref<SocketClient> Push() { return SocketClient::Get(); }
};

TEST_F(PushChannel, AnOutgoingFrameIsTheRecordEncryptedWithThePushKey) {
    // The line break goes in with the record but is gone from the decrypted text. Base64 lies
    // outside the encryption, so it is undone first.
    std::string bytes = SocketClient::WriteFrame("{\"msgType\":2,\r\n\"requestId\":7}");
    const List<std::string> payloads = SocketClient::CutFrames(bytes);
    ASSERT_EQ(payloads.Count(), 1);
    EXPECT_EQ(Crypto::AesCbcDecrypt(Base64::Decode(payloads[0]), Settings::Text("pushKey"), Settings::Text("pushIv")),
              "{\"msgType\":2,\"requestId\":7}");
}

TEST_F(PushChannel, SignsInAfterTheUserInformationAndBeatsAtOnce) {
    SignIn();
    Control("expect frame 1 reply.code=1");
    Control("expect frame 2 reply.code=1");
    EXPECT_FALSE(Push()->IsRetryPlanned());
    TakeErrors();
}

TEST_F(PushChannel, ARefusedLoginClosesTheConnectionAndTriesLater) {
    // Must be set before SignIn(), which already starts the channel.
    Control("set config.refusePushLogin=true");
    SignIn();
    Control("expect frame 1 reply.code=0");
    ASSERT_TRUE(RunUntil([] { return Push()->IsRetryPlanned(); }));
    EXPECT_FALSE(Push()->IsConnected());
    EXPECT_EQ(Push()->RetryDelay(), 20);
    Control("expect no frame 2");
    TakeErrors();
}

TEST_F(PushChannel, ABadAddressIsReportedAndAFailedAskForTheAddressPlansTheNextTry) {
    Push()->Connect("nowhere", false);
    EXPECT_TRUE(Push()->IsRetryPlanned());
    EXPECT_EQ(Push()->RetryDelay(), 20);
    Control("expect sent 186 errorMsg~nowhere subModelName=Socket errorLevel=5");

    // Set before the clock runs on, so that the planned try meets the fault when it asks for the
    // address with message 253. That second failure doubles the delay from 20 to 40.
    Control("fault 253 status 500");
    RunSeconds(10.5f);
    Control("expect sent 253 count 1");
    ASSERT_TRUE(RunUntil([] { return Push()->IsRetryPlanned(); }));
    EXPECT_EQ(Push()->RetryDelay(), 40);
    TakeErrors();
}

TEST_F(PushChannel, AQuitChannelRefusesSendsAndWaitsForNothing) {
    Push()->Quit("test");
    SocketMsgReq::SendChatJoinReq();
    EXPECT_EQ(Push()->PendingCount(), 0);
    EXPECT_FALSE(Push()->IsRetryPlanned());
    TakeErrors();
}

TEST_F(PushChannel, NewsLinesQueueTheirsFirstAndDropWhatHasNoText) {
    SocketClient& push = *Push();
    // Hands a message straight to the handler, without a socket or a frame.
    const auto handle = [](std::string json) {
        SocketMsgRes::HandleNetMsg(Json::Read<TcpResHeadDef>(json), json, nullptr);
    };
    handle(R"({"msgType":256,"code":1,"showScene":0,"msg":"Hello"})");
    handle(R"({"msgType":257,"code":1,"showScene":0,"textKey":"^no_such_text","element":{}})");
    // Only "Hello" is queued, as the second message has a key without a text.
    EXPECT_EQ(push.Scroll().Count(), 1);
}

} // namespace
} // namespace Zandrel

namespace Zandrel {
namespace {

using PushWaiting = WindowTest;

TEST_F(PushWaiting, ALockedSendThatCannotGoOutLeavesNoWaitingWindow) {
    const Ref<SocketClient> push = SocketClient::Get();
    push->Quit("test");
    SocketMsgReq::SendChatJoinReq();
    Settle();
    EXPECT_FALSE(UI::Get()->IsWindowVisible<UISocketWaittingWindow>());

    // The channel is no longer quit but has no connection, only a planned try. A locked send must
    // then be dropped, not kept pending behind a waiting window.
    push->Connect("nowhere", false);
    ASSERT_TRUE(push->IsRetryPlanned());
    SocketMsgReq::SendChatGetHistoryReq(1, {});
    Settle();
    EXPECT_FALSE(UI::Get()->IsWindowVisible<UISocketWaittingWindow>());
    EXPECT_EQ(push->PendingCount(), 0);
    push->Quit("test");
    TakeErrors();
}

} // namespace
} // namespace Zandrel
