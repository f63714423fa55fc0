#include "game/shop/PayManager.h"

namespace Zandrel {

void PayManager::OnPayFailed(const std::string& title, const std::string& content) {
    s_bPaying = false;
}

} // namespace Zandrel
