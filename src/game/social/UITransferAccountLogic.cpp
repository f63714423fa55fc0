/*
 * Answers false for every player, without looking at the account.
 */
#include "game/social/UITransferAccountLogic.h"

namespace Zandrel {

bool UITransferAccountLogic::IsShowTransfer() const {
    return false;
}

} // namespace Zandrel
