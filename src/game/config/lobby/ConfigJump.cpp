/*
 * Leads from a promotion's sign to the row of its window, or from a window's name to that same
 * row.
 */
#include "game/config/lobby/ConfigJump.h"

namespace Zandrel {

Shared<ConfigJump> ConfigJumpList::GetConfigJumpBySign(std::string_view sign) const {
    return FindFirst([=](const auto& row) { return Strings::EqualsIgnoreCase(row.sign, sign); });
}

Shared<ConfigJump> ConfigJumpList::GetConfigJumpByName(std::string_view uiName) const {
    return FindBy(&ConfigJump::uiName, uiName);
}

} // namespace Zandrel
