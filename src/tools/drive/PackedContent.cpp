/*
 * Stands in for installing and downloading: for each download folder it links the packed file list
 * and then every file named in it to where the client looks, and records those files as local
 * ones.
 */
#include "tools/drive/PackedContent.h"

#include <filesystem>

#include "engine/io/Files.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResDownloadMgr.h"

namespace Zandrel {
namespace {

std::string PackedFolderOf(EResDownloadDir dir) {
    const char* parent = dir == EResDownloadDir::ResourcesInternal ? "/package/PackagedAssets/"
                         : dir == EResDownloadDir::ResourcesDisk   ? "/server/"
                                                                   : "/server/AssetBundle/Android/";
    // The last folder is the enumerator's own name, so renaming an enumerator changes where its
    // files are sought.
    return Concat(Assets::ContentFolder(), parent, EnumName(dir), "/");
}

/// Files are only ever replaced, never changed, so a link cannot harm the packed one.
void Link(const std::string& packed, const std::string& link) {
    Files::CreateFolder(Files::FolderOf(link));
    // `create_symlink` fails if the path exists, so a link from an earlier run must go first.
    Files::Delete(link);
    std::filesystem::create_symlink(packed, link);
}

} // namespace

void InstallPackedContent() {
    const Ref<FileSystemMgr> roots = ResDownloadMgr::Get()->OwnNode().GetOrAdd<FileSystemMgr>();
    for (const EResDownloadDir dir : EnumValues<EResDownloadDir>()) {
        if (dir == EResDownloadDir::Count) continue;
        FileSystem& root = *roots->GetFileSystem(dir);
        Link(PackedFolderOf(dir) + "FileSystem.txt", root.GetFileListPath());
        // The list must be linked before it is reloaded, and reloaded before its files are
        // collected.
        root.ReloadNetFileList();
        FileInfoList files;
        root.NetList().CollectAllFile(files);
        for (const auto& file : files) {
            Link(PackedFolderOf(dir) + file->fileName, root.GetFileStreamPath() + file->fileName);
            // Size and md5 are the list's own, so the local record agrees with it.
            root.AddLocalFileInfo(file->fileName, file->size, file->md5, file->lastWriteTime, 0, file->zipName);
        }
    }
}

} // namespace Zandrel
