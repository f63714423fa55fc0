#pragma once

#include "engine/core/Action.h"
#include "engine/net/NetError.h"

namespace Engine {

enum class EHttpMethod { Get, Post };

/// How a transfer ended. `Finished` means that a whole reply came, whatever its status.
enum class EHttpState { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };
ENUM_NAMES(EHttpState, Finished, Error, Aborted, ConnectionTimedOut, TimedOut)

struct HttpRequest {
    /// "https://" or "http://"; see `allowFile`.
    std::string url;
    EHttpMethod method = EHttpMethod::Get;
    Dict<std::string, std::string> headers;
    std::string body;
    /// Seconds until the connection stands, and until the whole reply is there.
    float connectTimeout = 20;
    float timeout = 60;
    std::size_t maxReplySize = 256 << 20;
    /// Also takes "file://" and a path, answering with status 200 or `Error`. Never set it for an outside address.
    bool allowFile = false;
};

struct HttpResponse {
    EHttpState state = EHttpState::Error;
    /// The cause and its description, unless the state is `Finished`.
    ENetFault fault = ENetFault::None;
    std::string error;
    /// 0 when no reply began.
    int status = 0;
    std::string statusMessage;
    /// By lower-case name.
    Dict<std::string, std::string> headers;
    std::string body;
    std::string peerAddress;

    /// Finished with a status from 200 to 299, or 304.
    bool IsSuccess() const;
};

/// A request under way. Letting go of it does not abort it.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    /// Unless the completion has run already, it will run with `Aborted`.
    virtual void Abort() = 0;
    /// True from the moment the completion is called.
    virtual bool IsDone() const = 0;
    virtual int64_t BytesReceived() const = 0;
    /// 0 while unknown.
    virtual int64_t BytesExpected() const = 0;
    /// From 0 to 1.
    float Progress() const;
};

/// HTTP(S) on a background thread, with connections kept for the next request. Nothing is cached.
/// Certificates are always verified: against the system's roots and the one that the setting "caFile" names.
namespace Http {

/// `done` runs once, on the main thread, and never before `Send` has returned.
Shared<HttpTransfer> Send(HttpRequest request, Action<const HttpResponse&> done);
/// Waits for the reply. For tools, tests and worker threads.
HttpResponse Fetch(HttpRequest request);
/// Aborts every transfer under way.
void AbortAll();

/// A transfer counts as in flight, which holds a stepped clock. Once its peer has been silent for this many real
/// seconds it lets the clock go, and its time-outs run on that clock: the clock stops at the deadline, and the transfer
/// times out after as long again of silence.
void SetPatience(float seconds);

} // namespace Http
} // namespace Engine
