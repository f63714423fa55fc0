/*
 * Both calls return at once, leaving the text unread and state unchanged.
 */
#include "game/events/UIAccumOnlineTimeLogic.h"

namespace Zandrel {

void UIAccumOnlineTimeLogic::Init() {}

void UIAccumOnlineTimeLogic::ParseOnlineTimeStr(const std::string& json) {}

} // namespace Zandrel
