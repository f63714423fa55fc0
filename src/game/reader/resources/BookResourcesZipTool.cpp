/*
 * Packs and installs through one flat working folder. Packing copies the files there, writes a
 * tab-separated list beside them and zips both; installing unzips the archive, reads the list, and
 * copies each file to the data folder before registering it with its file system. The list links
 * the two halves: it holds names without their root folder, and its IsDisk column tells which root
 * to put back.
 */
#include "game/reader/resources/BookResourcesZipTool.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "game/kernel/util/UtilTime.h"
#include "game/kernel/util/UtilZip.h"
#include "game/resources/FileSystemMgr.h"

namespace Zandrel {
namespace {

constexpr std::string_view ArchiveName = "quillmere_vow_remake.zip";
constexpr std::string_view ListName = "FileSystem.txt";
constexpr std::string_view ListHead = "File\tSize\tMd5\tLastWriteTime\tIsDisk\n";
constexpr std::string_view DiskRoot = "ResourcesDisk/";
constexpr std::string_view AssetRoot = "ResourcesAsset/";

std::string WorkingFile(std::string_view name) {
    // Folders are dropped, so `a/x.png` and `b/x.png` meet at one `x.png`, and the second copy
    // throws.
    return Files::JoinInside(BookResourcesZipTool::faPath(), Files::NameOf(name));
}

void CopyToNewFile(const std::string& from, const std::string& to) {
    if (Files::Exists(to)) throw Error("The file already exists: " + to);
    Files::Copy(from, to);
}

bool IsSafe(const std::string& name) {
    if (!Files::StaysInside(name)) Log::Error("Unsafe resource name: {0}", name);
    return Files::StaysInside(name);
}

} // namespace

std::string BookResourcesZipTool::faPath() {
    return Settings::Text("bookZipFolder").empty() ? Files::Join(Paths::Home(), "book-zip")
                                                   : Settings::Text("bookZipFolder");
}

void BookResourcesZipTool::WriteToLocal(const List<Shared<DownloadFileInfo>>& downloadInfos) {
    Log::Info("startCopy");
    std::string list(ListHead);
    List<std::string> files;
    for (const auto& info : downloadInfos) {
        if (!IsSafe(info->url)) continue;
        const std::string source = Files::Join(Paths::Data(), info->url);
        Log::Info(source);
        files.push_back(WorkingFile(info->url));
        CopyToNewFile(source, files.back());

        const bool isDisk = Strings::Contains(info->url, DiskRoot);
        // `ResourcesDisk/Books/a.png` is listed as `Books/a.png` with a 1 at the end. The time is
        // the server's at packing, not the file's own.
        list += Format("{0}\t{1}\t{2}\t{3}\t{4}\n", Strings::Replace(info->url, isDisk ? DiskRoot : AssetRoot, ""),
                       info->size, info->md5, UtilTime::GetServerTime(), int(isDisk));
        // Written again after each copy, so that a later copy that throws leaves a list of what
        // has been copied so far.
        Files::Write(WorkingFile(ListName), list);
    }
    files.push_back(WorkingFile(ListName));
    UtilZip::Zip(files, WorkingFile(ArchiveName));
}

void BookResourcesZipTool::UnZipBookResources() {
    // Nothing is installed when unpacking fails.
    if (UtilZip::UnzipFile(WorkingFile(ArchiveName), faPath())) TransResourcesToPersistPath();
}

void BookResourcesZipTool::TransResourcesToPersistPath() {
    FileList list;
    list.Load(WorkingFile(ListName));
    FileInfoList files;
    list.CollectAllFile(files);
    for (const auto& file : files) CopyFileToPersist(*file);
    Log::Info("解压成功");
}

void BookResourcesZipTool::CopyFileToPersist(const FileSystemInfo& fileInfo) {
    if (!IsSafe(fileInfo.fileName)) return;
    const bool isDisk = fileInfo.IsDisk == 1;
    const std::string folder = Files::Join(Paths::Data(), isDisk ? DiskRoot : AssetRoot);
    // The copy comes before the entry, so a copy that throws leaves no entry for a file that was
    // not installed.
    CopyToNewFile(WorkingFile(fileInfo.fileName), Files::Join(folder, fileInfo.fileName));

    const auto root = isDisk ? FileSystemMgr::Get()->diskFileSystem() : FileSystemMgr::Get()->assetFileSystem();
    root->AddLocalFileInfo(fileInfo.fileName, fileInfo.size, fileInfo.md5, fileInfo.lastWriteTime, 0, "");
    // Saved for each file, so that those already installed stay registered if a later one throws.
    root->SaveLocalFileList();
}

} // namespace Zandrel
