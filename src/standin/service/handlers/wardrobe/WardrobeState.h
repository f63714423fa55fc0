#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel::Service {

/// The content server's folder under "cover/" that holds the players' outfit pictures. The user information reply
/// names it from the first sign-in on, so that a picture's address is whole before the wardrobe was ever opened.
inline constexpr const char* OutfitPictureFolder = "wardrobe";

/// The player's wardrobe as the service keeps it, so that items and outfits reach every device.
struct WardrobeState {
    /// Count by item id.
    Dict<int, int> items;
    /// Per sex name, the saved outfit as the JSON text of its item ids.
    Dict<std::string, std::string> outfits;
    /// The sex name of the outfit last saved; empty for a new player.
    std::string current;
    /// Items credited since the last information request, other than by buying.
    int newItems = 0;
    /// Diamonds that one cloth pass stands for.
    int diamondForProp = 17;
    int guideFinished = 0;
    FIELDS(WardrobeState, items, outfits, current, newItems, diamondForProp, guideFinished)
};

} // namespace Zandrel::Service
