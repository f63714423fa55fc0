#pragma once

#include "game/resources/lists/FileSystemInfo.h"

namespace Zandrel {

/// A folder of a file list's tree, which is laid out by list key. One name may be both an entry and a folder.
class FileListDir : public Object {
public:
    /// Replaces any entry of that key.
    void AddFile(std::string_view name, Shared<FileSystemInfo> info);
    /// Ignores case.
    Shared<FileSystemInfo> Find(std::string_view name) const;
    /// This folder's entries, then those of the folders below.
    void CollectAllFiles(FileInfoList& files) const;
    /// Drops everything in it but what is named "cover".
    void Remove();
    void RemoveDirEntry(const FileListDir& dir);

    std::string dirName;
    Ref<FileListDir> parDir;
    Dict<std::string, Shared<FileSystemInfo>> fileList;
    Dict<std::string, Shared<FileListDir>> dirList;
};

} // namespace Zandrel
