#pragma once

namespace Zandrel {

/// What pays for a choice, as the request tells the service.
enum class EChoicePriceFrom {
    BUYOUT = 1,
    /// Also an advert, and a new player's free time.
    VIDEO_CHOICE,
    CLOTH_PASS,
    CHOICE_PASS,
    DIAMOND,
    BOUGHT,
    CHEAT,
};

} // namespace Zandrel
