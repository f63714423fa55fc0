#pragma once

#include "game/resources/streams/BaseStream.h"
#include "game/resources/streams/FileCacheDictionary.h"

namespace Zandrel {

/// What the streams of bundles share: a name is split into a bundle and an asset, and loaded bundles are kept in a
/// timed cache under their lower-case names.
class CachedBundleStream : public BaseStream {
public:
    struct SplitName {
        std::string bundle;
        std::string asset;
    };

    /// One bundle for each folder: "System/Atlas/x" is the asset "x" of "System-Atlas". Nothing without a folder.
    static std::optional<SplitName> SplitPath(std::string_view fullAssetPath);
    /// The bundle's file name; a name with an extension other than ".lua" is one already.
    static std::string ToAssetBundleName(std::string_view streamName);
    static std::string ToFullBundleNameToLocalBundleName(std::string_view streamName);

    virtual std::string Path(std::string_view streamName) const;
    bool IsStreamExist(std::string_view name) const;
    Shared<Bundle> LoadStream(std::string_view streamName);
    /// Forgets the bundle without unloading it.
    void RemoveStream(std::string_view name);

    Shared<Asset> GetAsset(EAssetKind kind, const std::string& name) override;
    Shared<Bundle> FindStream(const std::string& name) override;
    bool IsFileExists(const std::string& assetName) const override;
    int UpdateCacheFile(float decTime) override;
    void UnloadAll(bool isUnloadAssets) override;

protected:
    static constexpr std::string_view Extension = ".assetbundle";

    explicit CachedBundleStream(EResDownloadDir dir) : m_dir(dir) {}

    /// Where an asset of this kind and name would be; nothing for a kind that the stream does not serve.
    virtual std::optional<SplitName> Locate(EAssetKind kind, std::string_view name) const;
    virtual Shared<Bundle> ReadBundle(const std::string& path) const;
    virtual void LoadDependentStreams(const std::string& streamName);
    /// Whether the sweep may drop this bundle.
    virtual bool CheckIsClear(std::string_view name) const;
    Shared<Bundle> LoadAndCache(const std::string& name);

    const EResDownloadDir m_dir;
    FileCacheDictionary<Bundle> dicBundles;
};

} // namespace Zandrel
