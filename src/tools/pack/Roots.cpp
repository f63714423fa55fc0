/*
 * Holds the rules that tie a resource's path to its root and its bundle file, and the traits of
 * each root. Callers pick a root by path or by parsed name and then derive the bundle name from
 * both. Bundle names are reversible only because listable paths are kept free of the characters
 * that the names use as separators.
 */
#include "tools/pack/Roots.h"

#include "engine/io/Files.h"

namespace Pack {
namespace {

constexpr std::string_view Prefix = "Resources";
// Indexed by the value of ERoot, in both directions, so the order must match the enum.
const List<std::string> ShortNames = {"Asset", "Disk", "Internal", "Static", "Lobby", "Wardrobe", "DiskAB", "builtin"};

ERoot RootOfBookFile(EAssetKind kind, const List<std::string>& parts, bool besideItsOwner) {
    // The count is tested first because parts[2] may not exist. A picture at "books/banner/x" or
    // "books/foo/cover/x" goes to DiskAB, even when it lies beside its owner.
    const bool isCover = parts.Count() > 2 && (parts[1] == "banner" || parts[2] == "cover");
    if (kind == EAssetKind::Picture && isCover) return ERoot::DiskAB;
    const List<EAssetKind> loose = {EAssetKind::Text, EAssetKind::Picture, EAssetKind::Sound};
    return kind == EAssetKind::Video || (loose.Contains(kind) && !besideItsOwner) ? ERoot::Disk : ERoot::Asset;
}

} // namespace

std::string RootName(ERoot root) {
    return Concat(root == ERoot::BuiltIn ? "" : Prefix, ShortNames[static_cast<int>(root)]);
}

std::optional<ERoot> ParseRoot(std::string_view name) {
    // The prefix is optional but case-sensitive, unlike the rest: "ResourcesLobby" and "lobby" are
    // both Lobby, while "resourceslobby" is no root.
    if (name.starts_with(Prefix)) name.remove_prefix(Prefix.size());
    const int index =
        ShortNames.FindIndex([&](const std::string& known) { return Strings::EqualsIgnoreCase(known, name); });
    return index < 0 ? std::nullopt : std::optional(static_cast<ERoot>(index));
}

ERoot RootByPath(EAssetKind kind, std::string_view path, bool besideItsOwner) {
    const List<std::string> parts = Strings::Split(Strings::ToLower(path), '/');
    if (parts[0] == "books" || parts[0] == "storyeditor") return RootOfBookFile(kind, parts, besideItsOwner);
    // The folder names are compared in lower case, but the patch script test gets the path as
    // written and minds its case.
    if (parts[0] == "system" || IsPatchScript(path)) return ERoot::Internal;
    if (parts[0] == "lobby") return ERoot::Lobby;
    return ERoot::BuiltIn;
}

std::string BundleFileOf(ERoot root, std::string_view path) {
    // Patch scripts are exempt because their names hold dots.
    if (!IsPatchScript(path)) CheckListable(path);
    const bool oneForEachFile = root == ERoot::Lobby || root == ERoot::DiskAB || root == ERoot::Static;
    const std::string bundled = Strings::ToLower(oneForEachFile ? std::string(path) : Files::FolderOf(path));
    // In the Lobby root "lobby/config/x" becomes "lobby-config-x.assetbundle"; in the Asset root
    // "books/foo/music/x" shares "books-foo-music.assetbundle" with its whole folder.
    const List<std::string> parts = Strings::Split(bundled, '/');
    if (bundled.empty()) throw Error(Format("in {} a resource lies in a folder", RootName(root)));
    // Such a bundle would answer for every loose picture of the folder.
    if (root == ERoot::Asset && parts.Count() == 3 && parts[0] == "books" && (parts[2] == "bg" || parts[2] == "role"))
        throw Error(Format("give it a folder of its own: {}/{}", path, Files::NameOf(path)));
    return Strings::Join(parts, "-") + ".assetbundle";
}

void CheckListable(std::string_view path) {
    // A dash would make "a-b/c" and "a/b/c" the same bundle name, and a dot would be mistaken for
    // the start of an extension.
    if (path.find_first_of(".-") != path.npos) throw Error(Format("\"{}\" must hold neither \".\" nor \"-\"", path));
    if (std::ranges::any_of(path, [](unsigned char c) { return c <= ' ' || c > '~'; }))
        throw Error(Format("\"{}\" must be ASCII without blanks", path));
}

bool IsEncrypted(ERoot root) {
    return root == ERoot::Lobby || root == ERoot::Wardrobe || root == ERoot::DiskAB;
}

bool HasManifest(ERoot root) {
    // Disk is in neither this set nor the encrypted one, since its files are loose.
    return root == ERoot::Asset || root == ERoot::Internal || root == ERoot::Static;
}

bool IsPatchScript(std::string_view path) {
    // The first folder must end in "Hotfix", as in "LuaHotfix/a.lua". Without a slash the whole
    // path is tested, which ends in ".lua" or ".sig" and so fails.
    return (path.ends_with(".lua") || path.ends_with(".lua.sig")) && path.substr(0, path.find('/')).ends_with("Hotfix");
}

} // namespace Pack
