#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Shared.h"

namespace Engine {

/// Bundles store these numbers: add new kinds at the end.
enum class EAssetKind { Text, Picture, Atlas, Template, Sound, Video, Skeleton, Clip, Particles, Material, Font };
constexpr int AssetKindCount = static_cast<int>(EAssetKind::Font) + 1;

/// In lower case: "text", "picture"...
std::string_view AssetKindName(EAssetKind kind);
std::optional<EAssetKind> ParseAssetKind(std::string_view name);

/// Something loaded by name and shared by its users. Each class of asset has a `static constexpr EAssetKind Kind`.
class Asset {
public:
    virtual ~Asset() = default;

    /// The last part of its path, without an extension. Set after decoding, unless the decoder chose one.
    std::string name;

    /// Reads `size` bytes from `offset` of the bytes that an asset was decoded from again, as they lie in the file
    /// that holds them now; nothing when they cannot be read. Whoever asks checks that they are still the same. It
    /// may be called on any thread, and long after the reader of the file is gone.
    using ByteSource = std::function<std::optional<std::string>(std::size_t offset, std::size_t size)>;
    /// Tells where its bytes may be read again, so that an asset that would keep them to decode itself anew later,
    /// as a large picture does, may let them go meanwhile. Most assets need no such thing.
    virtual void KeepSource(ByteSource source) {}
};

class TextAsset : public Asset {
public:
    static constexpr EAssetKind Kind = EAssetKind::Text;

    /// The bytes as they were stored, which need not be text.
    std::string text;
};

/// Assets by kind and path, on the main thread. Paths have no extension and ignore case. Whatever is missing or
/// damaged comes back empty.
namespace Assets {

/// Makes an asset of its bytes, which do not outlive the call. For damaged ones it throws or gives nothing.
using Decoder = Shared<Asset> (*)(std::string_view name, std::string_view bytes);
/// Gives true, so that a static can be initialised with it.
bool RegisterDecoder(EAssetKind kind, Decoder decoder);
/// Logs an error with the name when the bytes are damaged. Nothing is cached.
Shared<Asset> Decode(EAssetKind kind, std::string_view name, std::string_view bytes);

/// What the packer made for this program: the folder "content" beside the program's own folder.
const std::string& ContentFolder();
void SetContentFolder(std::string folder);
/// Where a built-in asset lies below the content folder.
std::string BuiltInFile(EAssetKind kind, std::string_view path);

/// An asset that ships inside the program. It is decoded once for as long as anyone holds it.
Shared<Asset> LoadBuiltIn(EAssetKind kind, std::string_view path);
bool HasBuiltIn(EAssetKind kind, std::string_view path);

/// How the game finds the assets that it installs and downloads. Forgotten at `EPhase::Reset`.
using Resolver = std::function<Shared<Asset>(EAssetKind kind, std::string_view path)>;
void SetResolver(Resolver resolver);
/// Asks the resolver, then looks among the built-in assets.
Shared<Asset> Find(EAssetKind kind, std::string_view path);

/// For tests: a built-in asset from memory, which hides a packed one until `EPhase::Reset`.
void Add(EAssetKind kind, std::string_view path, std::string bytes);
void Add(EAssetKind kind, std::string_view path, Shared<Asset> asset);

/// Keeps an asset decoded while nobody else holds it, until the next `ReleaseUnused`.
void Retain(Shared<Asset> asset);
/// Frees the retained assets that nobody else holds, and tells how many there were.
int ReleaseUnused();

template <class T>
Shared<T> Decode(std::string_view name, std::string_view bytes) {
    return Decode(T::Kind, name, bytes).template As<T>();
}
template <class T>
Shared<T> LoadBuiltIn(std::string_view path) {
    return LoadBuiltIn(T::Kind, path).template As<T>();
}
template <class T>
Shared<T> Find(std::string_view path) {
    return Find(T::Kind, path).template As<T>();
}
template <class T>
void Add(std::string_view path, Shared<T> asset) {
    Add(T::Kind, path, Shared<Asset>(std::move(asset)));
}

} // namespace Assets
} // namespace Engine
