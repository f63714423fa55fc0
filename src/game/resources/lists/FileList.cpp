/*
 * Parses tab-separated file lists and answers questions about them. The same shared entries are
 * reachable in four ways: in list order, by full file name, through a tree of folders, and grouped
 * by zip name. Lines go through `Add`, which creates or updates an entry and files it in these
 * places. The `Collect` methods filter the ordered list, while book lookups go through the tree.
 * Removing files also deletes them from the given root and saves the list.
 */
#include "game/resources/lists/FileList.h"

#include "engine/io/Files.h"
#include "game/kernel/util/UtilString.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResourceHelpers.h"
#include "game/resources/streams/BaseStream.h"

namespace Zandrel {
namespace {

/// No file system takes a longer path, and the tree is as deep as a name has parts.
constexpr std::size_t LongestName = 1024;

/// Into a list that is kept between lines, as lists are long.
void SplitCells(std::string_view line, List<std::string_view>& cells) {
    // Empty cells are kept, as columns are found by position: "a", tab, tab, "b" gives "a", "" and
    // "b". The cells point into the line and last no longer than its text.
    cells.clear();
    for (std::size_t tab; (tab = line.find('\t')) != line.npos; line.remove_prefix(tab + 1))
        cells.push_back(line.substr(0, tab));
    cells.push_back(line);
}

} // namespace

void FileList::Load(const std::string& path) {
    mFileListPath = path;
    // A missing file leaves the list as it is. A folder in its place goes on to the read and is
    // not taken for a missing list.
    if (Files::Exists(path) || Files::IsFolder(path)) Load(path, Files::Read(path));
}

// Lists are long, so they are read in place and not through `CSV`.
void FileList::Load(const std::string& path, std::string_view content) {
    mFileListPath = path;
    const List<std::string_view> lines = Strings::SplitViews(Strings::WithoutByteOrderMark(content), '\n');
    List<std::string_view> head = Strings::SplitViews(lines[0], '\t');
    for (std::string_view& name : head) name = Strings::TrimView(name);
    // Columns are found by name, so their order is free. An absent one has a negative index and
    // reads as empty text or 0; lists written by `Save`, for instance, have no "IsDisk".
    const int file = head.IndexOf("File"), size = head.IndexOf("Size"), md5 = head.IndexOf("Md5");
    const int time = head.IndexOf("LastWriteTime"), isDisk = head.IndexOf("IsDisk"), zipName = head.IndexOf("ZipName");

    List<std::string_view> cells;
    for (int i = 1; i < lines.Count(); ++i) {
        SplitCells(lines[i], cells);
        // Drops lines that do not fit the head, such as the empty one after the last line break,
        // which has a single cell.
        if (cells.size() != head.size()) continue;
        const auto text = [&](int column) { return column < 0 ? std::string_view() : cells[column]; };
        const auto number = [&](int column) { return Numbers::ParseInt(text(column)).value_or(0); };
        Add(text(file), number(size), text(md5), number(time), number(isDisk), text(zipName));
    }
}

void FileList::Add(std::string_view fileName, int size, std::string_view md5, int lastWriteTime, int isDisk,
                   std::string_view zipName) {
    if (fileName.size() > LongestName || !ResourceHelpers::IsSafeName(fileName)) return;
    // A name that is already listed gives its existing entry, so a later line overwrites the
    // earlier values and adds no second entry.
    const Shared<FileSystemInfo> info = GetSystemInfo(fileName);
    info->size = size;
    info->md5 = md5;
    info->lastWriteTime = lastWriteTime;
    info->IsDisk = isDisk;
    info->zipName = zipName;
    // Comes after the fields are set and before the tree is filled, which needs the name without
    // its extension.
    info->Init();
    mRootDir->AddFile(info->fileNameNoExt, info);

    if (zipName.empty()) return;
    Shared<FileInfoList>& group = dicZipFile.GetOrAdd(zipName);
    if (!group) group = MakeShared<FileInfoList>();
    group->push_back(info);
}

bool FileList::Save(bool immediately) const {
    std::string text = "File\tSize\tMd5\tLastWriteTime\tZipName\n";
    for (const auto& info : mFileList)
        text += Concat(info->fileName, "\t", info->size, "\t", info->md5, "\t", info->lastWriteTime, "\t",
                       info->zipName, "\n");

    const Ref<FileSystemMgr> manager = FileSystemMgr::Get();
    if (manager && !immediately) {
        // True here means only that the text was handed over for a later write, not that it is on
        // the disk.
        manager->DelaySaveTxt(mFileListPath, std::move(text));
        return true;
    }
    // An older text still waiting for this path would otherwise be written later, over the one
    // written now.
    if (manager) manager->CancelSaveTxt(mFileListPath);
    try {
        Files::Write(mFileListPath, text);
        return true;
    } catch (const FileError& error) {
        Log::Warning(error.what());
        return false;
    }
}

// Searches the tree, where files are filed without their extension; `FindByFileName` needs the
// full name.
Shared<FileSystemInfo> FileList::FindInfo(std::string_view fileName) const {
    return mRootDir->Find(fileName);
}

Shared<FileSystemInfo> FileList::FindByFileName(std::string_view fileName) const {
    return mFileDic.Get(fileName);
}

Shared<FileSystemInfo> FileList::GetSystemInfo(std::string_view fileName) {
    // A reference into the dictionary, so that a new entry is set there and appended to the
    // ordered list in one go. The two must hold the same entries, as `RemoveBookRes` rebuilds the
    // one from the other.
    Shared<FileSystemInfo>& info = mFileDic.GetOrAdd(fileName);
    if (!info) {
        info = MakeShared<FileSystemInfo>();
        info->fileName = fileName;
        mFileList.push_back(info);
    }
    return info;
}

Shared<FileListDir> FileList::FindBookDir(std::string_view bookName) const {
    const Shared<FileListDir> books = mRootDir->dirList.Get("books");
    return books ? books->dirList.Get(bookName) : nullptr;
}

FileList::Folders FileList::GetAllBookDir() const {
    const Shared<FileListDir> books = mRootDir->dirList.Get("books");
    return books ? books->dirList : Folders();
}

FileList::ZipGroups FileList::GetDicZipInfo() const {
    return dicZipFile;
}

void FileList::RemoveAllRes(FileSystem& root) {
    // The files go first, while the list still names them. The save at the end then writes a list
    // with only its head.
    for (const auto& info : mFileList) root.stream().Remove(info->fileName);
    mFileList.clear();
    mFileDic.clear();
    mRootDir = MakeShared<FileListDir>();
    Save(true);
}

void FileList::RemoveBookRes(FileSystem& root, std::string_view bookName) {
    const Shared<FileListDir> book = FindBookDir(bookName);
    if (!book) return;
    // Collected before anything is removed, so the loop does not walk a tree that is changing.
    FileInfoList files;
    book->CollectAllFiles(files);
    for (const auto& info : files) {
        // Files kept with the cover stay on the disk and in the dictionary, and so return to the
        // ordered list below.
        if (info->IsKeptWithCover()) continue;
        mFileDic.Remove(info->fileName);
        root.stream().Remove(info->fileName);
    }
    // Rebuilt once from the dictionary, which spares a search through the long list for each
    // removed file.
    mFileList = mFileDic.Values();
    book->Remove();
    Save(false);
}

// Appends in list order and does not empty `files`, so several collections can be gathered into
// one.
void FileList::Collect(const std::function<bool(const FileSystemInfo&)>& test, FileInfoList& files) const {
    for (const auto& info : mFileList)
        if (test(*info)) files.push_back(info);
}

void FileList::CollectAllFile(FileInfoList& files) const {
    files.Append(mFileList);
}

void FileList::CollectBookRes(std::string_view bookName, std::string_view subDir, FileInfoList& files) const {
    Collect(
        [&](const FileSystemInfo& info) {
            // `IsBook` stands first because it guards the use of `bookInfo`. Case does not matter
            // here, unlike in the comparisons for the story editor below.
            return info.IsBook() && UtilString::CompareIgnoreCase(info.bookInfo->bookName, bookName) &&
                   UtilString::CompareIgnoreCase(info.bookInfo->bookSubDir, subDir);
        },
        files);
}

void FileList::CollectEditorRoleRes(FileInfoList& files) const {
    Collect([](const FileSystemInfo& info) { return info.IsStoryEditor() && info.storyEditorInfo->subDir == "role"; },
            files);
}

void FileList::CollectEditorRoleOutfitRes(std::string_view roleName, FileInfoList& files) const {
    Collect(
        [&](const FileSystemInfo& info) {
            return info.IsStoryEditor() && info.storyEditorInfo->subDir == "outfits" &&
                   info.storyEditorInfo->roleName == roleName;
        },
        files);
}

void FileList::CollectEditorBgRes(FileInfoList& files) const {
    // Taken from the "bg" folders of all books, not from the story editor's own files.
    Collect([](const FileSystemInfo& info) { return info.IsBook() && info.bookInfo->bookSubDir == "bg"; }, files);
}

void FileList::CollectDependRes(EResDownloadDir dir, FileInfoList& files) const {
    Collect([dir](const FileSystemInfo& info) { return info.IsDepend(dir); }, files);
}

void FileList::CollectSystemRes(EResDownloadDir dir, FileInfoList& files) const {
    Collect([dir](const FileSystemInfo& info) { return info.IsSystem(dir); }, files);
}

void FileList::CollectSystemConfigRes(FileInfoList& files) const {
    Collect(&FileSystemInfo::IsConfig, files);
}

void FileList::CollectSystemConfigZipRes(FileInfoList& files) const {
    Collect(&FileSystemInfo::IsConfigZip, files);
}

void FileList::CollectBookCommonConfigRes(FileInfoList& files) const {
    Collect(&FileSystemInfo::IsBookCommonConfig, files);
}

void FileList::CollectWardrobeIconRes(FileInfoList& files) const {
    Collect(&FileSystemInfo::IsIcon, files);
}

void FileList::CollectAllWardrobeRes(FileInfoList& files) const {
    // No test but the extension: every listed file that is not a zip is taken.
    Collect([](const FileSystemInfo& info) { return !info.fileName.ends_with(".zip"); }, files);
}

void FileList::CollectBookList(List<std::string>& names) const {
    // These are the names of all folders below "books", so also of those, such as "common", that
    // `BookCacheLogic` names as no book.
    names.Append(GetAllBookDir().Keys());
}

void FileList::CollectByKey(std::string_view key, FileInfoList& files) const {
    // Adds at most one file, the first in list order whose name without extension is exactly the
    // key, and nothing if there is none.
    if (const auto info = mFileList.Find([&](const auto& entry) { return entry->fileNameNoExt == key; }))
        files.push_back(info);
}

} // namespace Zandrel
