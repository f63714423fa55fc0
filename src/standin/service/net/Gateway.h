/*
 * Stands between the web server and the service's world: the server hands its requests to Serve,
 * which passes them to the method for their path. The world, the faults and the journals are only
 * referred to, so they must outlive the gateway.
 */
#pragma once

#include "standin/service/net/Faults.h"
#include "standin/service/net/Journal.h"
#include "standin/service/net/Routes.h"
#include "standin/service/net/WebServer.h"
#include "standin/service/net/Wire.h"
#include "standin/service/state/World.h"

namespace Zandrel::Service {

struct Journals {
    Journal requests;
    Journal downloads;
    Journal frames;
};

/// The client's HTTPS port: messages and downloads, with their faults and their logs.
class Gateway {
public:
    static constexpr std::string_view MessagePath = "/data/handleMsg.do";
    static constexpr std::string_view ContentPath = "/update/";

    Gateway(World& world, Faults& faults, Journals& journals, int port, const LocalCertificates& certificates);
    // Runs before the members are destroyed, so requests waiting in Hold return instead of keeping
    // the server busy.
    ~Gateway() { m_isStopping = true; }

    int Port() const { return m_server.Port(); }

private:
    WebReply Serve(const WebRequest& request);
    WebReply ServeMessage(std::string_view form);
    WebReply RefuseTooLong();
    WebReply ServeDownload(const std::string& name, const std::string& query);
    WebReply ServeRoute(Routes::Serve serve, const WebRequest& request);
    /// Waits out a delay or a stall.
    void Hold(const Fault& fault) const;

    World& m_world;
    Faults& m_faults;
    Journals& m_journals;
    std::atomic<bool> m_isStopping = false;
    // Declared last so that the members Serve uses exist before the server starts and outlast it.
    WebServer m_server;
};

} // namespace Zandrel::Service
