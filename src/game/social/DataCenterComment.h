#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The comments fetched since the login.
// TODO(social): idle.
class DataCenterComment {};

} // namespace Zandrel
