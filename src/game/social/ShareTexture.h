#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Bitmap;
class Texture;
} // namespace Engine

namespace Zandrel {

/// A picture to share: for the screen at once, and as a JPEG in Base64 for the host once a worker has encoded it.
struct ShareTexture {
    Shared<Texture> mTexture;
    /// Empty until `IsEncoded()`.
    std::string mBase64;

    /// Encodes `picture` on a worker; a share made meanwhile waits for it through `WhenEncoded`.
    static Shared<ShareTexture> Encoding(Shared<Texture> texture, Bitmap picture, int quality);
    bool IsEncoded() const { return m_encoded; }
    /// Runs `then` once `mBase64` holds the picture: at once if it does already, otherwise on the main thread after
    /// the worker, in the order asked.
    void WhenEncoded(Action<> then);

private:
    bool m_encoded = true;
    List<Action<>> m_waiting;
};

} // namespace Zandrel
