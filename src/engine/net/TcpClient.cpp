/*
 * Runs a connection on its own thread and delivers its events on the main thread. The thread
 * connects, then takes turns writing queued bytes and waiting for incoming ones. Sends reach it
 * through a queue under a mutex and a wake-up; events go back as posted tasks, which do nothing
 * once the session is stopped. Connecting anew or closing stops the former session and joins its
 * thread.
 */
#include "engine/net/TcpClient.h"

#include <mutex>
#include <thread>

#include "engine/core/Workers.h"

namespace Engine {
namespace {

/// How long a send counts as in flight when no answer comes.
constexpr float AnswerWait = 0.25f;
// Running out merely starts another round; a silent peer is not disconnected.
constexpr float IdleWait = 60;

} // namespace

/// One connection and its thread. What the thread posts reaches the client only while the session is its current one.
class TcpClient::Session : public std::enable_shared_from_this<Session> {
public:
    explicit Session(TcpClient& client) : m_client(&client) {}

    void Start(TcpEndpoint endpoint) {
        // The `InFlight` capture is made on the calling thread, so the attempt counts before the
        // new thread first runs.
        m_thread = std::thread([this, endpoint = std::move(endpoint),
                                connecting = std::optional(InFlight())]() mutable {
            const ENetFault fault = Attempt([&] { m_stream.Connect(endpoint); });
            Post([fault](Session& self) { self.Announce(self.m_client->onConnect, fault, fault == ENetFault::None); });
            // Released only after the result is posted, so there is no gap between the two.
            connecting.reset();
            if (fault != ENetFault::None) return;
            const ENetFault end = Attempt([&] { Exchange(); });
            Post([end](Session& self) { self.Announce(self.m_client->onDisconnect, end, false); });
        });
    }

    void Send(std::string bytes) {
        const std::lock_guard lock(m_mutex);
        m_outgoing.push_back({std::move(bytes)});
        m_stream.Wake();
    }

    // Clearing the client first silences events that are already posted. The abort ends a waiting
    // call, so the join can return, and after it the queue needs no lock.
    void Stop() {
        m_client = nullptr;
        m_stream.Abort();
        m_thread.join();
        m_outgoing.clear();
    }

    bool connected = false;

private:
    struct Outgoing {
        std::string bytes;
        InFlight inFlight;
    };

    template <class Step>
    static ENetFault Attempt(Step step) {
        try {
            step();
            return ENetFault::None;
        } catch (const NetError& error) {
            return error.fault;
        } catch (...) {
            ReportCaught({});
            return ENetFault::Other;
        }
    }

    // The task shares ownership of the session, and tests the client when it runs, not when it is
    // posted.
    template <class Event>
    void Post(Event event) {
        Workers::PostToMain({Owner::None(), [self = shared_from_this(), event] {
                                 if (self->m_client) event(*self);
                             }});
    }

    // Closing comes before the listener, so that the listener may call `Connect` again. `listener`
    // is a member of the client and outlasts the session's link to it.
    void Announce(const Action<ENetFault>& listener, ENetFault fault, bool isOpen) {
        connected = isOpen;
        if (!isOpen) m_client->Close();
        listener(fault);
    }

    // Takes the whole queue at once, so no lock is held while writing to a slow peer.
    List<Outgoing> TakeOutgoing() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_outgoing, {});
    }

    /// Until the peer closes.
    void Exchange() {
        while (true) {
            const List<Outgoing> sent = TakeOutgoing();
            for (const Outgoing& message : sent) m_stream.Write(message.bytes);
            // After a send, the first read only uses up the wake-up that announced it.
            auto bytes = m_stream.TryRead(sent.empty() ? IdleWait : 0);
            // With more bytes queued, the wait is skipped and the next round sends them. `sent`
            // lives until the round ends, which keeps its messages in flight during this wait.
            if (!bytes && !sent.empty() && !HasOutgoing()) bytes = m_stream.TryRead(AnswerWait);
            if (!bytes) continue;
            // An empty string means that the peer has closed; no value means only that nothing
            // came.
            if (bytes->empty()) return;
            Post([bytes = std::move(*bytes)](Session& self) { self.m_client->onReceive(bytes); });
        }
    }

    bool HasOutgoing() {
        const std::lock_guard lock(m_mutex);
        return !m_outgoing.empty();
    }

    /// Main thread only.
    TcpClient* m_client;
    TcpStream m_stream;
    std::mutex m_mutex;
    List<Outgoing> m_outgoing;
    std::thread m_thread;
};

TcpClient::TcpClient() = default;

TcpClient::~TcpClient() {
    Close();
}

void TcpClient::Connect(TcpEndpoint endpoint) {
    Close();
    m_session = std::make_shared<Session>(*this);
    // Separate from the constructor, because `shared_from_this` works only once the shared pointer
    // owns the session.
    m_session->Start(std::move(endpoint));
}

bool TcpClient::IsConnected() const {
    return m_session && m_session->connected;
}

bool TcpClient::Send(std::string bytes) {
    if (m_session) m_session->Send(std::move(bytes));
    return m_session != nullptr;
}

void TcpClient::Close() {
    if (const auto session = std::exchange(m_session, nullptr)) session->Stop();
}

} // namespace Engine
