#include "game/net/push/SocketClient.h"

namespace Zandrel {

void SocketClient::Quit(const std::string& from) {}

void SocketClient::BackGame() {}

void SocketClient::Connect(const std::string& address, bool retry) {}

void SocketClient::ReservationRetryConnect() {}

} // namespace Zandrel
