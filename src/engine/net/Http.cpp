/*
 * Carries out HTTP requests on one background thread that drives libcurl. `Send` and `Fetch` wrap
 * a request in a `Transfer` and hand it to `NetworkThread`, which moves it from waiting to running
 * and ends it with either `Outcome` or `Interruption`. The response then leaves through the
 * transfer's deliver function: `Send` posts it to the main thread, `Fetch` fulfils a promise that
 * its caller is blocked on. While a transfer runs, its caller sees it only through the atomics in
 * `Status`.
 */
#include "engine/net/Http.h"

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "engine/core/ClockHold.h"
#include "engine/core/Core.h"
#include "engine/io/Encoding.h"
#include "engine/net/Curl.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

// A sixth redirect fails the transfer, with the fault `Other`.
constexpr long MaxRedirects = 5;
// New requests and aborts cut this wait short through `Wake`.
constexpr int IdlePollMilliseconds = 60'000;
/// How often a stepped clock is looked at while transfers run.
constexpr int SteppedPollMilliseconds = 2;
/// On a stepped clock a transfer's time-outs run on that clock (`Interruption`), however slowly its frames come;
/// the connection's own, in real seconds, are this many times longer, only so that a clock that never moves again
/// cannot hold a transfer for ever.
constexpr float SteppedRealTimeOutFactor = 10;

// Real seconds of silence before a stepped deadline is judged. Atomic, as the network thread reads
// what other threads set.
std::atomic<float> s_patience = 2;

HttpResponse Failure(ENetFault fault, std::string error) {
    const auto state = fault == ENetFault::Aborted           ? EHttpState::Aborted
                       : fault == ENetFault::ConnectTimedOut ? EHttpState::ConnectionTimedOut
                       : fault == ENetFault::TimedOut        ? EHttpState::TimedOut
                                                             : EHttpState::Error;
    return {.state = state, .fault = fault, .error = std::move(error)};
}

HttpResponse AbortedResponse() {
    return Failure(ENetFault::Aborted, "The request was aborted");
}

/// What the caller and the network thread share of one request.
struct Status : HttpTransfer {
    void Abort() override;
    bool IsDone() const override { return done; }
    int64_t BytesReceived() const override { return received; }
    int64_t BytesExpected() const override { return expected; }

    // Only a wish: the network thread acts on it in `Interruption`, and `Send` looks at it once
    // more on the main thread.
    std::atomic<bool> aborted = false;
    // Set on the main thread just before the completion runs, not when the last byte arrives.
    std::atomic<bool> done = false;
    std::atomic<int64_t> received = 0;
    std::atomic<int64_t> expected = 0;
};

/// One request. Once it is started, only the network thread touches it.
class Transfer {
public:
    using Deliver = std::function<void(HttpResponse)>;

    Transfer(HttpRequest request, Shared<Status> status, bool stepped, Deliver deliver)
        : m_request(std::move(request)),
          m_status(std::move(status)),
          m_deliver(std::move(deliver)),
          m_easy(m_request.url, RealSeconds(m_request.connectTimeout, stepped)),
          m_stepped(stepped),
          m_steppedStart(Time::UnixMilliseconds()) {
        SetUpRequest();
        SetUpCallbacks();
    }

    CURL* Handle() const { return m_easy.Get(); }
    bool IsStepped() const { return m_stepped; }
    Status& GetStatus() const { return *m_status; }

    /// The end that has come from outside the connection, if any: an abort, or a time-out on the stepped clock.
    std::optional<HttpResponse> Interruption() {
        // An abort comes before any time-out, and counts on a real clock too.
        if (m_status->aborted) return AbortedResponse();
        if (!m_stepped || Clock::now() - m_lastHeard < std::chrono::duration<float>(s_patience.load())) return {};
        // Until connected, the shorter limit holds: with 30 s in all and 10 s to connect, the
        // deadline is 10 s after the start. Once connected it moves to 30 s after that same start,
        // and the hold on the clock is replaced to match.
        const float limit = m_connected ? m_request.timeout : std::min(m_request.timeout, m_request.connectTimeout);
        const int64_t deadline = m_steppedStart + Curl::Milliseconds(limit);
        if (Time::UnixMilliseconds() < deadline) {
            // The clock may go while the peer is silent, but it stops at the deadline, within a frame: left to run,
            // it would pass a ten-second deadline in a few hundredths of a second, before a reply that the peer sent
            // in time could arrive.
            if (!m_deadline || m_deadline->Moment() != deadline) m_deadline.emplace(deadline);
            m_inFlight.reset();
            return {};
        }
        if (m_atDeadline) return Failure(TimeOutFault(), "The peer did not answer in time");
        // What the peer sent before the deadline gets one more patience of real time to arrive.
        m_atDeadline = true;
        // Restarts the patience, so the next verdict comes only after another full silence.
        Heard();
        return {};
    }

    HttpResponse Outcome(CURLcode code) {
        // libcurl has one code for both kinds of time-out; whether the connection was made tells
        // them apart.
        const ENetFault fault = code == CURLE_OPERATION_TIMEDOUT ? TimeOutFault() : m_easy.FaultOf(code);
        // Moves the body out, so this may run only once for a transfer.
        HttpResponse response = std::move(m_response);
        response.state = EHttpState::Finished;
        // Drops a partial body and its headers, but the status and the peer's address are still
        // filled in below.
        if (code != CURLE_OK) response = Failure(fault, m_easy.Describe(code));
        response.status = m_easy.Info<long>(CURLINFO_RESPONSE_CODE);
        // A file has no status of its own; with 200 it passes `IsSuccess`.
        if (code == CURLE_OK && IsFile()) response.status = 200;
        // The text belongs to the handle, so it is copied while that is alive.
        if (const char* address = m_easy.Info<char*>(CURLINFO_PRIMARY_IP)) response.peerAddress = address;
        return response;
    }

    // Gives up the function before calling it, so that its captures are released as soon as it has
    // run. A second call would throw.
    void Finish(HttpResponse response) { std::exchange(m_deliver, {})(std::move(response)); }

private:
    static float RealSeconds(float seconds, bool stepped) {
        return stepped ? seconds * SteppedRealTimeOutFactor : seconds;
    }
    // Without leave from the request, a file's address keeps the handle's "http,https" limit and
    // ends as `BadAddress`.
    bool IsFile() const { return m_request.allowFile && m_request.url.starts_with("file://"); }
    ENetFault TimeOutFault() const { return m_connected ? ENetFault::TimedOut : ENetFault::ConnectTimedOut; }

    void SetUpRequest() {
        if (IsFile()) {
            // Callers join a plain path to the scheme, blanks and all.
            m_easy.Set(CURLOPT_URL, Percent::Encode(m_request.url, "/:").c_str());
            m_easy.Set(CURLOPT_PROTOCOLS_STR, "file");
        } else {
            // The percent sign is among the characters kept, so an address that is already encoded
            // is not encoded twice.
            m_easy.Set(CURLOPT_URL, Percent::Encode(m_request.url, "!#$%&'()*+,/:;=?@[]").c_str());
        }
        m_easy.Set(CURLOPT_TIMEOUT_MS, Curl::Milliseconds(RealSeconds(m_request.timeout, m_stepped)));
        m_easy.Set(CURLOPT_FOLLOWLOCATION, 1L);
        m_easy.Set(CURLOPT_MAXREDIRS, MaxRedirects);
        // A request that starts on https may not be redirected down to http; one on http may go
        // either way.
        m_easy.Set(CURLOPT_REDIR_PROTOCOLS_STR, m_request.url.starts_with("http:") ? "http,https" : "https");
        if (m_request.method == EHttpMethod::Post) {
            // The size is stated because a body may hold zero bytes. libcurl reads the body in
            // place, so `m_request` must keep it unchanged until the transfer ends.
            m_easy.Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(m_request.body.size()));
            m_easy.Set(CURLOPT_POSTFIELDS, m_request.body.data());
        }
        // Stops libcurl from sending its own "Expect: 100-continue" and waiting for an answer
        // before a larger body.
        m_easy.AddTo(CURLOPT_HTTPHEADER, "Expect:");
        for (const auto& [name, value] : m_request.headers) {
            const std::string line = Concat(name, ": ", value);
            // A line break would end this header and begin another. This throws out of the
            // constructor, on the thread that called `Send` or `Fetch`, before anything is queued.
            if (line.find_first_of("\r\n") != line.npos) throw NetError(ENetFault::Other, "A header has a line break");
            m_easy.AddTo(CURLOPT_HTTPHEADER, line);
        }
    }

    void SetUpCallbacks() {
        // The handle keeps this address, so a transfer must not move; it is held by `Shared`
        // throughout.
        for (CURLoption data : {CURLOPT_WRITEDATA, CURLOPT_HEADERDATA, CURLOPT_PREREQDATA}) m_easy.Set(data, this);
        m_easy.Set(CURLOPT_WRITEFUNCTION, &Receive<&Transfer::OnBody>);
        m_easy.Set(CURLOPT_HEADERFUNCTION, &Receive<&Transfer::OnHeader>);
        m_easy.Set(CURLOPT_PREREQFUNCTION, &OnConnected);
    }

    template <void (Transfer::*Take)(std::string_view)>
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        // Subtracting keeps the sum from overflowing, and the body never exceeds the limit. With a
        // limit of 1000 and 900 bytes held, 100 more are taken but 101 are refused. Returning less
        // than `count` makes libcurl stop with a write error, which `FaultOf` reports as
        // `TooLarge`. Headers do not count.
        if (count > self.m_request.maxReplySize - self.m_response.body.size() && Take == &Transfer::OnBody) return 0;
        self.Heard();
        (self.*Take)({bytes, count});
        return count;
    }

    static int OnConnected(void* context, char*, char*, int, int) {
        auto& self = *static_cast<Transfer*>(context);
        // libcurl calls this when the connection is ready, just before it sends the request. From
        // here on the whole time-out applies instead of the one for connecting.
        self.m_connected = true;
        self.Heard();
        return CURL_PREREQFUNC_OK;
    }

    void Heard() {
        m_lastHeard = Clock::now();
        // `Interruption` may have let go of this during a silence; any sign of life takes it up
        // again.
        if (!m_inFlight) m_inFlight.emplace();
    }

    void OnBody(std::string_view bytes) {
        m_response.body += bytes;
        // libcurl gives -1 for an unknown length; it is kept as 0, which `Progress` takes as
        // unknown.
        m_status->expected = std::max<int64_t>(0, m_easy.Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T));
        m_status->received = m_response.body.size();
    }

    void OnHeader(std::string_view line) {
        if (line.starts_with("HTTP/")) {
            // In "HTTP/1.1 404 Not Found" the first space is at 8 and the second at 12, which
            // leaves "Not Found". Without a second space the message is empty.
            const std::size_t afterStatus = line.find(' ', line.find(' ') + 1);
            m_response.statusMessage = afterStatus == line.npos ? "" : Strings::Trim(line.substr(afterStatus));
            // Each reply in a chain of redirects begins with a status line, so only the last one's
            // headers remain.
            m_response.headers.clear();
        } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
            m_response.headers.Set(Strings::ToLower(line.substr(0, colon)), Strings::Trim(line.substr(colon + 1)));
        }
    }

    std::optional<InFlight> m_inFlight{std::in_place};
    // Must stand before `m_easy`, which is built from its address and is destroyed before it.
    HttpRequest m_request;
    Shared<Status> m_status;
    Deliver m_deliver;
    Curl::Easy m_easy;
    HttpResponse m_response;
    bool m_connected = false;
    std::optional<ClockHold> m_deadline;
    bool m_atDeadline = false;
    bool m_stepped;
    int64_t m_steppedStart;
    Clock::time_point m_lastHeard = Clock::now();
};

/// Runs every transfer, and keeps the connections between them.
class NetworkThread {
public:
    static NetworkThread& Get() {
        static NetworkThread thread;
        return thread;
    }
    ~NetworkThread() {
        // The flag is set before the wake-up, or the thread could go back to its long poll. Only
        // after the join may this thread touch the running transfers, whose handles must leave the
        // multi handle before they are freed.
        m_stopping = true;
        Wake();
        m_thread.join();
        for (const auto& transfer : m_running) curl_multi_remove_handle(m_multi.get(), transfer->Handle());
    }

    void Add(Shared<Transfer> transfer) {
        const std::lock_guard lock(m_mutex);
        m_waiting.push_back(std::move(transfer));
        Wake();
    }
    void AbortAll() {
        const std::lock_guard lock(m_mutex);
        // Both lists are walked under the mutex that guards their changes. `Abort` takes no lock
        // itself, so it cannot deadlock here.
        for (const auto* transfers : {&m_waiting, &m_running})
            for (const auto& transfer : *transfers) transfer->GetStatus().Abort();
    }
    // Of libcurl's multi functions, this is the one that other threads may call during a poll. A
    // wake-up that comes just before the poll is not lost; it ends the next one at once.
    void Wake() { curl_multi_wakeup(m_multi.get()); }

private:
    NetworkThread() : m_thread([this] { Work(); }) {}

    void Work() {
        while (!m_stopping) {
            StartWaiting();
            // Walks a copy, since `Finish` removes from `m_running`.
            for (const auto& transfer : List(m_running))
                if (auto response = transfer->Interruption()) Finish(transfer, std::move(*response));
            int count = 0;
            curl_multi_perform(m_multi.get(), &count);
            while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &count)) {
                const auto ended =
                    m_running.Find([&](const auto& each) { return each->Handle() == message->easy_handle; });
                // The message is gone once its handle is removed, so its result is read before
                // `Finish` does that.
                Finish(ended, ended->Outcome(message->data.result));
            }
            // A stepped clock moves without waking the poll, so one such transfer is enough to
            // shorten it.
            const bool stepped = m_running.Any([](const auto& transfer) { return transfer->IsStepped(); });
            curl_multi_poll(m_multi.get(), nullptr, 0, stepped ? SteppedPollMilliseconds : IdlePollMilliseconds,
                            nullptr);
        }
    }

    void StartWaiting() {
        const std::lock_guard lock(m_mutex);
        // Handles are added under the same lock that moves the list, so `AbortAll` finds a
        // transfer in one list or the other.
        for (const auto& transfer : m_waiting) curl_multi_add_handle(m_multi.get(), transfer->Handle());
        m_running.Append(std::exchange(m_waiting, {}));
    }

    void Finish(const Shared<Transfer>& transfer, HttpResponse response) {
        curl_multi_remove_handle(m_multi.get(), transfer->Handle());
        // Delivered outside the mutex, so that it does not hold up `Add` or `AbortAll`.
        transfer->Finish(std::move(response));
        const std::lock_guard lock(m_mutex);
        m_running.Remove(transfer);
    }

    Curl::Multi m_multi = Curl::NewMulti();
    std::mutex m_mutex;
    List<Shared<Transfer>> m_waiting;
    /// Changed only by the thread itself, under the mutex.
    List<Shared<Transfer>> m_running;
    std::atomic<bool> m_stopping = false;
    // Last, so that the members above exist before `Work` starts to use them.
    std::thread m_thread;
};

void Status::Abort() {
    // Set before the wake-up, so that the woken thread sees it.
    aborted = true;
    NetworkThread::Get().Wake();
}

} // namespace

bool HttpResponse::IsSuccess() const {
    // A 404 has also finished, but is no success; 204 and 304 are.
    return state == EHttpState::Finished && (status / 100 == 2 || status == 304);
}

float HttpTransfer::Progress() const {
    const int64_t expected = BytesExpected();
    // With an unknown length this stays at 0 until the transfer is done, then is 1.
    return expected > 0 ? Clamp01(float(BytesReceived()) / float(expected)) : IsDone();
}

Shared<HttpTransfer> Http::Send(HttpRequest request, Action<const HttpResponse&> done) {
    const auto status = MakeShared<Status>();
    // The completion travels by handle, so that what it captures is released on the main thread.
    auto deliver = [status, done = MakeShared<decltype(done)>(std::move(done))](HttpResponse response) {
        Workers::PostToMain({Owner::None(), [status, done, reply = MakeShared<HttpResponse>(std::move(response))] {
                                 // Set first, so that the completion already finds the transfer
                                 // done.
                                 status->done = true;
                                 // An abort that comes after the reply, but before this runs,
                                 // still wins.
                                 if (status->aborted) *reply = AbortedResponse();
                                 std::exchange(*done, {})(*reply);
                             }});
    };
    // Which clock applies is settled now, for the whole transfer.
    NetworkThread::Get().Add(MakeShared<Transfer>(std::move(request), status, Time::IsStepped(), std::move(deliver)));
    return status;
}

HttpResponse Http::Fetch(HttpRequest request) {
    const auto promise = MakeShared<std::promise<HttpResponse>>();
    auto future = promise->get_future();
    const auto deliver = [promise](HttpResponse response) { promise->set_value(std::move(response)); };
    // Time-outs here run in real time, even on a stepped clock. No one else holds the status, so
    // only `AbortAll` can cut the wait short. Called on the network thread, this would wait for
    // itself.
    NetworkThread::Get().Add(MakeShared<Transfer>(std::move(request), MakeShared<Status>(), false, deliver));
    return future.get();
}

void Http::AbortAll() {
    // Does not wait: the aborted responses arrive later, by the usual way.
    NetworkThread::Get().AbortAll();
}

void Http::SetPatience(float seconds) {
    // Applies to running transfers too, as each check reads it anew.
    s_patience = seconds;
}

} // namespace Engine
