/*
 * Runs the push channel on a loopback TCP port, with one thread that polls the listener and the
 * connections. Bytes gather per connection until they make whole frames; a frame may meet a fault,
 * is otherwise answered inside a world transaction, and is then logged and written back. Chat
 * lines queue in m_chatLines and go to the joined players once the transaction is over. The mutex
 * guards connections and queue against Broadcast, DropAll and PushChatLine, which may come from
 * other threads.
 */
#include "standin/service/net/PushServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include "standin/service/handlers/ServiceTexts.h"
#include "standin/service/handlers/events/Events.h"
#include "standin/service/handlers/social/ChatRoom.h"
#include "standin/service/net/Wire.h"

namespace Zandrel::Service {
namespace {

// AnswerFrame takes the values from ChatJoin to ChatHistory as one range, so a new chat frame has
// to lie within it and no other kind may.
enum EFrame {
    Login = 1,
    HeartBeat = 2,
    ChatJoin = 3,
    ChatQuit = 4,
    ChatSend = 5,
    ChatTranslate = 6,
    ChatReport = 7,
    ChatHistory = 8
};
constexpr int EnglishLanguage = 2;
enum EResult { Refused = 0, Success = 1 };

/// A longer silence was spent in the background.
constexpr int LongestCountedSilence = 180;
constexpr std::chrono::milliseconds PauseBetweenPieces(20);
constexpr std::size_t ReadSize = 4096;

// A frame sent in part would garble whatever follows, so a short write ends the connection too.
// The socket is only shut down here; Run then reads its end, removes it and closes it.
void Write(int socket, const std::string& bytes) {
    // A peer that lets its buffer fill up is let go, rather than waited for.
    if (send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) != std::ssize(bytes))
        shutdown(socket, SHUT_RDWR);
}

} // namespace

PushServer::PushServer(World& world, Journal& journal, int port)
    : m_world(world), m_journal(journal), m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
    const int on = 1;
    // Lets a restarted service take its port again without waiting for old connections to time
    // out.
    setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Accepted sockets inherit this from the listener on Linux, so small frames leave at once.
    setsockopt(m_listener, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // Port 0 lets the system choose, and getsockname then puts the real port into the address for
    // m_port.
    if (bind(m_listener, generic, size) != 0 || listen(m_listener, SOMAXCONN) != 0 ||
        getsockname(m_listener, generic, &size) != 0) {
        // A constructor that throws gets no destructor call, so the listener has to be closed
        // here.
        close(m_listener);
        throw Error(Format("cannot listen on port {}", port));
    }
    m_port = ntohs(address.sin_port);
    // Started last, because Run uses the listener and the connections at once.
    m_thread = std::thread([this] { Run(); });
}

PushServer::~PushServer() {
    // Wakes the poll with POLLHUP on the listener, which Run takes as its sign to return. The
    // sockets are closed only after the join, when the thread no longer uses them.
    shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    close(m_listener);
    for (int socket : m_connections.Keys()) close(socket);
}

bool PushServer::Broadcast(const List<std::string>& pieces) {
    const std::lock_guard lock(m_mutex);
    // A userId of 0 marks a connection that has not signed in; it gets no broadcasts.
    const auto players = m_connections.Values().Filter([](const Connection& each) { return each.userId != 0; });
    for (int i = 0; i < pieces.Count() && !players.empty(); ++i) {
        // The lock is held through the pauses, so Run cannot close a listed socket in between. The
        // pause makes it likely that the client reads the pieces one by one.
        if (i > 0) std::this_thread::sleep_for(PauseBetweenPieces);
        for (const Connection& player : players) Write(player.socket, pieces[i]);
    }
    return !players.empty();
}

bool PushServer::DropAll() {
    const std::lock_guard lock(m_mutex);
    // Leaves removing and closing to Run, which owns the list. The result also counts connections
    // that never signed in.
    for (int socket : m_connections.Keys()) shutdown(socket, SHUT_RDWR);
    return !m_connections.empty();
}

void PushServer::Run() {
    while (true) {
        // Only this thread adds and removes connections, so it may list them without the lock.
        List<pollfd> waits{{m_listener, POLLIN, 0}};
        for (int socket : m_connections.Keys()) waits.push_back({socket, POLLIN, 0});
        // Waits without a time limit; a new connection ends the wait through the listener.
        poll(waits.data(), waits.size(), -1);
        if (waits.front().revents & POLLHUP) return;

        // Taken only after the poll, so that other threads can send while this one waits.
        const std::lock_guard lock(m_mutex);
        // Goes through the polled list and not m_connections, which the body changes. A connection
        // accepted now is first polled in the next round.
        for (const pollfd& wait : waits) {
            if (wait.revents == 0) continue;
            if (wait.fd == m_listener) {
                // A peer that gave up before this call yields a negative result and is passed
                // over; the listener does not block, so the thread cannot hang here.
                if (const int socket = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC); socket >= 0)
                    m_connections.Add(socket, {socket});
            } else if (!Receive(m_connections[wait.fd])) {
                m_connections.Remove(wait.fd);
                close(wait.fd);
            }
        }
    }
}

bool PushServer::Receive(Connection& connection) {
    char bytes[ReadSize];
    // One read per round is enough, since poll reports a socket again while bytes are left: 10000
    // waiting bytes take at least three rounds.
    const ssize_t count = recv(connection.socket, bytes, sizeof bytes, 0);
    // 0 means that the peer closed or that the socket was shut down here. Either way false makes
    // Run remove the connection.
    if (count <= 0) return false;
    connection.received.append(bytes, count);
    try {
        // One read may bring several frames or part of one; an unfinished frame stays in
        // `received` for the next read.
        while (const std::optional<Json> request = Wire::TakeFrame(connection.received)) {
            // Without a fault list the channel simply runs undisturbed.
            const std::optional<Fault> fault =
                m_faults ? m_faults->TakeForPush((*request)["msgType"].AsInt()) : std::nullopt;
            // Leaves before the request is acted on or logged, unlike DropAfter below.
            if (fault && fault->kind == EFault::Drop) return false;
            Json reply;
            if (fault && fault->kind == EFault::Code) {
                reply = Json::Object({{"msgType", (*request)["msgType"]},
                                      {"requestId", (*request)["requestId"]},
                                      {"code", int(fault->number)},
                                      {"errorMsg", fault->text.empty() ? "The service refused this." : fault->text}});
            } else {
                reply = AnswerFrame(connection, *request);
            }
            m_journal.Add(*request, reply.Dump());
            // Runs under the lock that Run holds. A player who sends a chat line gets the line
            // itself before the answer to the request.
            PushChatLines();
            // Acted on, but the answer is lost with the connection.
            if (fault && fault->kind == EFault::DropAfter) return false;
            Write(connection.socket, Wire::WriteFrame(reply));
        }
        return true;
    } catch (const Error&) {
        // A frame that cannot be read, or an error while answering it, ends this connection and
        // not the thread.
        return false;
    }
}

Json PushServer::AnswerFrame(Connection& connection, const Json& request) {
    const int type = request["msgType"].AsInt();
    Json reply = Json::Object({{"msgType", type}, {"requestId", request["requestId"]}, {"code", Success}});
    m_world.Transact([&] {
        // An account removed meanwhile (deleted, or the source of a transfer) speaks here no more: its device is told
        // to sign in again, as one that never signed in is.
        if (connection.userId != 0 && !m_world.store.FindAccount(connection.userId)) connection.userId = 0;
        if (type == HeartBeat && connection.userId != 0) {
            reply.Set("onlineTime", CountOnlineTime(connection));
        } else if (type >= ChatJoin && type <= ChatHistory && connection.userId != 0) {
            AnswerChat(connection, request, reply);
        } else if (type != Login || !SignIn(connection, request)) {
            // Reached by a failed sign-in, by a frame from a connection that is not signed in, and
            // by an unknown type. A sign-in that succeeds skips this and keeps the code Success.
            reply.Set("code", Refused);
            reply.Set("errorMsg", connection.userId == 0 ? "Please sign in again."
                                                         : ServiceTexts::Refusal(m_world, "This is not available yet.",
                                                                                 LanguageOf(connection.userId)));
        }
    });
    return reply;
}

// A frame names no language: the player is answered in that of their latest request, else in the one they chose.
int PushServer::LanguageOf(int userId) const {
    const std::optional<Account> account = m_world.store.FindAccount(userId);
    // A language of 0 counts as not chosen, so it falls back to English, as does an account that
    // is gone.
    const int chosen = account && account->language > 0 ? account->language : EnglishLanguage;
    return m_world.spokenLanguages.Get(userId, chosen);
}

// A refusal is code 2 with a reason, as the client shows it, in the player's language.
void PushServer::AnswerChat(Connection& connection, const Json& request, Json& reply) {
    constexpr int ChatRefused = 2;
    // The value is there, because AnswerFrame found the account earlier in the same transaction.
    const Account account = m_world.store.FindAccount(connection.userId).value();
    const int language = LanguageOf(account.userId);
    const auto refuse = [&](const std::string& reason) {
        reply.Set("code", ChatRefused);
        reply.Set("errorMsg", ServiceTexts::Refusal(m_world, reason, language));
    };
    const int type = request["msgType"].AsInt();
    if (type == ChatJoin) {
        connection.inChat = true;
        const ChatRoom::Waits waits = ChatRoom::WaitsOf(m_world, account.userId);
        reply.Set("nextChatTime", waits.nextChat);
        reply.Set("nextShareTime", waits.nextShare);
        // The history goes through text to become a Json value that can be set in the reply.
        reply.Set("history", Json(Json::Read<Json>(Json::Write(ChatRoom::History(m_world, 1)))));
    } else if (type == ChatQuit) {
        connection.inChat = false;
    } else if (!connection.inChat) {
        // Joining counts per connection, so a player who reconnects has to join again before
        // sending, translating, reporting or paging.
        refuse("Please join the chat room first.");
    } else if (type == ChatSend) {
        const ChatRoom::Sent sent =
            ChatRoom::Send(m_world, account, uint8_t(request["chatType"].AsInt()), request["chatMsg"].ToText());
        // The waits are set ahead of the refusal, so a refused sender is also told when the next
        // line may be sent.
        const ChatRoom::Waits waits = sent.refusal.empty() ? sent.waits : ChatRoom::WaitsOf(m_world, account.userId);
        reply.Set("nextChatTime", waits.nextChat);
        reply.Set("nextShareTime", waits.nextShare);
        if (!sent.refusal.empty()) return refuse(sent.refusal);
        // Only queued here; Receive sends it after the transaction, so no socket is written to
        // while the world is held.
        m_chatLines.push_back(Json::Write(sent.line));
    } else if (type == ChatTranslate) {
        const std::string translated = ChatRoom::Translate(m_world, request["chatMsg"].ToText(), language);
        if (translated.empty()) return refuse("This message cannot be translated.");
        reply.Set("translateMsg", translated);
    } else if (type == ChatReport) {
        const std::string refusal = ChatRoom::Report(m_world, account, request["toUserId"].AsInt(),
                                                     uint8_t(request["chatType"].AsInt()), request["chatMsg"].ToText());
        if (!refusal.empty()) refuse(refusal);
    } else if (type == ChatHistory) {
        reply.Set("history", Json(Json::Read<Json>(Json::Write(ChatRoom::History(m_world, request["page"].AsInt())))));
    }
}

void PushServer::PushChatLine(const std::string& lineJson) {
    // The mutex is not recursive, so this must not be called while a frame is being answered;
    // AnswerChat adds to the queue directly instead.
    const std::lock_guard lock(m_mutex);
    m_chatLines.push_back(lineJson);
    PushChatLines();
}

void PushServer::PushChatLines() {
    // Empties the queue as it takes the lines, so that each goes out once. Callers must hold the
    // mutex.
    for (const std::string& line : std::exchange(m_chatLines, {})) {
        const std::string frame = Wire::WriteFrame(Json::Read<Json>(line));
        for (const Connection& member : m_connections.Values())
            if (member.inChat && member.userId != 0) Write(member.socket, frame);
    }
}

bool PushServer::SignIn(Connection& connection, const Json& request) {
    const std::optional<Account> account = m_world.store.FindAccount(request["userId"].AsInt());
    const bool holds = account && account->HoldsToken(request["userToken"].ToText()) && !m_world.config.refusePushLogin;
    // A failed attempt also signs out a connection that was signed in before.
    connection.userId = holds ? account->userId : 0;
    // Online time is counted from here, so the first heartbeat adds the seconds since signing in.
    connection.lastBeatTime = m_world.clock.Seconds();
    return holds;
}

int PushServer::CountOnlineTime(Connection& connection) {
    const int now = m_world.clock.Seconds();
    const int silence = now - std::exchange(connection.lastBeatTime, now);
    // A silence of 60 seconds adds 60, but one of 600 adds nothing rather than 180. A clock that
    // was set back gives a negative silence and adds nothing either.
    const int seconds = silence >= 0 && silence <= LongestCountedSilence ? silence : 0;
    Account account = m_world.store.FindAccount(connection.userId).value();
    const auto dayOf = [&](int time) { return m_world.rules.DayOf(time, account.regCountry); };
    // The day is that of the country of registration. The reset comes before the adding, so a beat
    // at 00:00:30 after one at 23:59:30 puts all 60 seconds into the new day.
    if (dayOf(std::exchange(account.lastOnlineTime, now)) != dayOf(now)) account.dayOnlineTime = 0;
    account.dayOnlineTime += seconds;
    account.totalOnlineTime += seconds;
    Events::HearOnline(account, now);
    // The account is a local copy, so its new times last only through this save, which must stay
    // after HearOnline.
    m_world.store.Save(account);
    return seconds;
}

} // namespace Zandrel::Service
