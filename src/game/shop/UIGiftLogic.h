#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Gift offers, in the lobby and inside a book.
// TODO(shop): idle.
class UIGiftLogic : public Object {
public:
    bool IsLimitGiftEnable();
    /// It has been bought as often as it may be.
    bool IsLimitGiftLimit();
    void InitInBookGiftState();
    void TriggerInBookGift(const std::string& optionName);
    std::string nextPayChoice;
};

} // namespace Zandrel
