#include "game/resources/streams/EncryptedStreams.h"

#include "engine/io/Files.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/util/UtilAesEncrypt.h"

namespace Zandrel {

std::optional<CachedBundleStream::SplitName> EncryptedStream::SplitByFile(std::string_view fullAssetPath) {
    std::optional<SplitName> split = SplitPath(fullAssetPath);
    if (split) split->bundle += "-" + split->asset;
    return split;
}

Shared<Bundle> EncryptedStream::ReadBundle(const std::string& path) const {
    const auto read = [path, key = DataGameParam::WARDROBE_AES_KEY(), iv = DataGameParam::WARDROBE_AES_IV()] {
        std::optional<std::string> bytes = Files::TryRead(path);
        if (bytes) bytes = UtilAesEncrypt::AdsDecryptToBytes(*bytes, key, iv);
        return bytes;
    };
    std::optional<std::string> bytes = read();
    Shared<Bundle> bundle = bytes ? Bundle::FromMemory(Files::NameOf(path), std::move(*bytes)) : nullptr;
    // Its large pictures read their bytes again from the file when they come back to the device.
    if (bundle) bundle->SetReader(read);
    return bundle;
}

LobbyStream::LobbyStream() : EncryptedStream(EResDownloadDir::ResourcesLobby) {}

std::string LobbyStream::GetFullPath(const std::string& localPath) const {
    return Path(localPath);
}

std::optional<CachedBundleStream::SplitName> LobbyStream::Locate(EAssetKind kind, std::string_view name) const {
    return SplitByFile(name);
}

std::string PictureStream::Path(std::string_view streamName) const {
    return Concat(FolderOf(m_dir), streamName, Extension);
}

std::optional<CachedBundleStream::SplitName> PictureStream::Locate(EAssetKind kind, std::string_view name) const {
    if (kind == EAssetKind::Atlas) return SplitName{std::string(name), std::string(name)};
    return kind == EAssetKind::Text || kind == EAssetKind::Picture ? m_split(name) : std::nullopt;
}

WardrobeStream::WardrobeStream() : PictureStream(EResDownloadDir::ResourcesWardrobe, SplitPath) {}

DiskABStream::DiskABStream() : PictureStream(EResDownloadDir::ResourcesDiskAB, SplitByFile) {}

} // namespace Zandrel
