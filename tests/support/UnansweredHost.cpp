/*
 * Holds one loopback port and rewrites the service's settings to point at it. The first call of
 * UnansweredHost binds the port, and later calls share it, so the rewritten addresses agree and
 * rewriting them again changes nothing.
 */
#include "support/UnansweredHost.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/io/Settings.h"

using namespace Engine;

namespace {

/// Holds its port bound, and never listens on it.
class UnansweredPort {
public:
    UnansweredPort() {
        m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The port stays zero here, which lets the system choose a free one; getsockname, after
        // bind, tells which.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (m_socket < 0 || bind(m_socket, reinterpret_cast<const sockaddr*>(&address), size) != 0 ||
            getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw Error("no port of the loopback can be held for the tests");
        m_port = ntohs(address.sin_port);
    }
    ~UnansweredPort() { close(m_socket); }
    UnansweredPort(const UnansweredPort&) = delete;
    UnansweredPort& operator=(const UnansweredPort&) = delete;

    int Port() const { return m_port; }

private:
    int m_socket = -1;
    int m_port = 0;
};

/// The same address with its scheme and path, and the unanswered port's host and port.
std::string Unanswered(const std::string& url) {
    const size_t host = url.find("://");
    if (host == std::string::npos) return url;
    const size_t path = url.find('/', host + 3);
    return Concat(url.substr(0, host + 3), UnansweredHost(),
                  path == std::string::npos ? std::string() : url.substr(path));
}

} // namespace

std::string UnansweredHost() {
    static const UnansweredPort port;
    return Concat("127.0.0.1:", port.Port());
}

void AddressTheUnansweredHost() {
    for (const char* key : ServiceAddressSettings) Settings::Set(key, Unanswered(Settings::Text(key)));
}
