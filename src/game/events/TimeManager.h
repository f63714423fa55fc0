#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// Counts the time spent online.
// TODO(events): idle.
class TimeManager : public SingletonObject<TimeManager> {};

} // namespace Zandrel
