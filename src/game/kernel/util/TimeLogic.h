#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Tells whether a UTC day or week has begun since the stamp that the player has stored under a key.
/// The caller stores the new stamp once it has acted.
class TimeLogic {
public:
    static bool CheckNewDay(const std::string& key);
    static bool CheckNewWeek(const std::string& key);
};

} // namespace Zandrel
