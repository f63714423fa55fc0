#pragma once

#include "game/resources/streams/CachedBundleStream.h"

namespace Zandrel {

/// A root whose bundles are encrypted as a whole, and depend on nothing.
class EncryptedStream : public CachedBundleStream {
protected:
    using CachedBundleStream::CachedBundleStream;

    /// One bundle for each file: "ui/banner/b" is the asset "b" of "ui-banner-b".
    static std::optional<SplitName> SplitByFile(std::string_view fullAssetPath);
    Shared<Bundle> ReadBundle(const std::string& path) const override;
};

class LobbyStream : public EncryptedStream {
public:
    LobbyStream();

    std::string GetFullPath(const std::string& localPath) const override;

private:
    std::optional<SplitName> Locate(EAssetKind kind, std::string_view name) const override;
};

/// Serves texts and pictures, and atlases that lie in a bundle of their own name.
class PictureStream : public EncryptedStream {
public:
    std::string Path(std::string_view streamName) const override;

protected:
    using Splitter = std::optional<SplitName> (*)(std::string_view);

    PictureStream(EResDownloadDir dir, Splitter split) : EncryptedStream(dir), m_split(split) {}

private:
    std::optional<SplitName> Locate(EAssetKind kind, std::string_view name) const override;

    Splitter m_split;
};

class WardrobeStream : public PictureStream {
public:
    WardrobeStream();
};

class DiskABStream : public PictureStream {
public:
    DiskABStream();
};

} // namespace Zandrel
