/*
 * Runs one HTTP/1.1 visit over a TCP or TLS stream: it writes the request text, reads until the
 * peer closes, parses the whole reply and follows redirects. AsyncVisit does this on a worker, and
 * the client and the worker share one State, whose mutex lets the getters poll while the visit
 * runs. Setters belong before the visit, since the worker reads the settings as it goes. Success
 * sets isDone and the body together; an exception leaves isDone false and puts its reason in
 * error. A cancelled client stays cancelled, so another attempt needs a new one.
 */
#include "game/net/legacy/CSimpleHttp.h"

#include <charconv>

#include "engine/io/Encoding.h"
#include "engine/io/Settings.h"
#include "game/kernel/util/UtilUrl.h"
#include "game/net/legacy/CAsyncTcpClient.h"

namespace Zandrel {
namespace {

constexpr int StatusFound = 302;
constexpr int LowestSuccess = 200, HighestSuccess = 299;
constexpr int MillisecondsPerSecond = 1000;
// Fifteen hex digits are 60 bits, so a size within this limit fits an int64_t.
constexpr int LongestChunkSizeDigits = 15;
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view HeadEnd = "\r\n\r\n";

std::string UserAgent() {
    const std::string agent = Settings::Text("legacyUserAgent");
    return agent.empty() ? "Mozilla/5.0 (Windows NT 10.0; Win64; x64)" : agent;
}

std::optional<int64_t> ParseHex64(std::string_view text) {
    int64_t number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number, 16);
    // The whole text must be a number: 1a gives 26, while 1x gives nothing.
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// Only the host: the rest of a service address holds the request, and the request the token.
std::string HostOf(std::string_view url) {
    std::string host, path;
    int port = 0;
    UtilUrl::ParseUrl(url, host, port, path);
    return host;
}

bool IsChunkSize(std::string_view line) {
    return !line.empty() && line.size() <= LongestChunkSizeDigits &&
           line.find_first_not_of("0123456789abcdefABCDEF") == line.npos;
}

// Finds the first run of exactly three digits. In HTTP/1.1 200 OK the window over 1.1 fails on the
// dot and 200 is taken; a run such as 2000 is passed over, as neither of its windows stands alone.
std::optional<int> FirstStatus(std::string_view line) {
    for (std::size_t at = 0; at + 3 <= line.size(); ++at) {
        const std::string_view digits = line.substr(at, 3);
        const bool isNumber = digits.find_first_not_of("0123456789") == digits.npos;
        const bool standsAlone = (at == 0 || !std::isdigit(uint8_t(line[at - 1]))) &&
                                 (at + 3 == line.size() || !std::isdigit(uint8_t(line[at + 3])));
        if (isNumber && standsAlone) return Numbers::ParseInt(digits);
    }
    return std::nullopt;
}

} // namespace

struct CSimpleHttp::State {
    mutable std::mutex mutex;
    ConnectionType connection;
    std::string host;
    std::string dplusIP;
    int connectTimeOut = 3;
    bool isDone = false;
    bool cancelled = false;
    int statusCode = 0;
    std::string body;
    std::string error;
    // Borrowed from SyncVisit's unique_ptr for the time of the exchange, so that CancelRequest can
    // abort it. It must be null again, under the mutex, before the stream dies.
    TcpStream* stream = nullptr;
};

CSimpleHttp::CSimpleHttp(ConnectionType connection) : m_state(std::make_shared<State>()) {
    m_state->connection = connection;
}

void CSimpleHttp::AsyncVisit(std::string url) {
    // The worker owns its copy of the state, as this client may be dropped meanwhile.
    Workers::Run([state = m_state, url = std::move(url)] {
        CSimpleHttp visit(state->connection);
        // Swaps the fresh state for the shared one, so results land where the original client
        // looks.
        visit.m_state = state;
        visit.SyncVisit(url);
    });
}

std::optional<std::string> CSimpleHttp::SyncVisit(std::string url) {
    State& state = *m_state;
    try {
        {
            const std::lock_guard lock(state.mutex);
            if (state.cancelled) throw Error("user cancelled http request.");
            state.isDone = false;
            state.error.clear();
        }
        for (int redirects = 0;; ++redirects) {
            // Built anew after each redirect, from the current url. It asks for Connection: close
            // because the read loop below takes everything up to the end of the stream as one
            // reply.
            const RequestText request = makeReqStr(url, state.connection, state.host, false);
            const bool isHttps = Strings::ToLower(url).starts_with("https://");
            // A looked-up address changes only where the socket connects; the name that TLS checks
            // is still the url's host.
            const std::string target = state.dplusIP.empty() ? request.host : state.dplusIP;
            const std::unique_ptr<TcpStream> stream = CAsyncTcpClient::Connect(
                target, request.port, state.connectTimeOut * MillisecondsPerSecond, isHttps ? request.host : "");
            {
                const std::lock_guard lock(state.mutex);
                // A cancel during the connect found no stream to abort, so it is noticed here,
                // under the same lock that publishes the stream.
                if (state.cancelled) throw Error("user cancelled http request.");
                state.stream = stream.get();
            }
            std::string received;
            try {
                stream->Write(request.text, float(state.connectTimeOut));
                for (std::string piece; !(piece = stream->Read(float(state.connectTimeOut))).empty();)
                    received += piece;
            } catch (...) {
                const std::lock_guard lock(state.mutex);
                state.stream = nullptr;
                throw;
            }
            {
                const std::lock_guard lock(state.mutex);
                state.stream = nullptr;
            }
            // Without a single byte received, neither isDone nor error is set, so a poller relies
            // on its own time limit.
            if (received.empty()) return std::nullopt;

            Reply reply = ParseResponseHeader(received);
            const std::string location = reply.headers.Get("Location");
            if (reply.status == StatusFound && !location.empty()) {
                // The counter starts at 0, so exactly MaxRedirects redirects are followed and the
                // next one throws.
                if (redirects == MaxRedirects) throw Error(Format("more than {} redirects", MaxRedirects));
                const std::lock_guard lock(state.mutex);
                // An empty host makes makeReqStr put the new url's host in the Host line.
                state.host.clear();
                url = location;
                continue;
            }
            const std::lock_guard lock(state.mutex);
            state.statusCode = reply.status;
            // A status line without a number arrives as 0 and fails here, as does a 302 without a
            // Location.
            if (reply.status < LowestSuccess || reply.status > HighestSuccess)
                throw Error(Format("Error StatusCode {}url:{}", reply.status, HostOf(url)));
            state.body = std::move(reply.body);
            state.isDone = true;
            return state.body;
        }
    } catch (const std::exception& failure) {
        // Unwinding has already released any lock held at the throw, so taking the mutex again
        // here cannot deadlock.
        const std::lock_guard lock(state.mutex);
        state.error = Concat("Exception: ", failure.what());
        return std::nullopt;
    }
}

void CSimpleHttp::CancelRequest() {
    const std::lock_guard lock(m_state->mutex);
    // Set even when no stream is open: SyncVisit checks the flag before it starts and after each
    // connect.
    m_state->cancelled = true;
    if (m_state->stream) m_state->stream->Abort();
}

bool CSimpleHttp::isDone() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->isDone;
}

std::optional<std::string> CSimpleHttp::text() const {
    const std::lock_guard lock(m_state->mutex);
    if (!m_state->isDone) return std::nullopt;
    return m_state->body;
}

std::string CSimpleHttp::bytes() const {
    const std::lock_guard lock(m_state->mutex);
    // Unlike text, this does not look at isDone; the body is empty until a visit succeeds.
    return m_state->body;
}

std::string CSimpleHttp::error() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->error;
}

int CSimpleHttp::StatusCode() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->statusCode;
}

int CSimpleHttp::ConnectTimeOut() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->connectTimeOut;
}

void CSimpleHttp::SetConnectTimeOut(int seconds) {
    const std::lock_guard lock(m_state->mutex);
    m_state->connectTimeOut = seconds;
}

void CSimpleHttp::SetDplusIP(std::string address) {
    const std::lock_guard lock(m_state->mutex);
    m_state->dplusIP = std::move(address);
}

CSimpleHttp::RequestText CSimpleHttp::makeReqStr(std::string_view url, ConnectionType connection, std::string_view host,
                                                 bool keepAlive) {
    RequestText request;
    std::string path;
    UtilUrl::ParseUrl(url, request.host, request.port, path);
    const bool isPost = connection == ConnectionType::POST;
    if (isPost) {
        // For a POST the query moves into the body: /login.do?id=7 becomes the path /login.do and
        // the data id=7.
        const std::size_t query = path.find("do?");
        if (query != path.npos) request.postData = path.substr(query + 3);
        if (const std::size_t end = path.find("do"); end != path.npos) path.erase(end + 2);
    }

    std::string& text = request.text;
    text = Concat(isPost ? "POST" : "GET", " ", path, " HTTP/1.1", LineEnd);
    text += Concat("Accept: */*", LineEnd, "Accept-Language: zh-cn", LineEnd, "User-Agent: ", UserAgent(), LineEnd);
    text += Concat("Host: ", host.empty() ? std::string_view(request.host) : host, LineEnd);
    const bool hasData = isPost && !request.postData.empty();
    if (hasData) {
        text += Concat("Content-Length: ", request.postData.size(), LineEnd);
        text += Concat("Content-Type: application/x-www-form-urlencoded", LineEnd);
    }
    text += Concat("Connection: ", keepAlive ? "keep-alive" : "close", LineEnd);
    if (hasData) text += Concat(LineEnd, request.postData);
    text += HeadEnd;
    return request;
}

CSimpleHttp::Reply CSimpleHttp::ParseResponseHeader(std::string_view received) {
    const std::size_t headEnd = received.find(HeadEnd);
    if (headEnd == received.npos) throw DataError("The reply has no end to its head");
    const std::string_view rest = received.substr(headEnd + HeadEnd.size());
    const List<std::string> lines = Strings::Split(received.substr(0, headEnd), '\n');

    Reply reply;
    reply.status = FirstStatus(lines.front()).value_or(0);
    for (int i = 1; i < lines.Count(); ++i) {
        const std::string_view line = Strings::TrimView(lines[i]);
        // Split at the first colon only, so a value may hold colons itself: Date: 10:30 keeps
        // 10:30.
        const std::size_t colon = line.find(':');
        if (colon != line.npos)
            reply.headers.Set(Strings::Trim(line.substr(0, colon)), Strings::Trim(line.substr(colon + 1)));
    }

    // Content-Length is looked at first, and bytes beyond it are dropped: a length of 5 with
    // hello!! gives hello. With neither a length nor chunks, the body is all that came before the
    // close.
    if (const std::string length = reply.headers.Get("Content-Length"); !length.empty()) {
        const std::optional<int64_t> count = Numbers::ParseInt64(length);
        if (!count || *count < 0) throw DataError(Format("\"{}\" is no length", length));
        // The stream has been read to its end by now, so a short body means a cut reply, which
        // must not pass as complete.
        if (std::size_t(*count) > rest.size()) throw DataError("The body is shorter than its Content-Length");
        reply.body = rest.substr(0, *count);
    } else if (Strings::ToLower(reply.headers.Get("Transfer-Encoding")) == "chunked") {
        reply.body = ParseChunckData(rest);
    } else {
        reply.body = rest;
        reply.headers.Set("Content-Length", Concat(rest.size()));
    }
    return reply;
}

std::string CSimpleHttp::ParseChunckData(std::string_view rest) {
    List<std::string> lines = Strings::Split(rest, '\n');
    for (std::string& line : lines)
        if (line.ends_with('\r')) line.pop_back();

    std::string joined;
    int64_t total = 0;
    int64_t joinedLines = 0;
    for (int i = 0; i < lines.Count(); ++i) {
        // A size may carry an extension after a semicolon: 1a;x=1 is read as 1a, which is 26.
        const std::string_view line = Strings::TrimView(std::string_view(lines[i]).substr(0, lines[i].find(';')));
        // The first line that is no size ends the body, such as the blank line after the closing
        // 0.
        if (!IsChunkSize(line)) break;
        const std::optional<int64_t> size = ParseHex64(line);
        if (!size) {
            Log::Warning("ParseResponseHeader: a chunk size of {} digits", line.size());
            continue;
        }
        total += *size;
        while (int64_t(joined.size()) + joinedLines < total && i + 1 < lines.Count()) {
            joined += lines[++i];
            ++joinedLines;
        }
    }
    return joined;
}

} // namespace Zandrel
