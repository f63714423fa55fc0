#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Gift offers, in the lobby and inside a book.
// TODO(shop): idle.
class UIGiftLogic : public Object {
public:
    void InitInBookGiftState();
    void TriggerInBookGift(const std::string& optionName);
};

} // namespace Zandrel
