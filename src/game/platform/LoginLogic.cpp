#include "game/platform/LoginLogic.h"

#include "game/net/SimpleMsgDispatchCenter.h"

namespace Zandrel {

void LoginLogic::Reload() {
    if (const auto hub = SimpleMsgDispatchCenter::Get()) hub->AbandonRequests();
}

void LoginLogic::ReloadAsGuest() {
    Reload();
}

} // namespace Zandrel
