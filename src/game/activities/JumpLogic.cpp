/*
 * Accepts a window's name and returns without doing anything.
 */
#include "game/activities/JumpLogic.h"

namespace Zandrel {

void JumpLogic::ResumeJump(const std::string& windowName) {}

} // namespace Zandrel
