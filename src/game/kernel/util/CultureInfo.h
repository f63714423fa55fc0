#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// How the region of a currency writes its numbers.
struct CultureInfo {
    std::string_view currency;
    std::string_view name;
    std::string_view decimalSeparator;
    std::string_view groupSeparator;

    /// Every culture that is known, one for each currency.
    static std::span<const CultureInfo> All();
};

} // namespace Zandrel
