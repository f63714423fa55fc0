#include "game/shop/IosPayManager.h"

namespace Zandrel {

void IosPayManager::InitIosPay(int userId) {}

void IosPayManager::HandleMsg(const std::string& message) {}

} // namespace Zandrel
