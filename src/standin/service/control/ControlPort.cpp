/*
 * Takes controls over local HTTP, each a JSON list of words, and answers with the output of
 * `LocalService::Control`. An expectation that does not hold gets a status of its own, so that a
 * caller can tell it from a control that failed.
 */
#include "standin/service/control/ControlPort.h"

#include "engine/io/Crypto.h"
#include "standin/ControlClient.h"
#include "standin/service/control/Verb.h"

namespace Zandrel::Service {

constexpr std::size_t SecretBytes = 16;

// `m_path` is declared before `m_server`, so the path is set before a request can reach `Serve`.
// The address is written last, since the port is known only once the server exists.
ControlPort::ControlPort(LocalService& service, const std::string& home)
    : m_service(service),
      m_path("/" + Hex::Lower(Crypto::RandomBytes(SecretBytes))),
      m_server(0, nullptr, [this](const WebRequest& request) { return Serve(request); }) {
    Files::Write(ControlClient::AddressFile(home), Concat("http://127.0.0.1:", m_server.Port(), m_path),
                 {.ownerOnly = true, .sync = false});
}

WebReply ControlPort::Serve(const WebRequest& request) {
    if (!Crypto::SecretsEqual(request.path, m_path)) return {WebReply::Forbidden};
    try {
        return {.body = m_service.Control(Json::Read<List<std::string>>(request.content))};
    } catch (const NotSo& notSo) {
        return {ControlClient::NotSoStatus, notSo.what()};
    } catch (const std::exception& error) {
        return {WebReply::BadRequest, error.what()};
    }
}

} // namespace Zandrel::Service
