/*
 * Finds assets by kind and path, and decodes them through a table with one decoder per kind. Find
 * asks the game's resolver first and falls back to LoadBuiltIn, which looks through added assets,
 * assets still in use, added bytes and packed files, in that order. The cache of decoded assets
 * holds weak pointers, so it keeps nothing alive; Retain does that until ReleaseUnused finds no
 * other holder. All of this shares one store, which a reset empties, while decoders and the
 * content folder stay.
 */
#include "engine/assets/Assets.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/scene/Loop.h"

namespace Engine {
namespace {

// In the order of EAssetKind, which indexes it. The names are also the extensions of built-in
// files, so changing one here means renaming the packed files too.
constexpr std::array<std::string_view, AssetKindCount> KindNames = {
    "text", "picture", "atlas", "template", "sound", "video", "skeleton", "clip", "particles", "material", "font"};

Shared<Asset> DecodeText(std::string_view name, std::string_view bytes) {
    auto asset = MakeShared<TextAsset>();
    asset->text = bytes;
    return asset;
}

/// Filled while statics are initialised, so it must not wait for a constructor.
constinit std::array<Assets::Decoder, AssetKindCount> s_decoders{DecodeText};

/// The maps are keyed by `BuiltInFile`.
struct Store {
    Assets::Resolver resolver;
    Dict<std::string, std::weak_ptr<Asset>> decoded;
    Dict<std::string, std::string> addedBytes;
    Dict<std::string, Shared<Asset>> addedAssets;
    Dict<const Asset*, Shared<Asset>> retained;
};

Store& TheStore() {
    static Store* store = new Store; // Never destroyed: assets may own what the graphics driver has closed by then.
    return *store;
}

// The exchange puts an empty store in place before the old one is destroyed, so an asset's
// destructor that asks for the store finds a usable one.
[[maybe_unused]] const bool s_joined = Loop::Join(EPhase::Reset, [] { std::exchange(TheStore(), {}); });

std::string& Folder() {
    static std::string folder = Files::Join(Paths::Installation(), "content");
    return folder;
}

bool IsPacked(const std::string& file) {
    // A path that would lead out of the content folder counts as not packed.
    return Files::StaysInside(file) && Files::Exists(Files::Join(Folder(), file));
}

std::string ReadPacked(const std::string& file) {
    return Files::TryRead(Files::Join(Folder(), file)).value_or("");
}

} // namespace

std::string_view AssetKindName(EAssetKind kind) {
    return KindNames.at(static_cast<int>(kind));
}

std::optional<EAssetKind> ParseAssetKind(std::string_view name) {
    const auto found = std::ranges::find(KindNames, name);
    if (found == KindNames.end()) return {};
    return static_cast<EAssetKind>(found - KindNames.begin());
}

bool Assets::RegisterDecoder(EAssetKind kind, Decoder decoder) {
    s_decoders.at(static_cast<int>(kind)) = decoder;
    return true;
}

Shared<Asset> Assets::Decode(EAssetKind kind, std::string_view name, std::string_view bytes) {
    try {
        const Decoder decoder = s_decoders.at(static_cast<int>(kind));
        if (!decoder) throw Error("this program has no decoder for its kind");
        const Shared<Asset> asset = decoder(name, bytes);
        // Thrown so that a decoder that gives nothing ends in the same log entry as one that
        // throws.
        if (!asset) throw Error("it is damaged");
        if (asset->name.empty()) asset->name = name;
        return asset;
    } catch (const std::exception& error) {
        Log::Error("Cannot load the {} \"{}\": {}", AssetKindName(kind), name, error.what());
        return {};
    }
}

const std::string& Assets::ContentFolder() {
    return Folder();
}

void Assets::SetContentFolder(std::string folder) {
    Folder() = std::move(folder);
    // Otherwise paths would still give assets of the former folder. Whoever holds one of those
    // keeps it.
    TheStore().decoded.clear();
}

std::string Assets::BuiltInFile(EAssetKind kind, std::string_view path) {
    // A picture at "UI/Lamp" becomes "builtin/ui/lamp.picture". Lowering the case here is what
    // makes paths ignore it, so packed files need lower-case names.
    return Concat("builtin/", Strings::ToLower(path), ".", AssetKindName(kind));
}

Shared<Asset> Assets::LoadBuiltIn(EAssetKind kind, std::string_view path) {
    Store& store = TheStore();
    const std::string file = BuiltInFile(kind, path);
    if (const Shared<Asset>* added = store.addedAssets.Find(file)) return *added;
    if (std::shared_ptr<Asset> held = store.decoded.Get(file).lock()) return held;

    const std::string* addedBytes = store.addedBytes.Find(file);
    if (!addedBytes && !IsPacked(file)) return {};
    const Shared<Asset> asset = Decode(kind, Files::NameOf(path), addedBytes ? *addedBytes : ReadPacked(file));
    // Failures are not remembered: a damaged asset is decoded, and its error logged, each time it
    // is asked for.
    if (asset) store.decoded.Set(file, asset.Pointer());
    return asset;
}

bool Assets::HasBuiltIn(EAssetKind kind, std::string_view path) {
    const std::string file = BuiltInFile(kind, path);
    return TheStore().addedAssets.Contains(file) || TheStore().addedBytes.Contains(file) || IsPacked(file);
}

void Assets::SetResolver(Resolver resolver) {
    TheStore().resolver = std::move(resolver);
}

Shared<Asset> Assets::Find(EAssetKind kind, std::string_view path) {
    if (TheStore().resolver)
        if (Shared<Asset> asset = TheStore().resolver(kind, path)) return asset;
    return LoadBuiltIn(kind, path);
}

void Assets::Add(EAssetKind kind, std::string_view path, std::string bytes) {
    const std::string file = BuiltInFile(kind, path);
    // An asset added under this name would win over the new bytes, and so would one decoded
    // earlier, so both go.
    TheStore().addedAssets.Remove(file);
    TheStore().decoded.Remove(file);
    TheStore().addedBytes.Set(file, std::move(bytes));
}

void Assets::Add(EAssetKind kind, std::string_view path, Shared<Asset> asset) {
    if (asset->name.empty()) asset->name = Files::NameOf(path);
    TheStore().addedAssets.Set(BuiltInFile(kind, path), std::move(asset));
}

void Assets::Retain(Shared<Asset> asset) {
    // Keyed by address, so retaining an asset twice still adds one reference. A second one would
    // keep its count above 1 for good.
    if (asset) TheStore().retained.Set(asset.Get(), asset);
}

int Assets::ReleaseUnused() {
    Store& store = TheStore();
    // The -1 forces a first pass, and passes go on until one removes nothing. If a retained atlas
    // alone holds a retained picture, the picture's count falls to 1 once the atlas is gone,
    // perhaps too late for the same pass.
    const int before = store.retained.Count();
    // Freeing one asset may leave another, which only it held, unused.
    for (int count = -1; count != store.retained.Count();) {
        count = store.retained.Count();
        // A count of 1 is the store's own reference; the weak pointers in the cache do not add to
        // it.
        store.retained.RemoveIf(
            [](const Asset*, const Shared<Asset>& asset) { return asset.Pointer().use_count() == 1; });
    }
    store.decoded.RemoveIf([](const std::string&, const std::weak_ptr<Asset>& asset) { return asset.expired(); });
    return before - store.retained.Count();
}

} // namespace Engine
