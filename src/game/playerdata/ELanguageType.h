#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The game's languages. The value is 0 until one has been chosen.
enum class ELanguageType {
    CN = 1,
    EN = 2,
    SP = 3,
    FR = 4,
    GE = 5,
    PO = 6,
    IT = 7,
    RU = 8,
    ID = 9,
};
ENUM_NAMES(ELanguageType, CN, EN, SP, FR, GE, PO, IT, RU, ID)

} // namespace Zandrel
