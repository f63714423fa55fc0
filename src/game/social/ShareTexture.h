#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Texture;
}

namespace Zandrel {

/// A picture to share: for the screen, and as a JPEG in Base64 for the host.
struct ShareTexture {
    Shared<Texture> mTexture;
    std::string mBase64;
};

} // namespace Zandrel
