#include "engine/io/KeyValueStore.h"

#include <zlib.h>

#include <bit>
#include <memory>

#include "engine/core/Log.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

// The file is a row of blocks. The first holds everything, and each later one the changes of one commit.
//   block:   length, checksum of the length, checksum of the entries, entries
//   entry:   kind, key, then a text, a number or, for a deleted key, nothing
// Numbers are four bytes, little-endian; a text is its length and its bytes.

namespace Engine {
namespace {

using Value = KeyValueStore::Value;
using Values = Dict<std::string, Value>;

enum class EKind : uint32_t { Text, Int, Float, Deleted };

constexpr std::size_t NumberSize = 4;
constexpr std::size_t BlockHeadSize = 3 * NumberSize;
/// The file is written afresh once it has doubled and grown by this much.
constexpr std::size_t GrowthAllowance = 1 << 20;
constexpr std::chrono::seconds RetryPause{5};
constexpr WriteOptions Synced{.ownerOnly = true};
constexpr WriteOptions Unsynced{.ownerOnly = true, .sync = false};

uint32_t Checksum(std::string_view bytes) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

void PutNumber(std::string& out, uint32_t number) {
    for (std::size_t i = 0; i < NumberSize; ++i) out += static_cast<char>(number >> (8 * i));
}

void PutText(std::string& out, std::string_view text) {
    PutNumber(out, text.size());
    out += text;
}

void PutEntry(std::string& out, std::string_view key, const Value* value) {
    const EKind kind = value ? static_cast<EKind>(value->index()) : EKind::Deleted;
    PutNumber(out, static_cast<uint32_t>(kind));
    PutText(out, key);
    if (kind == EKind::Text) PutText(out, std::get<std::string>(*value));
    if (kind == EKind::Int) PutNumber(out, std::get<int32_t>(*value));
    if (kind == EKind::Float) PutNumber(out, std::bit_cast<uint32_t>(std::get<float>(*value)));
}

std::string BlockOf(std::string_view entries) {
    std::string block;
    PutNumber(block, entries.size());
    PutNumber(block, Checksum(block));
    PutNumber(block, Checksum(entries));
    block += entries;
    return block;
}

struct Reader {
    std::string_view rest;

    std::string_view Bytes(std::size_t count) {
        if (count > rest.size()) throw DataError("an entry is cut short");
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }
    uint32_t Number() {
        const std::string_view bytes = Bytes(NumberSize);
        uint32_t number = 0;
        for (std::size_t i = 0; i < NumberSize; ++i) number |= uint32_t(uint8_t(bytes[i])) << (8 * i);
        return number;
    }
    std::string_view Text() { return Bytes(Number()); }
};

void ApplyEntries(Reader entries, Values& values) {
    while (!entries.rest.empty()) {
        const auto kind = static_cast<EKind>(entries.Number());
        const std::string_view key = entries.Text();
        switch (kind) {
            case EKind::Text: values.Set(key, std::string(entries.Text())); break;
            case EKind::Int: values.Set(key, static_cast<int32_t>(entries.Number())); break;
            case EKind::Float: values.Set(key, std::bit_cast<float>(entries.Number())); break;
            case EKind::Deleted: values.Remove(key); break;
            default: throw DataError("an entry is of no known kind");
        }
    }
}

/// False when the file ends inside the block.
bool ApplyBlock(Reader& file, Values& values) {
    if (file.rest.size() < BlockHeadSize) return false;
    const uint32_t lengthChecksum = Checksum(file.rest.substr(0, NumberSize));
    const uint32_t length = file.Number();
    if (file.Number() != lengthChecksum) throw DataError("a block has a wrong length");
    const uint32_t checksum = file.Number();
    if (length > file.rest.size()) return false;
    const std::string_view entries = file.Bytes(length);
    if (Checksum(entries) != checksum) throw DataError("a block has a wrong checksum");
    ApplyEntries({entries}, values);
    return true;
}

template <class T, class Fallback>
T ValueOr(const Value* value, Fallback fallback) {
    const T* typed = std::get_if<T>(value);
    return typed ? *typed : T(fallback);
}

std::unique_ptr<KeyValueStore>& MainSlot() {
    static auto* slot = new std::unique_ptr<KeyValueStore>;
    return *slot;
}

} // namespace

KeyValueStore::KeyValueStore(std::string path) : m_path(std::move(path)) {
    if (!Files::Exists(m_path)) return;
    try {
        Load();
    } catch (const Error& error) {
        SetAside(error.what());
    }
}

KeyValueStore::~KeyValueStore() {
    Flush();
}

KeyValueStore& KeyValueStore::Main() {
    if (!MainSlot()) MainSlot() = std::make_unique<KeyValueStore>(Files::Join(Paths::Data(), "preferences.store"));
    return *MainSlot();
}

KeyValueStore* KeyValueStore::MainIfOpen() {
    return MainSlot().get();
}

void KeyValueStore::CloseMain() {
    MainSlot().reset();
}

void KeyValueStore::Load() {
    const std::string bytes = Files::Read(m_path);
    Reader file{bytes};
    // The first block was written in one step, so only a later one can have been cut short by a crash.
    if (!ApplyBlock(file, m_values)) throw DataError("it is cut short");
    m_compactSize = bytes.size() - file.rest.size();
    m_fileSize = bytes.size();
    while (m_fileSize > 0 && !file.rest.empty())
        if (!ApplyBlock(file, m_values)) m_fileSize = 0;
}

void KeyValueStore::SetAside(std::string_view reason) {
    std::string aside;
    for (int number = 1; aside.empty() || Files::Exists(aside); ++number)
        aside = Format("{}.damaged-{}", m_path, number);
    try {
        Files::Move(m_path, aside);
        Log::Error("The store {} is damaged ({}); it was set aside as {}", m_path, reason, aside);
        m_mustRewrite = true;
    } catch (const FileError& error) {
        Log::Error("The store {} is damaged ({}) and stays untouched. {}", m_path, reason, error.what());
        m_readOnly = true;
    }
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    return ValueOr<std::string>(m_values.Find(key), fallback);
}

int32_t KeyValueStore::GetInt(std::string_view key, int32_t fallback) const {
    return ValueOr<int32_t>(m_values.Find(key), fallback);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    return ValueOr<float>(m_values.Find(key), fallback);
}

void KeyValueStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void KeyValueStore::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void KeyValueStore::Set(std::string_view key, Value value) {
    const Value* old = m_values.Find(key);
    if (old && *old == value) return;
    m_values.Set(key, std::move(value));
    m_changed.Set(key, true);
}

void KeyValueStore::Delete(std::string_view key) {
    if (Has(key)) m_changed.Set(key, true);
    m_values.Remove(key);
}

void KeyValueStore::DeleteAll() {
    m_values.clear();
    m_mustRewrite = true;
}

void KeyValueStore::Commit() {
    if (m_readOnly) return;
    if (Files::IsBehind(m_path)) {
        // A full disk is tried again now and then, not every frame.
        const auto now = std::chrono::steady_clock::now();
        if (now < m_nextRetry) return;
        m_nextRetry = now + RetryPause;
        m_mustRewrite = true;
    }
    if (NeedsRewrite())
        Files::WriteLater(m_path, TakeEverything(), Synced);
    else if (!m_changed.empty())
        Files::AppendLater(m_path, TakeChanges(), Unsynced);
    else
        return;
    m_unsynced = true;
}

bool KeyValueStore::Flush() {
    if (m_readOnly) return false;
    Files::Flush(m_path);
    try {
        const bool hasNews = m_unsynced || !m_changed.empty();
        if (NeedsRewrite() || Files::IsBehind(m_path) || (hasNews && !Files::Exists(m_path)))
            Files::Write(m_path, TakeEverything(), Synced);
        else if (hasNews)
            Files::Append(m_path, TakeChanges(), Synced);
        m_unsynced = false;
        return true;
    } catch (const FileError& error) {
        Log::Error(error.what());
        m_mustRewrite = true;
        return false;
    }
}

bool KeyValueStore::NeedsRewrite() const {
    const bool canAppend = m_fileSize > 0 && m_fileSize < 2 * m_compactSize + GrowthAllowance;
    return m_mustRewrite || (!canAppend && !m_changed.empty());
}

std::string KeyValueStore::TakeChanges() {
    std::string entries;
    for (const auto& [key, changed] : m_changed) PutEntry(entries, key, m_values.Find(key));
    m_changed.clear();
    m_fileSize += BlockHeadSize + entries.size();
    return BlockOf(entries);
}

std::string KeyValueStore::TakeEverything() {
    std::string entries;
    for (const auto& [key, value] : m_values) PutEntry(entries, key, &value);
    m_changed.clear();
    m_mustRewrite = false;
    m_fileSize = m_compactSize = BlockHeadSize + entries.size();
    return BlockOf(entries);
}

} // namespace Engine
