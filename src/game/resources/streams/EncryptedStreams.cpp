/*
 * Loads bundles from files that are decrypted as a whole, and lets a loaded bundle read parts of
 * its file again later. ReadBundle sets up both: it decrypts the file for Bundle::FromMemory, then
 * gives the bundle a reader built on DecryptPart with the same path, key and vector. The classes
 * differ in how Locate maps a name to a bundle and how Path names the file, while the caching
 * comes from CachedBundleStream.
 */
#include "game/resources/streams/EncryptedStreams.h"

#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/util/UtilAesEncrypt.h"

namespace Zandrel {
namespace {

/// `size` bytes from `offset` of what a file encrypted as a whole holds, read and decrypted without the rest: each
/// block of the cipher's chain needs only the one before it.
std::optional<std::string> DecryptPart(const std::string& path, std::size_t offset, std::size_t size,
                                       const std::string& key, const std::string& iv) {
    constexpr std::size_t Block = Crypto::AesBlockSize;
    if (size == 0) return std::string();
    // The range is widened to whole blocks, and one more block is read before it to serve as the
    // vector. With 16-byte blocks, offset 20 and size 10 give first 16, end 32 and from 0: the
    // first 16 bytes read are the vector, the other 16 are decrypted, and 10 bytes are taken from
    // position 4.
    const std::size_t first = offset / Block * Block;
    const std::size_t end = (offset + size + Block - 1) / Block * Block;
    const std::size_t from = first == 0 ? 0 : first - Block;
    const std::optional<std::string> cipher = Files::TryReadPart(path, int64_t(from), end - from);
    if (!cipher) return {};
    std::string_view blocks = *cipher;
    // The file's first block has none before it, so it needs the vector that the whole file was
    // encrypted with.
    const std::string_view vector = first == 0 ? std::string_view(iv) : blocks.substr(0, Block);
    if (first > 0) blocks.remove_prefix(Block);
    try {
        return Crypto::AesCbcDecryptBlocks(blocks, key, vector).substr(offset - first, size);
    } catch (const DataError&) {
        return {};
    }
}

} // namespace

std::optional<CachedBundleStream::SplitName> EncryptedStream::SplitByFile(std::string_view fullAssetPath) {
    std::optional<SplitName> split = SplitPath(fullAssetPath);
    if (split) split->bundle += "-" + split->asset;
    return split;
}

Shared<Bundle> EncryptedStream::ReadBundle(const std::string& path) const {
    // The reader set below copies these, as it is called after this method has returned.
    const std::string key = DataGameParam::WARDROBE_AES_KEY(), iv = DataGameParam::WARDROBE_AES_IV();
    std::optional<std::string> bytes = Files::TryRead(path);
    if (bytes) bytes = UtilAesEncrypt::AdsDecryptToBytes(*bytes, key, iv);
    Shared<Bundle> bundle = bytes ? Bundle::FromMemory(Files::NameOf(path), std::move(*bytes)) : nullptr;
    // Its large pictures read their own bytes again from the file when they leave the device.
    if (bundle)
        bundle->SetReader(
            [path, key, iv](std::size_t offset, std::size_t size) { return DecryptPart(path, offset, size, key, iv); });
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
    // The extension is added whatever the name holds: "ui-b.png" becomes "ui-b.png.assetbundle",
    // where the base method would take it for a finished file name.
    return Concat(FolderOf(m_dir), streamName, Extension);
}

std::optional<CachedBundleStream::SplitName> PictureStream::Locate(EAssetKind kind, std::string_view name) const {
    // Atlases are answered before m_split is asked, because both splitters give nothing for a name
    // without a folder.
    if (kind == EAssetKind::Atlas) return SplitName{std::string(name), std::string(name)};
    return kind == EAssetKind::Text || kind == EAssetKind::Picture ? m_split(name) : std::nullopt;
}

// "ui/banner/b" lies in the bundle "ui-banner" here, but in "ui-banner-b" for DiskABStream.
WardrobeStream::WardrobeStream() : PictureStream(EResDownloadDir::ResourcesWardrobe, SplitPath) {}

DiskABStream::DiskABStream() : PictureStream(EResDownloadDir::ResourcesDiskAB, SplitByFile) {}

} // namespace Zandrel
