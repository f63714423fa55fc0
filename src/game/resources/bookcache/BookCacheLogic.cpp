/*
 * Lists the cached books with their size and latest write time, by walking the book folders of the
 * asset root and then of the disk root. Both walks add to one dictionary keyed by folder name, so
 * a book with files in both becomes a single entry.
 */
#include "game/resources/bookcache/BookCacheLogic.h"

#include "game/config/Config.h"
#include "game/config/texts/ConfigCacheBookName.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResourceHelpers.h"

namespace Zandrel {
namespace {

// Both the least size that is listed and the least that is shown: 0 bytes reads "0.01".
constexpr float LeastMegabytes = 0.01f;

float Megabytes(int64_t bytes) {
    return bytes / ResourceHelpers::BytesPerMegabyte;
}

Shared<DataBookCache> NewBook(const std::string& folder) {
    // A folder without a configured title shows its own name, "my_book" as "my book".
    const std::string title = Config::Get()->cache_book_name->GetBookName(folder);
    return MakeShared<DataBookCache>(DataBookCache{folder, title.empty() ? Strings::Replace(folder, "_", " ") : title});
}

} // namespace

std::string DataBookCache::MegabytesText(int64_t bytes) {
    return Format("{:.2f}", std::max(Megabytes(bytes), LeastMegabytes));
}

List<Shared<DataBookCache>> BookCacheLogic::GetAllCacheList() const {
    Books books;
    GetResourcesAssetCacheList(books);
    GetResourcesDiskCacheList(books);
    // Filtered only after both roots are summed: 6 KB in each is too little alone, but about 0.012
    // MB together.
    return books.Values().Filter([](const auto& book) { return Megabytes(book->m_lSize) >= LeastMegabytes; });
}

void BookCacheLogic::GetResourcesAssetCacheList(Books& books) const {
    GetBookCacheList(FileSystemMgr::Get()->assetFileSystem()->GetAllBookDir(), books);
}

void BookCacheLogic::GetResourcesDiskCacheList(Books& books) const {
    GetBookCacheList(FileSystemMgr::Get()->diskFileSystem()->GetAllBookDir(), books);
}

void BookCacheLogic::GetBookCacheList(const FileList::Folders& folders, Books& books) const {
    for (const auto& [name, folder] : folders) {
        if (m_filterDir.Contains(name)) continue;
        FileInfoList files;
        folder->CollectAllFiles(files);
        for (const auto& file : files) {
            // Skipped before the entry is made, so a folder with nothing but such files adds no
            // book.
            if (file->IsKeptWithCover()) continue;
            Shared<DataBookCache>& book = books.GetOrAdd(name);
            if (!book) book = NewBook(name);
            book->m_lSize += file->size;
            book->m_iLastWriteTime = std::max(book->m_iLastWriteTime, file->lastWriteTime);
        }
    }
}

} // namespace Zandrel
