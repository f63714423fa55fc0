#pragma once

#include "engine/assets/Bundle.h"
#include "game/resources/FileSystemMgr.h"

namespace Zandrel {

template <class T>
struct DataFileCache {
    Shared<T> mValue;
    /// The seconds it has left.
    float mCacheTime = 0;
    /// Whether the sweep may drop it.
    bool isClear = true;
};

/// Loaded items by name. Adding or finding one renews its life to `FileSystemMgr::FILE_CACHE_TIME`.
template <class T>
class FileCacheDictionary {
public:
    void Add(std::string_view key, Shared<T> value, bool isClear = true) {
        mTableData.Set(key, {std::move(value), FileSystemMgr::FILE_CACHE_TIME, isClear});
    }
    Shared<T> TryGetValue(std::string_view key) {
        DataFileCache<T>* entry = mTableData.Find(key);
        if (!entry) return {};
        entry->mCacheTime = FileSystemMgr::FILE_CACHE_TIME;
        return entry->mValue;
    }
    /// Renews nothing.
    bool ContainsKey(std::string_view key) const { return mTableData.Contains(key); }
    void Remove(std::string_view key) { mTableData.Remove(key); }
    void Clear() { mTableData.clear(); }
    const Dict<std::string, DataFileCache<T>>& values() const { return mTableData; }

    /// Takes this much off every life, drops what has run out, and tells how many. A dropped bundle is unloaded.
    int UpdateCacheFile(float decTime) {
        const int before = mTableData.Count();
        mTableData.RemoveIf([decTime](const std::string& key, DataFileCache<T>& entry) {
            entry.mCacheTime -= decTime;
            if (entry.mCacheTime > 0 || !entry.isClear) return false;
            if constexpr (std::is_same_v<T, Bundle>) entry.mValue->Unload(false);
            Log::Info("测试 清理缓存 name = " + key);
            return true;
        });
        return before - mTableData.Count();
    }

private:
    Dict<std::string, DataFileCache<T>> mTableData;
};

} // namespace Zandrel
