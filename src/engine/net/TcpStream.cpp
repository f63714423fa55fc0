/*
 * Speaks plain TCP or TLS through libcurl's connect-only mode. Connecting drives the handle until
 * curl reports the end of the attempt; after that, reads and writes try curl's non-blocking calls
 * and poll the socket when nothing moves. Other threads act on a stream through two atomic flags
 * and curl's wake-up, which ends a poll early.
 */
#include "engine/net/TcpStream.h"

#include <atomic>
#include <chrono>

#include "engine/core/Format.h"
#include "engine/net/Curl.h"

namespace Engine {
namespace {

constexpr std::size_t ChunkSize = 16 << 10;
// Bounds one poll, not the attempt, which has the time-out given to the handle.
constexpr int ConnectPollMilliseconds = 1000;

class Deadline {
public:
    explicit Deadline(float seconds) : m_seconds(seconds) {}

    double SecondsLeft() const {
        return m_seconds - std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    }
    void ThrowIfPassed() const {
        if (SecondsLeft() <= 0) throw NetError(ENetFault::TimedOut, "The peer did not answer in time");
    }

private:
    float m_seconds;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

/// The host as it stands in an address, where it must not be able to pose as another part.
std::string HostPart(const std::string& host) {
    if (host.empty() || host.find_first_of("/@?#[]\\ ") != host.npos)
        throw NetError(ENetFault::BadAddress, Format("\"{}\" is no host name", host));
    return host.find(':') == host.npos ? host : Concat('[', host, ']');
}

} // namespace

struct TcpStream::State {
    // Runs before the members are destroyed, as curl wants a handle removed from its multi handle
    // before either is cleaned up.
    ~State() {
        if (easy) curl_multi_remove_handle(multi.get(), easy->Get());
    }

    // An abort outranks whatever code curl gave. `CURLE_AGAIN` passes, as it means only that no
    // bytes could move yet.
    void Check(CURLcode code) const {
        if (aborted) throw NetError(ENetFault::Aborted, "The connection was aborted");
        if (code != CURLE_OK && code != CURLE_AGAIN) throw NetError(easy->FaultOf(code), easy->Describe(code));
    }
    CURL* Connection() const {
        if (!connected) throw NetError(ENetFault::ConnectionLost, "There is no connection");
        return easy->Get();
    }
    void Wait(short event, const Deadline& deadline) const {
        curl_waitfd socket{easy->Info<curl_socket_t>(CURLINFO_ACTIVESOCKET), event, 0};
        curl_multi_poll(multi.get(), &socket, 1, Curl::Milliseconds(deadline.SecondsLeft()), nullptr);
    }

    Curl::Multi multi = Curl::NewMulti();
    std::optional<Curl::Easy> easy;
    bool connected = false;
    std::atomic<bool> woken = false;
    std::atomic<bool> aborted = false;
};

TcpStream::TcpStream() : m_state(std::make_unique<State>()) {}

TcpStream::~TcpStream() = default;

void TcpStream::Connect(const TcpEndpoint& endpoint) {
    if (m_state->easy) throw NetError(ENetFault::Other, "A stream connects only once");
    const std::string host = HostPart(endpoint.host);
    // Curl checks the certificate against the host in the URL, so the TLS name goes there.
    const std::string site =
        endpoint.tlsHostName.empty() ? "http://" + host : "https://" + HostPart(endpoint.tlsHostName);
    Curl::Easy& easy = m_state->easy.emplace(Concat(site, ':', endpoint.port), endpoint.connectTimeout);
    easy.Set(CURLOPT_CONNECT_ONLY, 1L);
    easy.AddTo(CURLOPT_CONNECT_TO, Concat("::", host, ':', endpoint.port));

    CURLM* multi = m_state->multi.get();
    curl_multi_add_handle(multi, easy.Get());
    for (int count = 0; !m_state->connected;) {
        curl_multi_perform(multi, &count);
        const CURLMsg* ended = curl_multi_info_read(multi, &count);
        // While the attempt goes on, this only looks for an abort.
        m_state->Check(ended ? ended->data.result : CURLE_AGAIN);
        m_state->connected = ended;
        if (!ended) curl_multi_poll(multi, nullptr, 0, ConnectPollMilliseconds, nullptr);
    }
}

void TcpStream::Write(std::string_view bytes, float timeout) {
    const Deadline deadline(timeout);
    while (!bytes.empty()) {
        std::size_t count = 0;
        m_state->Check(curl_easy_send(m_state->Connection(), bytes.data(), bytes.size(), &count));
        bytes.remove_prefix(count);
        if (count > 0) continue;
        // Tested only when nothing was accepted: past the deadline, a write goes on until its
        // first stall.
        deadline.ThrowIfPassed();
        m_state->Wait(CURL_WAIT_POLLOUT, deadline);
    }
}

std::string TcpStream::Read(float timeout) {
    // A `Wake` also makes `TryRead` return nothing; the loop then goes on with the time that is
    // left.
    for (const Deadline deadline(timeout);; deadline.ThrowIfPassed())
        if (auto bytes = TryRead(deadline.SecondsLeft())) return std::move(*bytes);
}

std::optional<std::string> TcpStream::TryRead(float timeout) {
    const Deadline deadline(timeout);
    char chunk[ChunkSize];
    while (true) {
        std::size_t count = 0;
        // Receiving comes before the look at the clock, so a time-out of 0 still fetches what has
        // arrived.
        const CURLcode code = curl_easy_recv(m_state->Connection(), chunk, ChunkSize, &count);
        m_state->Check(code);
        if (code == CURLE_OK) return std::string(chunk, count);
        // The flag is cleared as it is read, so a `Wake` from before the call counts too, and ends
        // one wait.
        if (m_state->woken.exchange(false) || deadline.SecondsLeft() <= 0) return std::nullopt;
        m_state->Wait(CURL_WAIT_POLLIN, deadline);
    }
}

void TcpStream::Wake() {
    // The flag is set before the wake-up; the other way round, the reader could wake, see no flag
    // and wait again.
    m_state->woken = true;
    curl_multi_wakeup(m_state->multi.get());
}

void TcpStream::Abort() {
    m_state->aborted = true;
    Wake();
}

} // namespace Engine
