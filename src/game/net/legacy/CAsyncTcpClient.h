#pragma once

#include "engine/net/TcpStream.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

class IGetIpType;

/// A TCP connect that gives up after a time. The address-family service may replace the host first.
class CAsyncTcpClient {
public:
    /// Throws `NetError` when the connect fails, with "Connection TimeOut" when it takes too long. With a
    /// `tlsHostName` the stream speaks TLS and the peer's certificate must be valid for that name.
    static std::unique_ptr<TcpStream> Connect(const std::string& host, int port, int timeoutMSec,
                                              const std::string& tlsHostName = {});
    static void SetIGetIpType(const IGetIpType* ipType);

private:
    static inline std::atomic<const IGetIpType*> s_ipType = nullptr;
};

} // namespace Zandrel
