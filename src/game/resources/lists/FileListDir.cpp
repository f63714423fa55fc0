/*
 * Builds and searches a folder tree keyed by slash-separated names, creating folders as entries
 * arrive. Lookups lower-case their name but insertion does not, so names have to be added in lower
 * case to be found.
 */
#include "game/resources/lists/FileListDir.h"

namespace Zandrel {

void FileListDir::AddFile(std::string_view name, Shared<FileSystemInfo> info) {
    FileListDir* folder = this;
    // For "books/abc/x" this makes or enters "books", then "abc", and leaves "x" as the entry's
    // name.
    for (std::size_t slash; (slash = name.find('/')) != name.npos; name.remove_prefix(slash + 1)) {
        Shared<FileListDir>& below = folder->dirList.GetOrAdd(name.substr(0, slash));
        if (!below) {
            below = MakeShared<FileListDir>();
            below->dirName = name.substr(0, slash);
            below->parDir = folder;
        }
        folder = below.Get();
    }
    folder->fileList.Set(name, std::move(info));
}

Shared<FileSystemInfo> FileListDir::Find(std::string_view name) const {
    const std::string key = Strings::ToLower(name);
    std::string_view rest = key;
    const FileListDir* folder = this;
    for (std::size_t slash; (slash = rest.find('/')) != rest.npos; rest.remove_prefix(slash + 1)) {
        const Shared<FileListDir>* below = folder->dirList.Find(rest.substr(0, slash));
        // Const lookup must not create folders, so the first unknown one ends the search empty.
        if (!below) return {};
        folder = below->Get();
    }
    return folder->fileList.Get(rest);
}

void FileListDir::CollectAllFiles(FileInfoList& files) const {
    files.Append(fileList.Values());
    for (const auto& [name, folder] : dirList) folder->CollectAllFiles(files);
}

void FileListDir::Remove() {
    // Tested on this level only, so a kept "cover" folder keeps all its contents.
    const auto isNotCover = [](const std::string& name, const auto&) { return name != "cover"; };
    dirList.RemoveIf(isNotCover);
    fileList.RemoveIf(isNotCover);
}

void FileListDir::RemoveDirEntry(const FileListDir& dir) {
    // Copied because removing the entry may destroy `dir`, and its name with it.
    const std::string name = dir.dirName;
    if (!dirList.Remove(name)) Log::Info("dir not exist in dirList:" + name);
}

} // namespace Zandrel
