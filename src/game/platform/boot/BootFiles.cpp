/*
 * Builds the boot's download batches and keeps the unpacked tables in step with their archive.
 * StartLoader must run first, because HasDependencies and HandleUnzip read the batch that it
 * creates. HandleUnzip then unpacks the archive if needed, lists the written files as local, and
 * fetches what is still lacking in a second batch. A marker file carries the fact that the archive
 * has been unpacked from one run to the next. CheckVersion needs none of this and settles which
 * version number counts.
 */
#include "game/platform/boot/BootFiles.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilTime.h"
#include "game/kernel/util/UtilZip.h"
#include "game/platform/FootPrint.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/resources/FileSystem.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResDownloadList.h"
#include "game/resources/install/InternalResUpdate.h"

namespace Zandrel {

namespace {

constexpr auto ArchiveEntry = "lobby/config.zip";

/// "V3.1.2.0" gives 312.
std::optional<int> MainNumberOf(const std::string& version) {
    return Numbers::ParseInt(
        Strings::Replace(Strings::Replace(version.substr(0, version.rfind('.')), "V", ""), ".", ""));
}

FileSystem& LobbyRoot() {
    return *FileSystemMgr::Get()->lobbyFileSystem();
}

} // namespace

std::string BootFiles::CheckVersion() {
    const std::string builtIn = DataGameParam::BUNDLE_VERSION_NUMBER;
    const std::string stored = ISavedPrefs::GetString(ISavedPrefs::SystemVersion, false);
    if (MainNumberOf(stored) == MainNumberOf(builtIn)) return stored;
    const std::string installed = Files::Join(Paths::Data(), EnumName(EResDownloadDir::ResourcesInternal));
    // The folder is emptied before the new version is stored. If the app ends in between, the next
    // start still sees the old version and empties it again.
    if (!stored.empty() && Files::IsFolder(installed)) InternalResUpdate::ClearDir(installed);
    ISavedPrefs::SetString(ISavedPrefs::SystemVersion, builtIn, false);
    return builtIn;
}

Shared<ResDownloadList> BootFiles::Download(const FileInfoList& files, Action<> done) {
    const auto batch = MakeShared<ResDownloadList>();
    for (const Shared<FileSystemInfo>& file : files) batch->AddFile(file->fileName);
    batch->DownloadStart(std::move(done));
    return batch;
}

void BootFiles::StartLoader() {
    const FileSystemMgr& roots = *FileSystemMgr::Get();
    FileInfoList fileList;
    roots.assetFileSystem()->CollectDependRes(fileList);
    roots.staticFileSystem()->CollectDependRes(fileList);
    LobbyRoot().NetList().CollectSystemConfigZipRes(fileList);
    roots.diskFileSystem()->NetList().CollectBookCommonConfigRes(fileList);
    mResDownloadList = Download(fileList, [] { FootPrint::Get()->ReportFootPrintDelay(EFootPrint::step_30); });
    // Now, in case the app ends between the new archive's arrival and its unpacking.
    HandleUnzipSuccessMark(mResDownloadList->GetDownFileList());
}

bool BootFiles::HasDependencies() const {
    // Reads the batch without a null check, so StartLoader must have run.
    return mResDownloadList->IsCompleted();
}

std::string BootFiles::MarkerPath() {
    return LobbyRoot().GetFileStreamPath() + "UnzipSuccess.txt";
}

bool BootFiles::JudgeHaveConfigZip(const List<Shared<DownloadFileInfo>>& files) {
    return files.Any([](const Shared<DownloadFileInfo>& file) { return file->fileName.ends_with("config.zip"); });
}

void BootFiles::HandleUnzipSuccessMark(const List<Shared<DownloadFileInfo>>& files) {
    if (JudgeHaveConfigZip(files)) Files::Delete(MarkerPath());
}

void BootFiles::HandleUnzip(Action<> done) {
    // StartLoader cleared the marker for the files to be fetched; this does so for those that the
    // batch lists as loaded.
    HandleUnzipSuccessMark(mResDownloadList->GetLoadedFileList());
    if (const Shared<FileSystemInfo> entry = LobbyRoot().FindLocalFileInfo(ArchiveEntry)) {
        // With the marker in place the second batch is skipped too, and the boot goes on at once.
        if (Files::Exists(MarkerPath())) return done();
        const std::string archive = LobbyRoot().GetFileStreamPath() + entry->fileName;
        List<std::string> written;
        // A failed unpacking writes no marker, so the next start tries again.
        if (UtilZip::UnzipFile(archive, Files::FolderOf(archive), &written)) UnzipSingleFinished(written);
    }
    DownLoadConfig(std::move(done));
}

void BootFiles::UnzipSingleFinished(const List<std::string>& configZipFileList) {
    FileSystem& root = LobbyRoot();
    for (const std::string& path : configZipFileList) {
        int size = 0;
        std::string md5;
        Util::CalcFileSizeAndMd5(path, size, md5);
        // Local names are relative to the root: a path of the root plus "lobby\a.bin" is listed as
        // "lobby/a.bin".
        const std::string name = Strings::Replace(Strings::Replace(path, "\\", "/"), root.GetFileStreamPath(), "");
        root.AddLocalFileInfo(name, size, md5, UtilTime::GetServerTime(), 0, "");
    }
    // The list is saved before the marker is written. The other way round, an early end could
    // leave unpacked files unlisted and never unpacked again.
    if (!configZipFileList.empty()) root.SaveLocalFileList();
    Util::WriteFile(MarkerPath(), " ");
}

void BootFiles::DownLoadConfig(Action<> done) {
    FileInfoList fileList;
    LobbyRoot().NetList().CollectSystemConfigRes(fileList);
    mConfigDownloadList = Download(fileList, std::move(done));
}

void BootFiles::DownLoadWardrobeDefaultRes(Action<> done) {
    FileInfoList wardrobeDefaultFileList;
    FileSystemMgr::Get()->CollectWardrobeDefaultRes(wardrobeDefaultFileList);
    mWardrobeDefaultDownloadList = Download(wardrobeDefaultFileList, std::move(done));
}

} // namespace Zandrel
