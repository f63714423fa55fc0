#pragma once

#include <memory>

#include "engine/net/NetError.h"

namespace Engine {

struct TcpEndpoint {
    /// A name or an address.
    std::string host;
    int port = 0;
    /// When set, the stream speaks TLS and the peer must prove to be this host, whatever `host` is.
    std::string tlsHostName;
    float connectTimeout = 10;
};

/// A connection whose calls wait, for worker threads; the main thread uses `TcpClient`. Failures throw `NetError`.
class TcpStream {
public:
    TcpStream();
    ~TcpStream();

    void Connect(const TcpEndpoint& endpoint);
    void Write(std::string_view bytes, float timeout = 30);
    /// The next bytes to arrive; none once the peer has closed.
    std::string Read(float timeout = 30);
    /// Like `Read`, but gives nothing when the time is up or `Wake` was called.
    std::optional<std::string> TryRead(float timeout);

    /// From any thread: ends the wait of `TryRead`.
    void Wake();
    /// From any thread: the call under way, and every later one, fails with `Aborted`.
    void Abort();

private:
    struct State;

    std::unique_ptr<State> m_state;
};

} // namespace Engine
