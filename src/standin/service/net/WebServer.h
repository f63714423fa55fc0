#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "engine/net/LocalCertificates.h"

namespace httplib {
class Server;
}

namespace Zandrel::Service {

struct WebRequest {
    /// With its escapes undone.
    std::string path;
    /// The body of a POST, or the query of a GET.
    std::string content;
    /// The body was longer than is kept, and `content` is empty.
    bool isTooLong = false;
};

struct WebReply {
    enum EStatus { Ok = 200, BadRequest = 400, Forbidden = 403, NotFound = 404 };

    static WebReply Dropped() { return {.isDropped = true}; }

    int status = Ok;
    std::string body;
    /// The connection breaks instead.
    bool isDropped = false;
};

/// HTTP on the loopback address, with a thread for each connection. It listens for as long as it exists.
class WebServer {
public:
    using Serve = std::function<WebReply(const WebRequest&)>;

    /// Speaks TLS when given certificates. The port 0 picks a free one. Throws when it cannot listen.
    WebServer(int port, const Engine::LocalCertificates* certificates, Serve serve);
    ~WebServer();

    int Port() const { return m_port; }

private:
    std::unique_ptr<httplib::Server> m_server;
    int m_port;
    std::thread m_listener;
};

} // namespace Zandrel::Service
