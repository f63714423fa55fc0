#pragma once

#include "standin/service/LocalService.h"

namespace Zandrel::Service {

/// Takes controls from other processes, as `ControlClient` sends them. Only those who may read the home learn its
/// secret path, so a web page cannot reach it.
class ControlPort {
public:
    ControlPort(LocalService& service, const std::string& home);

private:
    WebReply Serve(const WebRequest& request);

    LocalService& m_service;
    std::string m_path;
    WebServer m_server;
};

} // namespace Zandrel::Service
