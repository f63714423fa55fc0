#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
struct Sprite;
} // namespace Engine

namespace Zandrel {

/// Small services of the wardrobe.
// TODO(wardrobe): only what the prop icon needs.
class WardrobeUtil {
public:
    /// An item's icon; empty until the item has been downloaded.
    static Shared<Sprite> GetItemSprite(const std::string& resName);
};

} // namespace Zandrel
