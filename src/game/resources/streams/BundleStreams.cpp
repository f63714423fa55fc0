/*
 * Loads bundles together with the bundles they depend on, as told by each root's manifest. The
 * manifest is itself a bundle, read on first need and kept until a new file replaces it.
 * Dependencies are looked up by name, skipped when already cached, and otherwise loaded into the
 * same cache as the rest. The concrete roots differ in how a resource name maps to a bundle, in
 * what they report as missing, and in what may be swept.
 */
#include "game/resources/streams/BundleStreams.h"

namespace Zandrel {

void ManifestStream::CheckDependenecies(const std::string& assetName) {
    for (const std::string& dependency : DependenciesOf(assetName)) Log::Info(dependency);
}

void ManifestStream::OnFileReplaced(const std::string& fileName) {
    // Other files leave the manifest alone. When it is the manifest that changed, both the parsed
    // object and its cached bundle go, so that the next `LoadManifest` reads the new file.
    if (ToFullBundleNameToLocalBundleName(fileName) != ManifestName()) return;
    mManifest = nullptr;
    RemoveStream(ManifestName());
}

std::string ManifestStream::ManifestName() const {
    return Concat(EnumName(m_dir), "Root");
}

void ManifestStream::LoadManifest() {
    if (mManifest) return;
    // A failed load leaves `mManifest` empty, so the next call tries again.
    if (const Shared<Bundle> bundle = LoadAndCache(ManifestName())) mManifest = BundleManifest::From(*bundle);
}

List<std::string> ManifestStream::DependenciesOf(const std::string& streamName) {
    LoadManifest();
    if (!mManifest) return {};
    // The manifest knows bundles by name plus ending, so the ending is added for the question and
    // taken off the answers, which then match the keys of `dicBundles`.
    List<std::string> names = mManifest->GetAllDependencies(Concat(streamName, ManifestEnding()));
    for (std::string& name : names) name = Strings::Replace(name, ManifestEnding(), "");
    return names;
}

// The manifest lists the dependencies' dependencies too, so there is no need to recurse, and no cycle can trap us.
void ManifestStream::LoadDependentStreams(const std::string& streamName) {
    for (const std::string& dependency : DependenciesOf(streamName)) {
        // A bundle that several others need is loaded once.
        if (dicBundles.ContainsKey(dependency)) continue;
        if (IsStreamExist(dependency))
            LoadAndCache(dependency);
        else
            OnDependencyMissing(streamName, Path(dependency));
    }
}

std::string_view ManifestStream::ManifestEnding() const {
    return Extension;
}

// Silent by default; a root that wants a report overrides it.
void ManifestStream::OnDependencyMissing(const std::string& streamName, const std::string& path) const {}

std::string FolderBundleStream::ToLocalFileName(EResDownloadDir dir, std::string_view url) const {
    const std::optional<SplitName> split = SplitPath(url);
    // Resources of one folder share the key of their bundle. A name that cannot be split is used
    // whole.
    return BaseStream::ToLocalFileName(dir, split ? split->bundle : url);
}

std::string FolderBundleStream::GetFullPath(const std::string& localPath) const {
    return Path(localPath);
}

void FolderBundleStream::OnFileReplaced(const std::string& fileName) {
    // Runs on the untouched name, because the manifest's name has capitals and would not match
    // once lowered.
    ManifestStream::OnFileReplaced(fileName);
    const std::string name = Strings::ToLower(ToFullBundleNameToLocalBundleName(fileName));
    // The bundle has to be found before `RemoveStream` takes its name out of the cache, or there
    // would be nothing left to unload.
    if (const Shared<Bundle> old = FindStream(name)) old->Unload(true);
    RemoveStream(name);
}

AssetBundleStream::AssetBundleStream() : FolderBundleStream(EResDownloadDir::ResourcesAsset) {}

void AssetBundleStream::OnDependencyMissing(const std::string& streamName, const std::string& path) const {
    Log::Error("{} Depend: {} NOT FOUND!", streamName, path);
}

InternalStream::InternalStream() : FolderBundleStream(EResDownloadDir::ResourcesInternal) {}

Shared<FontAsset> InternalStream::GetTMPFont(const std::string& name) {
    return GetFont(name);
}

Shared<Bundle> InternalStream::GetStream(const std::string& streamName) {
    return LoadStream(streamName);
}

bool InternalStream::IsFileExists(const std::string& assetName) const {
    const std::optional<SplitName> split = SplitPath(assetName);
    // Asks the net file list for the bundle, not the single asset, so any asset name in a listed
    // bundle passes. A name that cannot be split is reported as absent.
    return split && fileSystem->IsFileExistInNetFileList(split->bundle);
}

int InternalStream::UpdateCacheFile(float decTime) {
    return 0;
}

bool InternalStream::CheckIsClear(std::string_view name) const {
    // Exact match: "system-rt" may not be cleared, other names may.
    return !listSaveFile.Contains(name);
}

StaticStream::StaticStream() : ManifestStream(EResDownloadDir::ResourcesStatic) {}

std::string StaticStream::Path(std::string_view streamName) const {
    return Concat(FolderOf(m_dir), streamName, Extension);
}

bool StaticStream::IsFileExists(const std::string& assetName) const {
    return true;
}

std::optional<CachedBundleStream::SplitName> StaticStream::Locate(EAssetKind kind, std::string_view name) const {
    // Kinds other than atlases get no location. An atlas "ui" is looked for as "ui" in the bundle
    // "ui".
    if (kind != EAssetKind::Atlas) return {};
    return SplitName{std::string(name), std::string(name)};
}

std::string_view StaticStream::ManifestEnding() const {
    // Used only for names inside the manifest; `Path` still puts `Extension` on the file's name.
    return "EXT";
}

} // namespace Zandrel
