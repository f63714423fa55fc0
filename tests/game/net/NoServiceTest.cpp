#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/io/Settings.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/NetPrompts.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

/// Whether a service could listen at "127.0.0.1:PORT" now. It reuses addresses, as the service does.
bool CouldListenAt(const std::string& host) {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(std::stoi(host.substr(host.rfind(':') + 1))));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool listens =
        bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && listen(probe, 1) == 0;
    close(probe);
    return listens;
}

using NoServiceTest = WindowTest;

// A window test's reports of errors once went to the settings' address, where a service that a person had started by
// hand received them.
TEST_F(NoServiceTest, ErrorReportsGoWhereNothingCanListenAndTheirFailureIsStillAlerted) {
    for (const char* key : {"serviceUrl", "contentUrl", "testServiceUrl", "testContentUrl"})
        EXPECT_THAT(Settings::Text(key), testing::HasSubstr(Concat("://", UnansweredHost(), "/"))) << key;
    EXPECT_FALSE(CouldListenAt(UnansweredHost()));

    List<std::string> alerts;
    NetPrompts::OnAlert().Add(this, [&](const NetAlert& alert) { alerts.push_back(alert.message); });
    HttpMsgReq::SendClientErrorReq("a picture is missing", "Client", "", "", 1);
    EXPECT_TRUE(RunUntil([&] { return !alerts.empty(); }));
    NetPrompts::OnAlert().RemoveAllOf(this);
}

} // namespace
} // namespace Zandrel
