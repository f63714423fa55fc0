/*
 * Exercises HTTP transfers, TLS checks, a TCP client and local certificates against real sockets
 * on the loopback address. Start sends a request and stores its reply in the fixture, while Drain
 * and Pump of Workers deliver the callbacks on the main thread. Silent listeners provoke refusals
 * and time-outs, and echo servers supply certificates with a chosen host name and validity.
 * Several tests replace real time with a stepped clock, so that deadlines depend on Time::Skip and
 * not on the machine's speed. The trusted root, clock mode and patience are shared settings, so
 * the order in which servers are made matters.
 */
#include <httplib.h>

#include <future>

#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/net/Http.h"
#include "engine/net/LocalCertificates.h"
#include "engine/net/TcpClient.h"
#include "support/TempFolder.h"

using namespace Engine;

namespace {

/// A port that takes connections and says nothing until told to.
class Listener {
public:
    Listener() {
        // The port is left at 0, which lets the system choose a free one; getsockname then tells
        // which.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~Listener() { close(m_socket); }
    // Once listening, the system completes connections by itself up to the backlog, so a client
    // gets connected even if Accept is never called.
    int Listen() const { return listen(m_socket, 8), port; }
    int Accept() const { return accept(m_socket, nullptr, nullptr); }

    /// It refuses connections until `Listen`.
    int port;

private:
    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
};

/// Answers a post with its body and the port that it came from. Its root becomes the trusted one.
class EchoServer {
public:
    // The folder, the certificates and the server are built in the order they are declared, each
    // from the one before, so the members must keep that order. A negative number of days yields a
    // certificate that has already expired.
    explicit EchoServer(const List<std::string>& hosts = {"127.0.0.1"}, int validDays = 1)
        : m_files(LocalCertificates::Generate(m_folder.Path(), hosts, validDays)),
          m_server(m_files.certificateFile.c_str(), m_files.keyFile.c_str()) {
        Settings::Set("caFile", m_files.caFile);
        m_server.set_keep_alive_timeout(1).set_tcp_nodelay(true);
        m_server.Post("/", [](const httplib::Request& request, httplib::Response& response) {
            // The client's port differs from one connection to another, so equal values show that
            // a connection was reused.
            response.set_header("X-Port", Concat(request.remote_port));
            response.set_content(request.body, "text/plain");
        });
        // Binding here, before the thread starts, makes the port known to the caller. The
        // constructor then waits for the server to run, so requests and the destructor's stop find
        // it running.
        port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }
    ~EchoServer() {
        // Stopping makes the thread's listen call return. Without the join, destroying a running
        // std::thread would terminate the program.
        m_server.stop();
        m_thread.join();
    }

    int port;

private:
    TempFolder m_folder;
    LocalCertificates m_files;
    httplib::SSLServer m_server;
    std::thread m_thread;
};

std::string Url(int port, std::string_view scheme = "https") {
    return Format("{}://127.0.0.1:{}/", scheme, port);
}

class Net : public testing::Test, public Object {
protected:
    // Clock mode and patience outlive a test, so they are put back for the next one.
    void TearDown() override {
        Time::SetStepped(false);
        Http::SetPatience(2);
    }

    // The callback checks that replies arrive on the main thread and at most once per request; the
    // reset makes the second check valid for a reused fixture.
    Shared<HttpTransfer> Start(HttpRequest request) {
        m_reply.reset();
        return Http::Send(std::move(request), {this, [this](const HttpResponse& reply) {
                                                   EXPECT_TRUE(Workers::IsMainThread());
                                                   EXPECT_FALSE(m_reply);
                                                   m_reply = reply;
                                               }});
    }
    HttpResponse Ask(HttpRequest request) {
        Start(std::move(request));
        Workers::Drain();
        // Throws if draining ended without a reply, which fails the test instead of reading an
        // empty optional.
        return m_reply.value();
    }
    // Gives up quietly after 10,000 rounds of about a millisecond, so callers must check the
    // condition themselves afterwards.
    static void PumpUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 10'000 && !done(); ++i) usleep(1000), Workers::Pump();
    }

    std::optional<HttpResponse> m_reply;
};

} // namespace

TEST_F(Net, RepliesComeOverAKeptConnection) {
    const EchoServer server;
    // The zero byte inside the body shows that it is carried by length and not cut like a C
    // string.
    const HttpRequest request{Url(server.port), EHttpMethod::Post, {{"Content-Type", "text/plain"}}, {'a', '\0', 'b'}};
    const HttpResponse first = Ask(request), second = Ask(request);
    ASSERT_TRUE(first.IsSuccess()) << first.error;
    EXPECT_EQ(first.body, request.body);
    // The server sends this header as X-Port, so the lookup by lower-case name matters as well as
    // the kept connection.
    EXPECT_EQ(first.headers["x-port"], second.headers["x-port"]);

    const HttpResponse missing = Ask({Url(server.port) + "no such page"});
    EXPECT_EQ(missing.state, EHttpState::Finished);
    EXPECT_EQ(Concat(missing.status, ' ', missing.statusMessage), "404 Not Found");
    HttpRequest modest = request;
    // The echoed body has 3 bytes, one more than allowed.
    modest.maxReplySize = 2;
    EXPECT_EQ(Ask(modest).fault, ENetFault::TooLarge);
}

TEST_F(Net, CertificateFaultsAreToldApart) {
    const EchoServer stranger;
    // Made second, so its root is the trusted one: its only fault is the name, while the first
    // server's only fault is its unknown root.
    const EchoServer misnamed({"elsewhere.test"});
    EXPECT_EQ(Ask({Url(misnamed.port)}).fault, ENetFault::WrongHostName);
    EXPECT_EQ(Ask({Url(stranger.port)}).fault, ENetFault::UntrustedCertificate);
    // Making this server moves trust to its own root, which leaves the date as the single fault.
    const EchoServer expired({"127.0.0.1"}, -1);
    EXPECT_EQ(Ask({Url(expired.port)}).fault, ENetFault::ExpiredCertificate);
}

TEST_F(Net, RefusalAndBothTimeOutsAreToldApart) {
    const Listener silent;
    EXPECT_EQ(Ask({Url(silent.port)}).fault, ENetFault::Refused);
    silent.Listen();
    // The TCP connection succeeds, but the TLS handshake is never answered, and that still counts
    // as connecting. The plain request below has no handshake, so it fails on the overall time-out
    // instead.
    EXPECT_EQ(Ask({.url = Url(silent.port), .connectTimeout = 0.1f}).state, EHttpState::ConnectionTimedOut);
    EXPECT_EQ(Ask({.url = Url(silent.port, "http"), .timeout = 0.5f}).state, EHttpState::TimedOut);

    const auto transfer = Start({Url(silent.port)});
    // An aborted transfer still delivers its reply, with a state of its own.
    transfer->Abort();
    Workers::Drain();
    EXPECT_EQ(m_reply.value().state, EHttpState::Aborted);
}

TEST_F(Net, AStalledRequestLetsASteppedClockGoAndTimesOutOnIt) {
    const Listener silent;
    Time::SetStepped(true);
    Http::SetPatience(0.1f);
    Start({.url = Url(silent.Listen(), "http"), .timeout = 0.5f});
    // Succeeds with the request still unanswered: after the patience of 0.1 s a stalled transfer
    // no longer holds up the drain.
    ASSERT_TRUE(Workers::Drain(10));
    // Frames as slow as a loaded machine's: more real time goes by than the time-out, and only the clock's counts.
    usleep(1'500'000);
    Workers::Pump();
    EXPECT_FALSE(m_reply);
    // One second on the stepped clock passes the time-out of 0.5, which 1.5 s of real time did
    // not.
    Time::Skip(1);
    PumpUntil([&] { return m_reply.has_value(); });
    EXPECT_EQ(m_reply.value().state, EHttpState::TimedOut);
}

// The driver steps the clock as fast as the machine goes, looking at the work in flight before each step: a silent
// request's deadline stops the clock within a step, and a reply that the peer sent as the clock got there is taken.
TEST_F(Net, ASteppedClockStopsAtTheDeadlineOfASilentRequest) {
    const Listener silent, peer;
    Time::SetStepped(true);
    Http::SetPatience(0.1f);
    constexpr float Timeout = 10, Step = 0.25f;
    const auto elapsed = [start = Time::UnixMilliseconds()] { return (Time::UnixMilliseconds() - start) / 1000.; };
    Start({.url = Url(silent.Listen(), "http"), .timeout = Timeout});
    // The second condition only keeps a transfer that never times out from looping forever.
    while (!m_reply && elapsed() < 10 * Timeout) {
        ASSERT_TRUE(Workers::Drain(10));
        if (!m_reply) Time::Skip(Step);
    }
    EXPECT_EQ(m_reply.value().state, EHttpState::TimedOut);
    // The clock may overshoot the deadline by no more than the step during which it was reached.
    EXPECT_LE(elapsed(), Timeout + Step);

    const int64_t second = Time::UnixMilliseconds();
    Start({.url = Url(peer.Listen(), "http"), .timeout = Timeout});
    const int connection = peer.Accept();
    // Stops between 9 and 9.25 s, so the skip of one second after it brings the clock to the
    // deadline just before the peer writes.
    while (Time::UnixMilliseconds() - second < 1000 * (Timeout - 1)) {
        ASSERT_TRUE(Workers::Drain(10));
        Time::Skip(Step);
    }
    Time::Skip(1);
    constexpr std::string_view reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    EXPECT_EQ(write(connection, reply.data(), reply.size()), ssize_t(reply.size()));
    ASSERT_TRUE(Workers::Drain(10));
    EXPECT_EQ(m_reply.value().body, "ok");
    close(connection);
}

TEST_F(Net, APeerDueToAnswerIsHeardThoughFramesTookTheClockPastTheDeadline) {
    std::promise<void> release;
    // The handler is stored in a copyable function, which a plain future cannot be captured into;
    // a shared one can.
    const std::shared_future<void> released = release.get_future().share();
    httplib::Server server;
    // One request per connection, so the server does not linger on a kept connection when it is
    // stopped.
    server.set_keep_alive_max_count(1);
    server.Get("/", [released](const httplib::Request&, httplib::Response& response) {
        released.wait();
        response.set_content("late", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    Time::SetStepped(true);
    Http::SetPatience(1);
    Start({.url = Url(port, "http"), .timeout = 10});
    ASSERT_TRUE(Workers::Drain(10));
    // Takes the clock a second past the time-out of 10 while the handler is still waiting.
    Time::Skip(11);
    // The transfer holds the clock at its deadline once more instead of giving up on a peer not heard from yet.
    PumpUntil([&] { return m_reply.has_value() || Workers::IsAnyInFlight(); });
    // Must come before the stop and join: the handler blocks on this promise, and the join would
    // wait for it forever.
    release.set_value();
    Workers::Drain(10);
    server.stop();
    serving.join();
    ASSERT_TRUE(m_reply);
    EXPECT_EQ(m_reply->body, "late");
}

TEST_F(Net, FilesAreReadOnlyWhenAskedFor) {
    const TempFolder folder;
    Files::Write(folder / "100% a#.txt", "shipped");
    // The percent sign, space and hash go in unescaped, so the rest of the address has to be taken
    // as a literal path. The slash operator binds tighter than the plus, so the path is joined
    // first.
    const std::string url = "file://" + folder / "100% a#.txt";
    EXPECT_EQ(Ask({.url = url, .allowFile = true}).body, "shipped");
    EXPECT_TRUE(m_reply->IsSuccess());
    EXPECT_EQ(Ask({.url = url + "x", .allowFile = true}).state, EHttpState::Error);
    // Without allowFile the very same address is refused as a bad one.
    EXPECT_EQ(Ask({url}).fault, ENetFault::BadAddress);
}

TEST_F(Net, ATlsStreamChecksAnotherNameThanItsAddress) {
    const EchoServer server({"service.test"});
    TcpStream stream;
    // The third value is the name the certificate is checked against, apart from the address
    // connected to.
    stream.Connect({"127.0.0.1", server.port, "service.test"});
    stream.Write("GET / HTTP/1.1\r\nConnection: close\r\n\r\n");
    // The server only answers posts, so a 404 is expected; getting it at all proves that the
    // handshake went through.
    EXPECT_THAT(stream.Read(), testing::StartsWith("HTTP/1.1 404"));
    EXPECT_THAT(
        [&] {
            TcpStream().Connect({"127.0.0.1", server.port, "other.test"});
        },
        testing::Throws<NetError>(testing::Field(&NetError::fault, ENetFault::WrongHostName)));
}

TEST_F(Net, ATcpClientReportsItsWholeLife) {
    const Listener listener;
    TcpClient client;
    List<std::string> events;
    client.onConnect = {this, [&](ENetFault fault) { events.push_back("connect " + EnumName(fault)); }};
    client.onReceive = {this, [&](const std::string& bytes) { events.push_back(bytes); }};
    client.onDisconnect = {this, [&](ENetFault fault) { events.push_back("end " + EnumName(fault)); }};
    // The port is bound but not yet listening, so the first event is a refusal. The same client is
    // then used again.
    client.Connect({"127.0.0.1", listener.port});
    Workers::Drain();

    client.Connect({"127.0.0.1", listener.Listen()});
    // Sent before the connection has been reported, so the bytes must be kept until it stands.
    client.Send("ping");
    ASSERT_TRUE(Workers::Drain(10));
    EXPECT_TRUE(client.IsConnected());
    const int peer = listener.Accept();
    char bytes[16];
    // Plays the peer by hand, echoing the 4 bytes back; closing the socket then ends the
    // connection from its side.
    EXPECT_EQ(write(peer, bytes, read(peer, bytes, sizeof bytes)), 4);
    close(peer);
    PumpUntil([&] { return !client.IsConnected(); });
    EXPECT_FALSE(client.Send("too late"));

    client.Connect({"127.0.0.1", listener.port});
    // Closing from this side is silent: this last connection adds nothing to the four events
    // below.
    client.Close();
    Workers::Drain();
    EXPECT_THAT(events, testing::ElementsAre("connect Refused", "connect None", "ping", "end None"));
}

TEST(LocalCertificates, AreKeptWhileSound) {
    const TempFolder folder;
    const LocalCertificates files = LocalCertificates::Ensure(folder.Path());
    const std::string root = Files::Read(files.caFile);
    EXPECT_EQ(Files::Read(LocalCertificates::Ensure(folder.Path()).caFile), root);
    // A damaged key makes the set unsound, and the root is then replaced too, not just the key
    // file.
    Files::Write(files.keyFile, "damaged");
    EXPECT_NE(Files::Read(LocalCertificates::Ensure(folder.Path()).caFile), root);
}
