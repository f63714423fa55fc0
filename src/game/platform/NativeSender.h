#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// Calls into the host.
// TODO(platform): idle.
class NativeSender : public SingletonObject<NativeSender> {};

} // namespace Zandrel
