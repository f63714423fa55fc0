#pragma once

#include <mutex>

#include "game/net/transport/IDispatcher.h"

namespace Zandrel {

/// A small HTTP/1.1 client over a TCP stream of its own, with TLS for "https://" addresses, whose certificate is
/// always checked. It writes the request itself, reads until the server closes, follows up to five redirects and
/// takes plain and chunked bodies. A visit that fails leaves `isDone` false and says why in `error`.
class CSimpleHttp {
public:
    /// What a reply's head says, and its body.
    struct Reply {
        int status = 0;
        Dict<std::string, std::string> headers;
        std::string body;
    };
    /// What `makeReqStr` makes of an address.
    struct RequestText {
        std::string text;
        std::string host;
        int port = 0;
        std::string postData;
    };

    explicit CSimpleHttp(ConnectionType connection);

    /// Visits on a worker thread; `isDone` tells when it is over.
    void AsyncVisit(std::string url);
    /// Gives the body, or nothing when the visit failed.
    std::optional<std::string> SyncVisit(std::string url);
    /// From any thread: ends the visit under way, and refuses later ones.
    void CancelRequest();

    bool isDone() const;
    /// The body as text, or nothing before it has come.
    std::optional<std::string> text() const;
    std::string bytes() const;
    std::string error() const;
    int StatusCode() const;
    int ConnectTimeOut() const;
    void SetConnectTimeOut(int seconds);
    /// The address to connect to in place of the host, as HTTPDNS found it.
    void SetDplusIP(std::string address);

    /// The request's text. POST moves what follows "do?" of the path into the body.
    static RequestText makeReqStr(std::string_view url, ConnectionType connection, std::string_view host,
                                  bool keepAlive);
    /// Reads a whole reply. Throws `DataError` for one that is cut short.
    static Reply ParseResponseHeader(std::string_view received);
    static std::string ParseChunckData(std::string_view rest);

    static constexpr int MaxRedirects = 5;

private:
    struct State;

    std::shared_ptr<State> m_state;
};

} // namespace Zandrel
