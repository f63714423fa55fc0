#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Downloads the pictures of static actors.
// TODO(reader): idle.
class StaticActorDownloadLogic : public Object {};

} // namespace Zandrel
