#pragma once

#include "engine/assets/Assets.h"
#include "engine/io/Files.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Offers the build's downloadable tables as built-in assets, so that `Config::Load` finds them without a download.
inline void OfferPackedTables() {
    const std::string folder = Files::Join(Assets::ContentFolder(), "service/tables");
    for (const std::string& file : Files::ListFiles(folder))
        Assets::Add(EAssetKind::Text, "lobby/config/" + Files::StemOf(file), Files::Read(Files::Join(folder, file)));
}

} // namespace Zandrel
