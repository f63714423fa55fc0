/*
 * Turns an asset's name into a bundle's name and an asset within it, then finds or loads that
 * bundle and takes the asset from it. GetAsset drives the path: Locate splits the name, LoadStream
 * checks the file and the cache, and ReadBundle reads what is not cached. Subclasses change the
 * split, the file's path, the reading or the dependencies through the virtual methods. Loaded
 * bundles stay in dicBundles, where finding one renews its life.
 */
#include "game/resources/streams/CachedBundleStream.h"

#include "engine/io/Files.h"
#include "game/resources/ResourceHelpers.h"

namespace Zandrel {

std::optional<CachedBundleStream::SplitName> CachedBundleStream::SplitPath(std::string_view fullAssetPath) {
    // Both kinds of slash must give one bundle: "ui\banner/b" is the asset "b" of "ui-banner".
    // Without the trim below, "/ui/b" would name the bundle "-ui".
    const std::string path = Strings::Replace(fullAssetPath, "\\", "/");
    const std::size_t slash = path.rfind('/');
    if (slash == path.npos) return {};
    return SplitName{Strings::Replace(Strings::Trim(path.substr(0, slash), "/"), "/", "-"), path.substr(slash + 1)};
}

std::string CachedBundleStream::ToAssetBundleName(std::string_view streamName) {
    const std::string name = Strings::Replace(streamName, "/", "-");
    // "ui/b" becomes "ui-b.assetbundle" and "main.lua" becomes "main.lua.assetbundle", while
    // "ui-b.assetbundle" stays as it is.
    return Files::ExtensionOf(name).empty() || name.ends_with(".lua") ? Concat(name, Extension) : name;
}

std::string CachedBundleStream::ToFullBundleNameToLocalBundleName(std::string_view streamName) {
    return Strings::Replace(streamName, Extension, "");
}

std::string CachedBundleStream::Path(std::string_view streamName) const {
    return FolderOf(m_dir) + ToAssetBundleName(streamName);
}

bool CachedBundleStream::IsStreamExist(std::string_view name) const {
    return ResourceHelpers::IsSafeName(name) && Files::Exists(Path(name));
}

Shared<Bundle> CachedBundleStream::LoadStream(std::string_view streamName) {
    // The cache's keys are lower-case. FindStream and RemoveStream use their argument as given, so
    // their callers must pass it in lower case.
    const std::string name = Strings::ToLower(streamName);
    if (!IsStreamExist(name)) return {};
    // This comes before the cache is asked, so an override runs for a cached bundle too.
    LoadDependentStreams(name);
    const Shared<Bundle> cached = FindStream(name);
    return cached ? cached : LoadAndCache(name);
}

Shared<Bundle> CachedBundleStream::LoadAndCache(const std::string& name) {
    const Shared<Bundle> bundle = ReadBundle(Path(name));
    // A failed read is not stored, so the next request tries the file again, and UnloadAll can use
    // mValue without a null test.
    if (bundle) dicBundles.Add(name, bundle, CheckIsClear(name));
    return bundle;
}

void CachedBundleStream::RemoveStream(std::string_view name) {
    dicBundles.Remove(name);
}

Shared<Asset> CachedBundleStream::GetAsset(EAssetKind kind, const std::string& name) {
    const std::optional<SplitName> split = Locate(kind, name);
    const Shared<Bundle> bundle = split ? LoadStream(split->bundle) : nullptr;
    return bundle ? bundle->Load(kind, split->asset) : nullptr;
}

Shared<Bundle> CachedBundleStream::FindStream(const std::string& name) {
    return dicBundles.TryGetValue(name);
}

bool CachedBundleStream::IsFileExists(const std::string& assetName) const {
    const std::optional<SplitName> split = Locate(EAssetKind::Text, assetName);
    // The file list is asked for the bundle's bare name, without folder or extension; the disk is
    // not touched.
    return split && fileSystem->IsFileExistsInFileList(split->bundle);
}

int CachedBundleStream::UpdateCacheFile(float decTime) {
    return dicBundles.UpdateCacheFile(decTime);
}

void CachedBundleStream::UnloadAll(bool isUnloadAssets) {
    for (const auto& [name, entry] : dicBundles.values()) entry.mValue->Unload(isUnloadAssets);
    dicBundles.Clear();
}

std::optional<CachedBundleStream::SplitName> CachedBundleStream::Locate(EAssetKind kind, std::string_view name) const {
    return SplitPath(name);
}

Shared<Bundle> CachedBundleStream::ReadBundle(const std::string& path) const {
    return Bundle::FromFile(path);
}

void CachedBundleStream::LoadDependentStreams(const std::string& streamName) {}

bool CachedBundleStream::CheckIsClear(std::string_view name) const {
    return true;
}

} // namespace Zandrel
