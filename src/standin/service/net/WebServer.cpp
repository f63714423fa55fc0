#include "standin/service/net/WebServer.h"

#include <httplib.h>

#include <filesystem>
#include <future>

namespace Zandrel::Service {
using namespace Engine;
namespace {

constexpr auto Loopback = "127.0.0.1";
constexpr auto ContentType = "application/octet-stream";
constexpr int KeepAliveSeconds = 5;
constexpr std::size_t RequestsForEachConnection = 100'000;
constexpr std::size_t LongestBody = 8 << 20;
/// A longer body is read on to its end, up to this, so that its sender hears why it was refused.
constexpr std::size_t LongestRead = 64 << 20;

/// A kept connection occupies its thread, so a pool of any fixed size could starve.
class ThreadForEachTask : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        m_tasks.remove_if(
            [](auto& running) { return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        m_tasks.push_back(std::async(std::launch::async, std::move(task)));
    }
    void shutdown() override { m_tasks.clear(); }

private:
    std::list<std::future<void>> m_tasks;
};

/// The library waits for idle connections to time out, and does not tell which they are.
void ShutConnectionsDown(int port) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ignored)) {
        const int descriptor = Numbers::ParseInt(entry.path().filename().string()).value_or(-1);
        sockaddr_in address{};
        socklen_t size = sizeof address;
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
            address.sin_family == AF_INET && ntohs(address.sin_port) == port)
            shutdown(descriptor, SHUT_RDWR);
    }
}

void Send(WebReply reply, httplib::Response& response) {
    response.status = reply.status;
    if (reply.isDropped) {
        response.set_content_provider(1, ContentType, [](size_t, size_t, httplib::DataSink&) { return false; });
    } else {
        response.body = std::move(reply.body);
        response.set_header("Content-Type", ContentType);
    }
}

void Route(httplib::Server& server, const WebServer::Serve& serve) {
    server.set_pre_routing_handler([serve](const httplib::Request& request, httplib::Response& response) {
        if (request.method != "GET") return httplib::Server::HandlerResponse::Unhandled;
        const std::size_t mark = request.target.find('?');
        Send(serve({request.path, mark == std::string::npos ? "" : request.target.substr(mark + 1)}), response);
        return httplib::Server::HandlerResponse::Handled;
    });
    // A plain handler would have the library parse the form, which it refuses beyond 8 KB.
    server.Post(".{1,200}", [serve](const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& read) {
        WebRequest posted{request.path};
        std::size_t received = 0;
        const bool isWhole = !request.is_multipart_form_data() && read([&](const char* bytes, size_t count) {
            received += count;
            if (received <= LongestBody) posted.content.append(bytes, count);
            return received <= LongestRead;
        });
        if (received > LongestBody) posted = {.path = request.path, .isTooLong = true};
        Send(isWhole ? serve(posted) : WebReply{WebReply::BadRequest}, response);
    });
}

} // namespace

WebServer::WebServer(int port, const LocalCertificates* certificates, Serve serve) {
    if (certificates)
        m_server =
            std::make_unique<httplib::SSLServer>(certificates->certificateFile.c_str(), certificates->keyFile.c_str());
    else
        m_server = std::make_unique<httplib::Server>();
    m_server->new_task_queue = [] { return new ThreadForEachTask; };
    m_server->set_tcp_nodelay(true);
    m_server->set_keep_alive_timeout(KeepAliveSeconds);
    m_server->set_keep_alive_max_count(RequestsForEachConnection);
    int listening = -1;
    // The library's own options would let two services share a port.
    m_server->set_socket_options([&listening](int descriptor) {
        const int on = 1;
        setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listening = descriptor;
    });
    Route(*m_server, serve);

    m_port = port == 0 ? m_server->bind_to_any_port(Loopback) : m_server->bind_to_port(Loopback, port) ? port : -1;
    if (m_port < 0) throw Error(Format("cannot listen on port {}", port));
    // Its queue of five would keep a crowd of new clients waiting for seconds.
    listen(listening, SOMAXCONN);
    m_listener = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    m_server->stop();
    ShutConnectionsDown(m_port);
    m_listener.join();
}

} // namespace Zandrel::Service
