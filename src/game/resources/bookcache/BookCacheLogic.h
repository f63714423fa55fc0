#pragma once

#include "game/resources/lists/FileList.h"

namespace Zandrel {

/// What one book's downloads take on the device, covers aside.
struct DataBookCache {
    /// In MiB with two decimals, and at least "0.01".
    static std::string MegabytesText(int64_t bytes);

    /// The book's folder in the file lists.
    std::string m_sGlobalName;
    std::string m_sBookName;
    int64_t m_lSize = 0;
    /// Of its newest file.
    int m_iLastWriteTime = 0;
    bool m_bIsSelect = false;
};

/// Tells which books have files on the device, for the clear-cache window (`UILobbyClearCacheWindow`).
class BookCacheLogic : public Object {
public:
    /// Made afresh, without the books that take less than 0.01 MiB.
    List<Shared<DataBookCache>> GetAllCacheList() const;

private:
    using Books = Dict<std::string, Shared<DataBookCache>>;

    /// The books of the asset root, and then those of the disk root, which add to the same books.
    void GetResourcesAssetCacheList(Books& books) const;
    void GetResourcesDiskCacheList(Books& books) const;
    void GetBookCacheList(const FileList::Folders& folders, Books& books) const;

    /// The folders below "books" that are no book.
    const List<std::string> m_filterDir = {"common", "banner", "bf_resources", "slapface", "fashion_room", "config"};
};

} // namespace Zandrel
