#include "game/ads/TapjoyManager.h"

namespace Zandrel {

void TapjoyManager::Init() {}

bool TapjoyManager::IsConnected() {
    return false;
}

void TapjoyManager::SetUserID(const std::string& userId) {}

int TapjoyManager::ShowContent() {
    // TODO(ads): the wall's placement; until it connects there is nothing to show.
    return 1;
}

} // namespace Zandrel
