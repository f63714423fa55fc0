#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The resource roots, in the order they are asked. The name is also the root's folder, on the device and the server.
enum class EResDownloadDir {
    ResourcesAsset,    ///< bundles of book art and effects
    ResourcesDisk,     ///< loose book tables, pictures, sounds and videos
    ResourcesInternal, ///< the interface's bundles, installed from the package
    ResourcesStatic,   ///< role atlases
    ResourcesLobby,    ///< tables and lobby pictures, encrypted
    ResourcesWardrobe, ///< wardrobe items, encrypted
    ResourcesDiskAB,   ///< covers and banners, encrypted
    Count,
};
ENUM_NAMES(EResDownloadDir, ResourcesAsset, ResourcesDisk, ResourcesInternal, ResourcesStatic, ResourcesLobby,
           ResourcesWardrobe, ResourcesDiskAB, Count)

} // namespace Zandrel
