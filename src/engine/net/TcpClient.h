#pragma once

#include "engine/core/Action.h"
#include "engine/net/TcpStream.h"

namespace Engine {

/// A connection that never blocks. Its callbacks run on the main thread, and none runs after `Close`.
/// It counts as in flight while it connects, and for a moment after each send, until an answer comes.
class TcpClient {
public:
    TcpClient();
    TcpClient(const TcpClient&) = delete;
    ~TcpClient();

    /// Closes the connection before, if any.
    void Connect(TcpEndpoint endpoint);
    bool IsConnected() const;
    /// Bytes sent while connecting wait for the connection; without one they are dropped, giving false.
    bool Send(std::string bytes);
    void Close();

    /// The attempt has ended; `ENetFault::None` means connected.
    Action<ENetFault> onConnect;
    /// Bytes in whatever pieces they came.
    Action<const std::string&> onReceive;
    /// An open connection has ended: closed by the peer (`ENetFault::None`), or broken.
    Action<ENetFault> onDisconnect;

private:
    class Session;

    std::shared_ptr<Session> m_session;
};

} // namespace Engine
