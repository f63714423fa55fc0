#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct GeneralGift;

/// The gift packs that the general gift tables describe.
// TODO(shop): idle.
class GeneralGiftLogic : public Object {
public:
    void ParseGift(const List<GeneralGift>& gifts);
};

} // namespace Zandrel
