/*
 * Opens a connected stream after letting an optional address service replace the host, and gives a
 * connect time-out its own message.
 */
#include "game/net/legacy/CAsyncTcpClient.h"

#include "game/net/SimpleMsgDispatchCenter.h"

namespace Zandrel {

std::unique_ptr<TcpStream> CAsyncTcpClient::Connect(const std::string& host, int port, int timeoutMSec,
                                                    const std::string& tlsHostName) {
    constexpr float millisecondsPerSecond = 1000;
    std::string address = host;
    AddressFamily family = AddressFamily::InterNetwork;
    // Atomic, as connects run on worker threads while the setter may swap the pointer. The service
    // is not owned and must outlive its use here.
    if (const IGetIpType* ipType = s_ipType.load()) ipType->GetIPType(host, Concat(port), address, family);

    auto stream = std::make_unique<TcpStream>();
    try {
        // The certificate name stays the caller's even when the address was replaced. 15000 ms
        // become 15 seconds.
        stream->Connect({.host = address,
                         .port = port,
                         .tlsHostName = tlsHostName,
                         .connectTimeout = float(timeoutMSec) / millisecondsPerSecond});
    } catch (const NetError& error) {
        if (error.fault == ENetFault::ConnectTimedOut) throw NetError(error.fault, "Connection TimeOut");
        throw;
    }
    return stream;
}

void CAsyncTcpClient::SetIGetIpType(const IGetIpType* ipType) {
    s_ipType = ipType;
}

} // namespace Zandrel
