/*
 * Reads each built-in book's zip from the package, unpacks it into a folder of its own on a
 * worker, and copies its files into the disk or asset root. The copied files are then entered in
 * the lists of those roots, and the lists are saved. The ready flag is set last and only when
 * every book was filed completely, so an interrupted run starts over with the next call.
 */
#include "game/resources/install/InternalBookResMgr.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilZip.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResourceHelpers.h"

namespace Zandrel {
namespace {

constexpr auto ListName = "FileSystem.txt";

EResDownloadDir RootOf(const FileSystemInfo& info) {
    return info.IsDisk == 1 ? EResDownloadDir::ResourcesDisk : EResDownloadDir::ResourcesAsset;
}

struct Filing {
    FileInfoList copied;
    bool isComplete = false;
};

Filing CopyIntoRoots(const std::string& folder) {
    Filing filing;
    // `copied` grows file by file, so after a disk error it still names what has arrived, while
    // `isComplete` is false.
    filing.isComplete = ResourceHelpers::TryOnDisk([&] {
        FileList list;
        list.Load(folder + ListName);
        FileInfoList files;
        list.CollectAllFile(files);
        for (const auto& info : files) {
            // The unpacked folder is flat but the roots are not: a listed "books/x/y.zip" is read
            // as "y.zip" and written under its whole name.
            Files::Copy(folder + Files::NameOf(info->fileName),
                        Concat(Paths::Data(), "/", EnumName(RootOf(*info)), "/", info->fileName));
            filing.copied.push_back(info);
        }
    });
    return filing;
}

} // namespace

Routine InternalBookResMgr::UnZipBookResources() {
    if (IsReady()) co_return;
    bool allFiled = true;
    for (const std::string& name : internalResBookList) {
        const auto archive = MakeShared<std::optional<std::string>>();
        Routine read = ResourceHelpers::ReadPackaged(
            Concat(Util::PackagedAssetsPath(), "ResourcesInternal/", name, ".zip"), *archive);
        co_await read;
        // Leaves before `SetReady`, so the flag stays unset and the next call tries again.
        if (!*archive || (*archive)->empty()) co_return;

        const auto unzipped = MakeShared<bool>(false);
        Routine unzip = ResourceHelpers::OnWorker([archive, unzipped, folder = UnpackFolderOf(name)] {
            // The list must be there too: `FileList::Load` takes a missing file for an empty list,
            // and the copy would pass as complete with no files.
            Files::CreateFolder(folder);
            *unzipped =
                UtilZip::UnzipFile(std::span<const char>(**archive), folder) && Files::Exists(folder + ListName);
        });
        co_await unzip;

        bool filed = false;
        if (*unzipped) {
            Routine file = TransResourcesToPersistPath(name, filed);
            co_await file;
        } else {
            Log::Error("解压进书资源失败" + name);
        }
        allFiled &= filed;
    }
    SetReady(allFiled);
}

Routine InternalBookResMgr::TransResourcesToPersistPath(std::string bookName, bool& succeeded) {
    const auto filing = MakeShared<Filing>();
    Routine copy =
        ResourceHelpers::OnWorker([filing, folder = UnpackFolderOf(bookName)] { *filing = CopyIntoRoots(folder); });
    co_await copy;

    const Ref<FileSystemMgr> roots = FileSystemMgr::Get();
    // Files copied before a failure are entered as well, each in the root that `CopyIntoRoots`
    // chose by the same `RootOf`.
    for (const auto& info : filing->copied)
        roots->GetFileSystem(RootOf(*info))
            ->AddLocalFileInfo(info->fileName, info->size, info->md5, info->lastWriteTime, 0, "");
    roots->diskFileSystem()->SaveLocalFileList();
    roots->assetFileSystem()->SaveLocalFileList();
    succeeded = filing->isComplete;
}

std::string InternalBookResMgr::UnpackFolderOf(const std::string& bookName) {
    return Concat(Paths::Data(), "/InternalBook/", bookName, "/");
}

bool InternalBookResMgr::IsReady() const {
    return ISavedPrefs::GetBool(ReadyKey, false, false);
}

void InternalBookResMgr::SetReady(bool ready) {
    ISavedPrefs::SetBool(ReadyKey, ready, false);
}

} // namespace Zandrel
