#pragma once

#include "game/resources/lists/FileListDir.h"

namespace Zandrel {

class FileSystem;

/// Which files a root holds, with their sizes and digests. As text it is a table with the columns File, Size, Md5,
/// LastWriteTime, ZipName and perhaps IsDisk. One thread at a time may use it.
class FileList {
public:
    using ZipGroups = Dict<std::string, Shared<FileInfoList>>;
    using Folders = Dict<std::string, Shared<FileListDir>>;

    /// Both add to what is in the list, and make `path` the place where it is saved. A missing file adds nothing; one
    /// that cannot be read throws.
    void Load(const std::string& path);
    void Load(const std::string& path, std::string_view content);
    /// Adds or updates. A name that would lead out of the root is logged and left out.
    void Add(std::string_view fileName, int size, std::string_view md5, int lastWriteTime, int isDisk,
             std::string_view zipName);
    /// Unless `immediately`, through `FileSystemMgr::DelaySaveTxt`. False when the write failed, which is logged.
    bool Save(bool immediately) const;

    /// By list key, in any case.
    Shared<FileSystemInfo> FindInfo(std::string_view fileName) const;
    /// Both by the exact text of the File column; the second adds an empty entry when there is none.
    Shared<FileSystemInfo> FindByFileName(std::string_view fileName) const;
    Shared<FileSystemInfo> GetSystemInfo(std::string_view fileName);
    /// The folders below "books", whose names are in lower case.
    Shared<FileListDir> FindBookDir(std::string_view bookName) const;
    Folders GetAllBookDir() const;
    ZipGroups GetDicZipInfo() const;

    /// Both delete the files too. A book keeps its covers.
    void RemoveAllRes(FileSystem& root);
    void RemoveBookRes(FileSystem& root, std::string_view bookName);

    // Each of these appends its entries in the list's order.

    void CollectAllFile(FileInfoList& files) const;
    void CollectBookRes(std::string_view bookName, std::string_view subDir, FileInfoList& files) const;
    void CollectEditorRoleRes(FileInfoList& files) const;
    void CollectEditorRoleOutfitRes(std::string_view roleName, FileInfoList& files) const;
    void CollectEditorBgRes(FileInfoList& files) const;
    void CollectDependRes(EResDownloadDir dir, FileInfoList& files) const;
    void CollectSystemRes(EResDownloadDir dir, FileInfoList& files) const;
    void CollectSystemConfigRes(FileInfoList& files) const;
    void CollectSystemConfigZipRes(FileInfoList& files) const;
    void CollectBookCommonConfigRes(FileInfoList& files) const;
    void CollectWardrobeIconRes(FileInfoList& files) const;
    /// All but the packs.
    void CollectAllWardrobeRes(FileInfoList& files) const;
    void CollectBookList(List<std::string>& names) const;
    /// What a new avatar wears, and the guide's item.
    void CollectWardrobeDefaultRes(FileInfoList& files) const;
    void CollectWardrobeCurItemRes(const List<int>& itemIds, FileInfoList& files) const;

private:
    void Collect(const std::function<bool(const FileSystemInfo&)>& test, FileInfoList& files) const;
    void CollectByKey(std::string_view key, FileInfoList& files) const;

    std::string mFileListPath;
    FileInfoList mFileList;
    Dict<std::string, Shared<FileSystemInfo>> mFileDic;
    Shared<FileListDir> mRootDir = MakeShared<FileListDir>();
    /// An entry joins its group with every `Add`, and never leaves it.
    ZipGroups dicZipFile;
};

} // namespace Zandrel
