#include "game/ads/TapjoyManager.h"

namespace Zandrel {

void TapjoyManager::Init() {}

bool TapjoyManager::IsConnected() {
    return false;
}

void TapjoyManager::SetUserID(const std::string& userId) {}

} // namespace Zandrel
