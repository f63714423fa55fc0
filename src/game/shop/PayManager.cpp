#include "game/shop/PayManager.h"

namespace Zandrel {

void PayManager::OnPayFailed(const std::string& title, const std::string& content) {
    s_bPaying = false;
}

void PayManager::TryContinueSubscription(bool isLogin) {}

} // namespace Zandrel
