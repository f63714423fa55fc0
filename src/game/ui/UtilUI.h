#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// Services that all windows share.
// TODO(ui): idle.
class UtilUI : public SingletonObject<UtilUI> {};

} // namespace Zandrel
