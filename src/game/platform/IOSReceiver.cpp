/*
 * Passes the one host message it knows, `handleMsg`, to the iOS payment code unchanged, and keeps
 * nothing itself.
 */
#include "game/platform/IOSReceiver.h"

#include "game/shop/IosPayManager.h"

namespace Zandrel {

bool IOSReceiver::Receive(const std::string& method, const std::string& text) {
    return HostBridge::Dispatch(this, {{"handleMsg", &IOSReceiver::handleMsg}}, method, text);
}

void IOSReceiver::handleMsg(const std::string& text) {
    IosPayManager::HandlePayMsg(text);
}

} // namespace Zandrel
