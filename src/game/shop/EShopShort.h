#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The section that a shop is asked to open at.
enum class EShopShort {
    DIAMOND = 1,
    TICKET,
    PACKAGE,
    BF_ASTRITE,
    BF_GIFT,
    FUNC,
    UNIVERSAL_DAY_PASS,
    DIRECTIONAL_DAY_PASS,
    SPECIAL,
    LIMITED_SPECIAL,
    ACCUM_RECOMMEND,
    AD_SHOP
};
ENUM_NAMES(EShopShort, DIAMOND, TICKET, PACKAGE, BF_ASTRITE, BF_GIFT, FUNC, UNIVERSAL_DAY_PASS, DIRECTIONAL_DAY_PASS,
           SPECIAL, LIMITED_SPECIAL, ACCUM_RECOMMEND, AD_SHOP)

} // namespace Zandrel
