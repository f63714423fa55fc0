#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The gift packs that the general gift tables describe.
// TODO(shop): idle.
class GeneralGiftLogic : public Object {};

} // namespace Zandrel
