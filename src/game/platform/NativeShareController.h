#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// The host's share sheet.
// TODO(platform): idle.
class NativeShareController : public PersistentSingleton<NativeShareController> {};

} // namespace Zandrel
