/*
 * Tests the older HTTP transport from the bottom up. CSimpleHttp is checked first on text alone,
 * building requests and parsing replies, then on real connections with redirects and TLS. Between
 * these, HttpDispatcher runs on the scripted service: it takes requests through SendMsg, works
 * them off as frames pass, and hands out replies through GetMsg and connection events through
 * GetSocketStatus, each taken one at a time.
 */
#include <httplib.h>

#include <thread>

#include "engine/io/Encoding.h"
#include "engine/io/Settings.h"
#include "game/kernel/DataGameParam.h"
#include "game/net/HttpMediator.h"
#include "game/net/SimpleMsgDispatchCenter.h"
#include "game/net/legacy/HttpDispatcher.h"
#include "game/net/support/ProtocolTest.h"
#include "game/net/transport/MessageBody.h"
#include "game/support/ServiceTest.h"

namespace Zandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(LegacyRequestText, PostMovesTheQueryIntoTheBody) {
    // For a POST the query leaves the path and becomes the body. Its 18 characters are the
    // Content-Length; the line breaks sent after the body are not counted.
    const auto post = CSimpleHttp::makeReqStr("http://example.org:8080/a/handleMsg.do?v=abc&times=1&ts=5",
                                              ConnectionType::POST, "", false);
    EXPECT_EQ(post.host, "example.org");
    EXPECT_EQ(post.port, 8080);
    EXPECT_EQ(post.postData, "v=abc&times=1&ts=5");
    EXPECT_TRUE(post.text.starts_with("POST /a/handleMsg.do HTTP/1.1\r\nAccept: */*\r\n")) << post.text;
    EXPECT_THAT(post.text, HasSubstr("\r\nHost: example.org\r\nContent-Length: 18\r\n"
                                     "Content-Type: application/x-www-form-urlencoded\r\nConnection: close\r\n"
                                     "\r\nv=abc&times=1&ts=5\r\n\r\n"));

    // A GET keeps its query in the path and has no length. The port follows from https, the host
    // name passed in replaces the URL's in the Host line, and the last argument selects
    // keep-alive.
    const auto get = CSimpleHttp::makeReqStr("https://example.org/d?dn=ab&id=24", ConnectionType::GET, "other", true);
    EXPECT_EQ(get.port, 443);
    EXPECT_TRUE(get.text.starts_with("GET /d?dn=ab&id=24 HTTP/1.1\r\n"));
    EXPECT_THAT(get.text, HasSubstr("Host: other\r\nConnection: keep-alive\r\n\r\n\r\n"));
    EXPECT_THAT(get.text, testing::Not(HasSubstr("Content-Length")));
}

TEST(LegacyReplies, TakePlainSizedAndChunkedBodiesAndRefuseShortOnes) {
    // The announced length wins over what arrived: 3 cuts "abcdef" to "abc".
    const auto sized = CSimpleHttp::ParseResponseHeader("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabcdef");
    EXPECT_EQ(sized.status, 200);
    EXPECT_EQ(sized.body, "abc");

    // The capital letter in "Chunked" is deliberate: the value must be recognised whatever its
    // case.
    const auto chunked = CSimpleHttp::ParseResponseHeader(
        "HTTP/1.1 201 Created\r\nTransfer-Encoding: Chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n");
    EXPECT_EQ(chunked.status, 201);
    EXPECT_EQ(chunked.body, "hello");
    EXPECT_EQ(CSimpleHttp::ParseChunckData("3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n"), "abcde");

    // Without a length the whole rest is the body, and the parser adds the length it found, 4, to
    // the headers.
    const auto unsized = CSimpleHttp::ParseResponseHeader("HTTP/1.0 404 Not Found\r\nX: y\r\n\r\nnone");
    EXPECT_EQ(unsized.status, 404);
    EXPECT_EQ(unsized.body, "none");
    EXPECT_EQ(unsized.headers.Get("Content-Length"), "4");

    // Nine bytes are announced and five are there; the next reply lacks the blank line that ends
    // its header. Both must throw rather than give a partial reply.
    EXPECT_THROW(CSimpleHttp::ParseResponseHeader("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nshort"), DataError);
    EXPECT_THROW(CSimpleHttp::ParseResponseHeader("HTTP/1.1 200 OK\r\n"), DataError);
}

TEST(LegacyLookup, TheHostNameGoesOutEncryptedAndShortCipherTextsGiveNothing) {
    const std::string key = "q7]mRw%T";
    const std::string cipher = HttpDispatcher::DesEcbPKCS7Encrypt(key, "service.example.org");
    // The 19 characters are padded to 24, three DES blocks of 8 bytes, and each byte becomes two
    // hexadecimal digits: 48.
    EXPECT_EQ(cipher.size(), 48u);
    EXPECT_EQ(cipher.find_first_not_of("0123456789abcdef"), cipher.npos);
    EXPECT_EQ(HttpDispatcher::DesEcbPKCS7Decrypt(cipher, key), "service.example.org");
    // Nine digits are less than the 16 that make up one block, so there is nothing to decrypt and
    // the result is empty, not an error.
    EXPECT_EQ(HttpDispatcher::DesEcbPKCS7Decrypt(cipher.substr(0, 9), key), "");
    EXPECT_EQ(HttpDispatcher::DesEcbPKCS7Decrypt("not hexadecimal at all", key), "");
}

/// The older transport in the hub's place, against the scripted service.
class LegacyTransportTest : public ProtocolTest {
protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        m_dispatcher = m_global->Add<HttpDispatcher>();
        m_dispatcher->Init("http", SimpleMsgDispatchCenter::Get().Get());
        // Without the address lookup this links at once and leaves a success status waiting, which
        // a test has to take before it looks for later ones.
        m_dispatcher->Connect(m_service.Url(), "");
    }
    /// Runs frames until nothing waits or is in flight. The clock stands still while a visit is under way.
    void Drain() {
        // At 0.05 seconds a frame this allows 100 seconds of game time, so a request that never
        // ends fails the test instead of hanging it.
        constexpr int mostFrames = 2000;
        for (int frame = 0; frame < mostFrames && !m_dispatcher->IsIdle(); ++frame) {
            // The visits are finished before the clock moves, so a slow machine cannot cause a
            // time-out. A failed ASSERT leaves only this helper; the calling test goes on.
            ASSERT_TRUE(Workers::Drain());
            Loop::Step(0.05f);
        }
        EXPECT_TRUE(m_dispatcher->IsIdle());
    }

    Ref<HttpDispatcher> m_dispatcher;
};

TEST_F(LegacyTransportTest, ARequestGoesAsAFormAndItsReplyIsDecoded) {
    const std::optional<SocketStatusInfo> linked = m_dispatcher->GetSocketStatus();
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->m_strMsgType, SocketStatusInfo::SOCKET_LINK_SUCCESS);
    EXPECT_THAT(m_dispatcher->DplusIPs(), ElementsAre("127.0.0.1"));

    m_service.Will({Answer::Reply(R"({"code":0,"words":"héllo"})")});
    // Kept here so that the reply can be shown to carry this very object back to the sender.
    const auto entry = MakeShared<DicReqInfo>(DicReqInfo{.m_reqMsg = ReqHeadDef()});
    m_dispatcher->SendMsg(entry, HttpMsgId::HANDLE_HEARTBEAT, ConnectionType::POST);
    Drain();

    const std::optional<Decompression> reply = m_dispatcher->GetMsg();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->iMsgType, HttpMsgId::HANDLE_HEARTBEAT);
    EXPECT_EQ(reply->pMsg, R"({"code":0,"words":"héllo"})");
    EXPECT_EQ(reply->reqObj, entry);
    const auto calls = m_service.Calls();
    ASSERT_EQ(calls.Count(), 1);
    EXPECT_EQ(calls[0].method, "POST");
    EXPECT_EQ(calls[0].Field("times"), "1");
    EXPECT_EQ(calls[0].Record()["token"].AsString(), Token);
    EXPECT_EQ(calls[0].Record()["msgType"].AsInt(), HttpMsgId::HANDLE_HEARTBEAT);
}

TEST_F(LegacyTransportTest, AnAnswerThatIsNoBodyIsAConnectionError) {
    // Takes the success status left by SetUp, which would otherwise be the first one in the loop
    // below.
    m_dispatcher->GetSocketStatus();
    // Both answers have status 200, so the errors can come only from the body: one has no data,
    // the other cannot be decoded.
    m_service.Will({Answer::Raw(200, ""), Answer::Raw(200, "not a body")});
    for (int send = 0; send < 2; ++send)
        m_dispatcher->SendMsg(MakeShared<DicReqInfo>(DicReqInfo{.m_reqMsg = ReqHeadDef()}), 105, ConnectionType::POST);
    Drain();
    List<std::string> errors;
    while (const auto status = m_dispatcher->GetSocketStatus()) errors.push_back(status->m_content->errorContent);
    EXPECT_THAT(errors, ElementsAre("数据为空 ", "数据非法 "));
    EXPECT_FALSE(m_dispatcher->GetMsg());
}

TEST_F(LegacyTransportTest, AFailedVisitIsSentAgainAfterItsTimeOutThenParked) {
    m_dispatcher->GetSocketStatus();
    // Two failures are needed: one for the first visit and one for the single replay that
    // iReplayTime allows.
    m_service.Will({Answer::Raw(500, "no"), Answer::Raw(500, "no")});
    m_dispatcher->SendMsg(MakeShared<DicReqInfo>(DicReqInfo{.m_reqMsg = ReqHeadDef()}), 105, ConnectionType::POST,
                          {.iTimeOut = 1, .iReplayTime = 1});
    Drain();
    const std::optional<SocketStatusInfo> status = m_dispatcher->GetSocketStatus();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->m_strMsgType, SocketStatusInfo::SOCKET_TIME_OUT);
    EXPECT_EQ(status->m_content->errorContent, "连接超时");
    EXPECT_EQ(m_dispatcher->ParkedCount(), 1);
    List<std::string> times;
    // The times field counts the attempts of one request, so the replay goes out as "2".
    for (const auto& call : m_service.Calls()) times.push_back(call.Field("times"));
    EXPECT_THAT(times, ElementsAre("1", "2"));

    // The parked request starts over with its count at 1, and as no failure is scripted any more
    // it gets its reply.
    m_dispatcher->TimeOutRequestRetry();
    Drain();
    EXPECT_EQ(m_service.Calls().back().Field("times"), "1");
    EXPECT_TRUE(m_dispatcher->GetMsg());
    // The v field carries the encoded request, which must not turn up in the log.
    EXPECT_FALSE(Logged("v="));
}

TEST_F(LegacyTransportTest, LookedUpAddressesAreTakenUnlessTheHostNameCameFirst) {
    // The dispatcher decrypts with the key from the settings, so the answer has to be made with
    // the same one.
    const std::string key = Settings::Text("dnsLookupKey");
    const std::string answer = HttpDispatcher::DesEcbPKCS7Encrypt(key, "192.0.2.10;198.51.100.7;1.2.3.4");
    const auto lookup = m_global->Add<HttpDispatcher>();
    // Has to be set before Connect, which then leaves the address list empty until the lookup
    // answers.
    lookup->m_bUseDPlus = true;
    lookup->Connect(m_service.Url(), "");
    EXPECT_TRUE(lookup->DplusIPs().empty());
    lookup->TakeDPlusAnswer(answer, "");
    // The answer lists three addresses; the first two are kept and the last is not.
    EXPECT_THAT(lookup->DplusIPs(), ElementsAre("192.0.2.10", "198.51.100.7"));
    EXPECT_THAT(lookup->DplusIPs(), testing::Contains(lookup->GetDplusIp()));
    ASSERT_TRUE(lookup->GetSocketStatus());

    const auto late = m_global->Add<HttpDispatcher>();
    late->m_bUseDPlus = true;
    late->Connect(m_service.Url(), "");
    // 50 steps make 2.5 seconds without an answer, after which the host name's own address is in
    // use. An answer that comes later must not replace it.
    for (int frame = 0; frame < 50; ++frame) Loop::Step(0.05f);
    EXPECT_THAT(late->DplusIPs(), ElementsAre("127.0.0.1"));
    late->TakeDPlusAnswer(answer, "");
    EXPECT_THAT(late->DplusIPs(), ElementsAre("127.0.0.1"));
}

TEST(LegacyRedirects, TheSixthRedirectFailsTheVisit) {
    httplib::Server server;
    // Atomic because the server's thread counts while the test reads.
    std::atomic<int> visits = 0;
    int port = 0;
    server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        // Visits up to the limit are redirected and the next one is answered, so a limit of 5 is
        // reached on visit 6.
        const int hop = ++visits;
        const int limit = Numbers::ParseInt(request.get_param_value("limit")).value_or(0);
        if (hop <= limit)
            response.set_redirect(Format("http://127.0.0.1:{}/next?limit={}", port, limit), 302);
        else
            response.set_content("arrived", "text/plain");
    });
    // The port must be known before the server runs, since the handler writes it into each
    // redirect.
    port = server.bind_to_any_port("127.0.0.1");
    // The thread blocks in listening until stop is called. The wait below keeps the first visit
    // from coming too early.
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    CSimpleHttp client(ConnectionType::GET);
    EXPECT_EQ(client.SyncVisit(Format("http://127.0.0.1:{}/first?limit=5", port)), "arrived");
    EXPECT_EQ(visits, 6);

    visits = 0;
    CSimpleHttp endless(ConnectionType::GET);
    // With a limit of 100 the sixth reply is one more redirect; the client gives up there and
    // makes no seventh visit.
    EXPECT_EQ(endless.SyncVisit(Format("http://127.0.0.1:{}/first?limit=100", port)), std::nullopt);
    EXPECT_EQ(visits, 6);
    EXPECT_THAT(endless.error(), HasSubstr("redirects"));
    EXPECT_FALSE(endless.isDone());

    // Stopping comes first, or join would wait forever; a thread still joinable at its destruction
    // would end the program.
    server.stop();
    thread.join();
}

} // namespace
} // namespace Zandrel

namespace Zandrel {
namespace {

using LegacyTls = ServiceTest;

TEST_F(LegacyTls, TheServiceIsReachedOnlyWithATrustedCertificate) {
    const std::string body = MessageBody::Encode(R"({"msgType":186,"errorMsg":"legacy"})");
    // In form data a bare plus reads as a space, which would spoil the encoded body.
    const std::string url = Concat(Settings::Text("serviceUrl"), "v=", Strings::Replace(body, "+", "%2b"), "&times=1");
    // Over plain http the certificate would not matter and the test would prove nothing.
    ASSERT_TRUE(url.starts_with("https://")) << url;
    CSimpleHttp trusted(ConnectionType::POST);
    EXPECT_TRUE(trusted.SyncVisit(url)) << trusted.error();
    EXPECT_EQ(trusted.StatusCode(), 200);

    // Without the local root the service's certificate is nobody's.
    Settings::Set("caFile", Json(""));
    CSimpleHttp untrusted(ConnectionType::POST);
    EXPECT_FALSE(untrusted.SyncVisit(url));
    EXPECT_THAT(untrusted.error(), HasSubstr("Exception: "));
    EXPECT_FALSE(untrusted.isDone());
    // One arrival for two visits: the second failed before its request was sent.
    Control("expect sent 186 errorMsg=legacy count 1");
    TakeErrors();
}

} // namespace
} // namespace Zandrel
