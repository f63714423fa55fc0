/*
 * Keeps the one reference to the host and passes the host's messages on to the root node of the
 * given name.
 */
#include "game/platform/bridge/HostBridge.h"

namespace Zandrel {

namespace {
Ref<IHost> s_host;
}

void HostBridge::Install(Ref<IHost> host) {
    s_host = host;
}

Ref<IHost> HostBridge::currentActivity() {
    return s_host;
}

bool HostBridge::SendMessage(const std::string& object, const std::string& method, const std::string& text) {
    const Ref<Node> root = Node::Roots().Find([&](const Ref<Node>& node) { return node->Name() == object; });
    // A missing root, a root without a receiver and an unknown method all end in the same warning.
    IHostReceiver* receiver = root ? root->Peek<IHostReceiver>() : nullptr;
    if (receiver && receiver->Receive(method, text)) return true;
    Log::Warning("The host called {}.{}, which does not exist", object, method);
    return false;
}

} // namespace Zandrel
