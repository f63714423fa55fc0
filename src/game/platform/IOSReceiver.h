#pragma once

#include "game/kernel/SingletonObject.h"
#include "game/platform/bridge/HostBridge.h"

namespace Zandrel {

/// Receives the store messages of an iOS host.
class IOSReceiver : public PersistentSingleton<IOSReceiver>, public IHostReceiver {
public:
    bool Receive(const std::string& method, const std::string& text) override;

private:
    void handleMsg(const std::string& text);
};

} // namespace Zandrel
