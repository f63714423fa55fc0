#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Dict.h"

namespace Engine {

/// Named texts and numbers in one owner-only file. Changes are gathered and added to the file's end, so their cost
/// does not grow with what the store holds. For one thread at a time.
class KeyValueStore {
public:
    /// A damaged file is set aside and logged with its new path; what could still be read of it is kept.
    explicit KeyValueStore(std::string path);
    KeyValueStore(const KeyValueStore&) = delete;
    ~KeyValueStore();

    /// The app's store, in `Paths::Data`. The loop commits it every frame and flushes it at pause and quit.
    static KeyValueStore& Main();
    /// Null while nobody has asked for it.
    static KeyValueStore* MainIfOpen();
    /// The next `Main` reads the file afresh.
    static void CloseMain();

    bool Has(std::string_view key) const { return m_values.Contains(key); }
    List<std::string> Keys() const { return m_values.Keys(); }
    /// A key that is missing, or holds another type, gives the fallback.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Hands the changes so far to the write queue. They reach the file together or not at all.
    void Commit();
    /// Returns once everything is on the disk. A failure is logged and gives false; the changes are not given up.
    bool Flush();

    using Value = std::variant<std::string, int32_t, float>;

private:
    void Load();
    void SetAside(std::string_view reason);
    void Set(std::string_view key, Value value);
    bool NeedsRewrite() const;
    std::string TakeChanges();
    std::string TakeEverything();

    std::string m_path;
    Dict<std::string, Value> m_values;
    Dict<std::string, bool> m_changed;
    /// The size of the file when it was last written whole, and now; 0 when nothing can be added to it.
    std::size_t m_compactSize = 0;
    std::size_t m_fileSize = 0;
    bool m_mustRewrite = false;
    bool m_unsynced = false;
    /// Set when the file could be neither read nor set aside: it is then never written over.
    bool m_readOnly = false;
    std::chrono::steady_clock::time_point m_nextRetry;
};

} // namespace Engine
