#include "engine/assets/Bundle.h"

#include <mutex>
#include <unordered_map>

#include "engine/io/Files.h"

namespace Engine {
namespace {

constexpr std::string_view Magic = "ZVB1";
constexpr std::string_view ManifestName = "manifest";
constexpr int NumberSize = 4;

void WriteNumber(std::string& out, std::size_t number) {
    for (int i = 0; i < NumberSize; ++i) out += static_cast<char>(number >> (8 * i));
}

std::string_view Take(std::string_view& rest, std::size_t count) {
    if (count > rest.size()) throw Error("it is cut short");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

uint32_t TakeNumber(std::string_view& rest) {
    const std::string_view bytes = Take(rest, NumberSize);
    uint32_t number = 0;
    for (int i = 0; i < NumberSize; ++i) number |= uint32_t(static_cast<uint8_t>(bytes[i])) << (8 * i);
    return number;
}

Bundle::Item TakeItem(std::string_view& rest) {
    const uint32_t kind = TakeNumber(rest);
    const uint32_t nameSize = TakeNumber(rest);
    const uint32_t size = TakeNumber(rest);
    if (kind >= AssetKindCount) throw Error("it holds an unknown kind of asset");
    std::string name(Take(rest, nameSize));
    return {static_cast<EAssetKind>(kind), std::move(name), Take(rest, size)};
}

std::string SlotKey(EAssetKind kind, std::string_view name) {
    return Concat(kind, ":", Strings::ToLower(name));
}

/// The pictures that bundles have decoded, for as long as anyone holds them. A bundle read again after it was unloaded,
/// as every change of scene does, gives the asset that is still in use instead of a second copy: a picture that a
/// screen shows across the change is then in memory once, and on the device once. An asset is known by its kind, name
/// and bytes, so that a file replaced by a newer download is decoded anew. Bundles may be read on any thread.
class LiveAssets {
public:
    Shared<Asset> Find(const std::string& key) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_assets.find(key);
        return found == m_assets.end() ? nullptr : Shared<Asset>(found->second.lock());
    }
    void Add(const std::string& key, const Shared<Asset>& asset) {
        const std::lock_guard lock(m_mutex);
        m_assets[key] = asset.Pointer();
        if (m_assets.size() < m_pruneAt) return;
        std::erase_if(m_assets, [](const auto& entry) { return entry.second.expired(); });
        m_pruneAt = std::max(FirstPrune, 2 * m_assets.size());
    }

private:
    static constexpr std::size_t FirstPrune = 256;

    std::mutex m_mutex;
    std::unordered_map<std::string, std::weak_ptr<Asset>> m_assets;
    std::size_t m_pruneAt = FirstPrune;
};

/// Never destroyed: assets may be dropped while the program ends.
LiveAssets& Live() {
    static auto* live = new LiveAssets;
    return *live;
}

/// Only pictures and atlases, which take the memory and which nobody changes: a template, a material or a clip that
/// a screen changes comes as it was stored to the next scene.
bool IsShared(EAssetKind kind) {
    return kind == EAssetKind::Picture || kind == EAssetKind::Atlas;
}

std::string LiveKey(EAssetKind kind, const Bundle::Item& item) {
    return Concat(SlotKey(kind, item.name), ":", item.bytes.size(), ":", std::hash<std::string_view>{}(item.bytes));
}

} // namespace

std::string Bundle::Encode(const List<Item>& items) {
    std::string out(Magic);
    WriteNumber(out, items.size());
    for (const Item& item : items) {
        WriteNumber(out, static_cast<std::size_t>(item.kind));
        WriteNumber(out, item.name.size());
        WriteNumber(out, item.bytes.size());
        out.append(item.name).append(item.bytes);
    }
    return out;
}

Shared<Bundle> Bundle::FromMemory(std::string name, std::string bytes) {
    try {
        return MakeShared<Bundle>(name, std::move(bytes));
    } catch (const Error& error) {
        Log::Error("Cannot load the bundle \"{}\": {}", name, error.what());
        return {};
    }
}

Shared<Bundle> Bundle::FromFile(const std::string& path) {
    std::optional<std::string> bytes = Files::TryRead(path);
    Shared<Bundle> bundle = bytes ? FromMemory(path.substr(path.rfind('/') + 1), std::move(*bytes)) : nullptr;
    if (bundle)
        bundle->SetReader(
            [path](std::size_t offset, std::size_t size) { return Files::TryReadPart(path, int64_t(offset), size); });
    return bundle;
}

Bundle::Bundle(std::string name, std::string bytes) : m_name(std::move(name)), m_bytes(std::move(bytes)) {
    std::string_view rest = m_bytes;
    if (Take(rest, Magic.size()) != Magic) throw Error("it is not a bundle");
    for (uint32_t left = TakeNumber(rest); left > 0; --left) {
        Item item = TakeItem(rest);
        m_slots.Set(SlotKey(item.kind, item.name), {m_items.Count()});
        m_items.push_back(std::move(item));
    }
    if (!rest.empty()) throw Error("there are bytes after its last asset");
}

bool Bundle::Contains(EAssetKind kind, std::string_view name) const {
    return m_slots.Contains(SlotKey(kind, name));
}

Shared<Asset> Bundle::Load(EAssetKind kind, std::string_view name) {
    Slot* slot = m_slots.Find(SlotKey(kind, name));
    if (!slot) return {};
    if (slot->decoded) return slot->decoded;
    slot->decoded = Decode(m_items[slot->item]);
    if (slot->decoded && ++m_decodedCount == m_items.Count()) DropBytes();
    return slot->decoded;
}

Shared<Asset> Bundle::Decode(const Item& item) {
    if (!IsShared(item.kind)) return Assets::Decode(item.kind, item.name, item.bytes);
    const std::string key = LiveKey(item.kind, item);
    if (Shared<Asset> live = Live().Find(key)) return live;
    Shared<Asset> decoded = Assets::Decode(item.kind, item.name, item.bytes);
    if (!decoded) return decoded;
    // An asset reads only its own bytes again, from where they lie in the file.
    if (m_reader)
        decoded->KeepSource([reader = m_reader, from = std::size_t(item.bytes.data() - m_bytes.data())](
                                std::size_t offset, std::size_t size) { return reader(from + offset, size); });
    Live().Add(key, decoded);
    return decoded;
}

void Bundle::DropBytes() {
    for (Item& item : m_items) item.bytes = {};
    std::string().swap(m_bytes);
}

void Bundle::Unload(bool withAssets) {
    if (!withAssets)
        for (const auto& [key, slot] : m_slots) Assets::Retain(slot.decoded);
    m_slots.clear();
    m_items.clear();
    m_decodedCount = 0;
    std::string().swap(m_bytes);
}

Shared<BundleManifest> BundleManifest::From(Bundle& bundle) {
    const Shared<TextAsset> text = bundle.Load<TextAsset>(ManifestName);
    if (!text) return {};
    auto manifest = MakeShared<BundleManifest>();
    for (const std::string& line : Strings::SplitNonEmpty(text->text, '\n')) {
        const List<std::string> cells = Strings::Split(line, '\t');
        manifest->SetAllDependencies(cells.front(), {cells.begin() + 1, cells.end()});
    }
    return manifest;
}

std::string BundleManifest::Encode() const {
    std::string text;
    for (const auto& [bundle, dependencies] : m_dependencies) {
        text += bundle;
        for (const std::string& dependency : dependencies) text += "\t" + dependency;
        text += "\n";
    }
    return Bundle::Encode({{EAssetKind::Text, std::string(ManifestName), text}});
}

void BundleManifest::SetAllDependencies(std::string_view bundle, List<std::string> dependencies) {
    m_dependencies.Set(bundle, std::move(dependencies));
}

List<std::string> BundleManifest::GetAllDependencies(std::string_view bundle) const {
    return m_dependencies.Get(bundle);
}

} // namespace Engine
