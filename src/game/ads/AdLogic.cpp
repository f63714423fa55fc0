#include "game/ads/AdLogic.h"

namespace Zandrel {

void AdLogic::HideForceAdBanner() {}

void AdLogic::AddGlobalWatchTime() {}

void AdLogic::SetIsNewAdType(bool isNew) {}

void AdLogic::InitAdGlobal(const std::string& json) {}

void AdLogic::InitAdShop() {}

void AdLogic::ResetLobbyIcon() {}

} // namespace Zandrel
