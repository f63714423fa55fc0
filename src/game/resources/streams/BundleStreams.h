#pragma once

#include "game/resources/streams/CachedBundleStream.h"

namespace Zandrel {

/// A root of plain bundles, whose manifest tells which need which others.
class ManifestStream : public CachedBundleStream {
public:
    /// Logs what the bundle depends on.
    void CheckDependenecies(const std::string& assetName);
    void OnFileReplaced(const std::string& fileName) override;

protected:
    using CachedBundleStream::CachedBundleStream;

    std::string ManifestName() const;
    void LoadManifest();
    /// As bundle names.
    List<std::string> DependenciesOf(const std::string& streamName);
    void LoadDependentStreams(const std::string& streamName) override;
    /// What a bundle's name ends in inside the manifest.
    virtual std::string_view ManifestEnding() const;
    virtual void OnDependencyMissing(const std::string& streamName, const std::string& path) const;

    Shared<BundleManifest> mManifest;
};

/// A bundle for each folder, which is also what the lists key a resource by.
class FolderBundleStream : public ManifestStream {
public:
    std::string ToLocalFileName(EResDownloadDir dir, std::string_view url) const override;
    std::string GetFullPath(const std::string& localPath) const override;
    void OnFileReplaced(const std::string& fileName) override;

protected:
    using ManifestStream::ManifestStream;
};

class AssetBundleStream : public FolderBundleStream {
public:
    AssetBundleStream();

private:
    void OnDependencyMissing(const std::string& streamName, const std::string& path) const override;
};

/// Its bundles are never swept, and count as present as soon as they are listed.
class InternalStream : public FolderBundleStream {
public:
    InternalStream();

    Shared<FontAsset> GetTMPFont(const std::string& name) override;
    Shared<Bundle> GetStream(const std::string& streamName) override;
    bool IsFileExists(const std::string& assetName) const override;
    int UpdateCacheFile(float decTime) override;

private:
    bool CheckIsClear(std::string_view name) const override;

    List<std::string> listSaveFile = {"system-rt"};
};

/// Serves only atlases, each in a bundle of its own name.
class StaticStream : public ManifestStream {
public:
    StaticStream();

    std::string Path(std::string_view streamName) const override;
    /// True for every name.
    bool IsFileExists(const std::string& assetName) const override;

private:
    std::optional<SplitName> Locate(EAssetKind kind, std::string_view name) const override;
    std::string_view ManifestEnding() const override;
};

} // namespace Zandrel
