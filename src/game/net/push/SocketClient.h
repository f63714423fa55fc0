#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// The push channel.
// TODO(net): idle; it never connects.
class SocketClient : public SingletonObject<SocketClient> {
public:
    /// Closes the channel for good; `from` says why, for the log.
    void Quit(const std::string& from);
    /// The app came back from the background.
    void BackGame();
    void Connect(const std::string& address, bool retry);
    void ReservationRetryConnect();
};

} // namespace Zandrel
