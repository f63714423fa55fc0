#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Dict.h"

namespace Engine {

/// A file of named, typed assets, each decoded on first use. Assets are shared, so they outlive their bundle.
///
/// The file is "ZVB1", the number of assets, and for each its kind, the lengths of its name and its bytes, then the
/// name and the bytes. Numbers take four bytes, lowest first.
class Bundle {
public:
    struct Item {
        EAssetKind kind;
        std::string name;
        std::string_view bytes;
    };

    /// The bytes of a bundle that holds these items.
    static std::string Encode(const List<Item>& items);
    /// Both give nothing for a damaged bundle, and log an error. A file that is not there gives nothing, quietly.
    static Shared<Bundle> FromMemory(std::string name, std::string bytes);
    static Shared<Bundle> FromFile(const std::string& path);

    /// Throws for damaged bytes.
    Bundle(std::string name, std::string bytes);

    /// Reads `size` of the bundle's bytes from `offset` again, as they lie in its file now; nothing when they cannot
    /// be read. It may be called on any thread, after the bundle is gone.
    using Reader = std::function<std::optional<std::string>(std::size_t offset, std::size_t size)>;
    /// Tells the pictures and atlases decoded from now on where to read their bytes again, so that they need not keep
    /// them: `FromFile` sets one that reads the file. Each reads only its own part.
    void SetReader(Reader reader) { m_reader = std::move(reader); }
    Bundle(const Bundle&) = delete;

    const std::string& Name() const { return m_name; }
    /// The bytes are valid until the bundle is unloaded, or until every item has been loaded: a bundle whose assets
    /// are all decoded keeps them, and lets its bytes go.
    const List<Item>& Items() const { return m_items; }
    /// Names ignore case.
    bool Contains(EAssetKind kind, std::string_view name) const;
    Shared<Asset> Load(EAssetKind kind, std::string_view name);
    template <class T>
    Shared<T> Load(std::string_view name) {
        return Load(T::Kind, name).template As<T>();
    }

    /// Leaves the bundle empty. Without `withAssets`, what it decoded stays until `Assets::ReleaseUnused`; with it,
    /// only for as long as someone holds it.
    void Unload(bool withAssets);

private:
    struct Slot {
        int item = 0;
        Shared<Asset> decoded;
    };

    Shared<Asset> Decode(const Item& item);
    void DropBytes();

    std::string m_name;
    std::string m_bytes;
    Reader m_reader;
    List<Item> m_items;
    Dict<std::string, Slot> m_slots;
    int m_decodedCount = 0;
};

/// Which bundles of a folder need which others. It travels as the one asset of a bundle of its own.
class BundleManifest {
public:
    /// Nothing when the bundle is not a manifest.
    static Shared<BundleManifest> From(Bundle& bundle);
    /// The bytes of the manifest's bundle.
    std::string Encode() const;

    /// The list is stored as given, so it must hold the dependencies of the dependencies too.
    void SetAllDependencies(std::string_view bundle, List<std::string> dependencies);
    List<std::string> GetAllDependencies(std::string_view bundle) const;

private:
    Dict<std::string, List<std::string>> m_dependencies;
};

} // namespace Engine
