#include "game/net/push/SocketClient.h"

namespace Zandrel {

void SocketClient::Quit(const std::string& from) {}

void SocketClient::BackGame() {}

} // namespace Zandrel
