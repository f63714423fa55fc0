#pragma once

#include "engine/assets/Assets.h"
#include "tools/pack/Faults.h"

namespace Pack {

/// Where a resource ends up: in one of the game's seven roots, or inside the program.
enum class ERoot { Asset, Disk, Internal, Static, Lobby, Wardrobe, DiskAB, BuiltIn };

/// "ResourcesAsset" and so on, and "builtin".
std::string RootName(ERoot root);
/// Takes that name in any case, with or without "Resources".
std::optional<ERoot> ParseRoot(std::string_view name);

/// The root that the game looks in for such a resource. `besideItsOwner` tells that its folder is named after a
/// template or skeleton in it, whose pictures and texts then travel in its bundle.
ERoot RootByPath(EAssetKind kind, std::string_view path, bool besideItsOwner);
/// The file of a bundled root that holds this resource; throws for a name that the game could not find again.
std::string BundleFileOf(ERoot root, std::string_view path);
/// Throws for "." and "-", which the game's list keys give another meaning.
void CheckListable(std::string_view path);

bool IsEncrypted(ERoot root);
bool HasManifest(ERoot root);
/// Such as "V3.1.2.0Hotfix/Main.lua/Main.lua", and its signature "V3.1.2.0Hotfix/Main.lua/Main.lua.sig".
bool IsPatchScript(std::string_view path);

} // namespace Pack
