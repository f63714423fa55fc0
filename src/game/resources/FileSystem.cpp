/*
 * Keeps one resource root in step with the server. A version check fetches the net list as an
 * archive, falls back to the plain text list, and ends in a background read that makes the root
 * ready. Downloads are then decided by comparing the net list with the local list and the disk,
 * and each success is written back to the local list. Two counters and a flag let late results be
 * recognised and dropped, since checks, reloads and changes can overlap with a running read.
 */
#include "game/resources/FileSystem.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilZip.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/resources/ResDownloadMgr.h"
#include "game/resources/ResourceHelpers.h"
#include "game/resources/streams/BaseStream.h"

namespace Zandrel {
namespace {

// Stored when the net list could not be read, so that the next check finds the list outdated and
// fetches it again.
constexpr auto NoVersion = "v0.0.0";

/// False, with an error logged, when the file is there but cannot be read.
bool TryLoad(FileList& list, const std::string& path) {
    return ResourceHelpers::TryOnDisk([&] { list.Load(path); });
}

} // namespace

FileSystem::FileSystem(EResDownloadDir dir, std::unique_ptr<BaseStream> stream)
    : mDir(dir),
      mStream(std::move(stream)),
      mLocalFileList(MakeShared<FileList>()),
      mNetFileList(MakeShared<FileList>()) {
    mStream->fileSystem = this;
}

// Defined here because the header only declares `BaseStream`, and the owning pointer needs the
// whole type to delete it.
FileSystem::~FileSystem() = default;

void FileSystem::CheckResVer() {
    mReady = false;
    // From here on, whatever an earlier check still has under way is ignored when it arrives.
    ++m_checks;
    if (mDir == EResDownloadDir::ResourcesInternal) return OnInitLoadFinished(nullptr);
    // The list in the folder is recent enough. The null download tells the next step that nothing
    // was fetched, so no version is stored.
    if (!IsListOutdated() && Files::Exists(GetFileListZipPath())) return DownLoadZipFinisehd(nullptr);
    // Without this the new archive would be taken for one already unzipped. Should the fetch fail,
    // an archive still in the folder is unzipped again, but the stored version stays old and the
    // next check asks once more.
    ResourceHelpers::DeleteFile(UnzipMarkerPath());
    FetchList("FileSystem.zip", {this, &FileSystem::DownLoadZipFinisehd});
}

bool FileSystem::IsListOutdated() const {
    const auto stored = ResourceHelpers::ParseVersion(ISavedPrefs::GetString(VersionKey(mDir), false));
    const auto current = ResourceHelpers::ParseVersion(GetVersion());
    // A version that cannot be parsed, on either side, counts as outdated; a stored one that is
    // newer than the announced one does not.
    return !stored || !current || *stored < *current;
}

void FileSystem::FetchList(std::string_view name, OnFileLoaded next) {
    // `check` is copied when the request starts, so the comparison on arrival shows whether
    // another check has begun since.
    const auto unlessOvertaken = [this, check = m_checks, next](Shared<DownloadFileInfo> download) {
        if (check == m_checks) next(download);
    };
    ResDownloadMgr::Get()->StartLoadFileSystem(Concat(Name(), "/", name), GetFileRoot(), {this, unlessOvertaken},
                                               GetVersion());
}

void FileSystem::StoreVersion(const Shared<DownloadFileInfo>& download) {
    if (download && download->status == EResDownloadStatus::Success)
        ISavedPrefs::SetString(VersionKey(mDir), download->version, false);
}

void FileSystem::ForgetVersion() {
    ISavedPrefs::SetString(VersionKey(mDir), NoVersion, false);
}

// An archive that arrived but does not unzip has brought no list, so its version is not kept.
void FileSystem::DownLoadZipFinisehd(Shared<DownloadFileInfo> download) {
    // The marker means that the archive in the folder has been unpacked, and the work is skipped.
    if (!Files::Exists(UnzipMarkerPath())) {
        if (!Files::Exists(GetFileListZipPath()) || !UtilZip::UnzipFile(GetFileListZipPath(), GetFileListRoot()))
            return FetchList("FileSystem.txt", {this, &FileSystem::OnInitLoadFinished});
        // Marked only after a successful unzip, so a failed one is tried again at the next check.
        Files::WriteLater(UnzipMarkerPath(), "");
    }
    StoreVersion(download);
    OnInitLoadFinished(nullptr);
}

// All ways of a check end here: the internal root directly, the archive with null, as its version
// is already stored, and the text list with its own download.
void FileSystem::OnInitLoadFinished(Shared<DownloadFileInfo> download) {
    StoreVersion(download);
    // Takes copies of the paths and the flag, so the worker does not touch the root while the main
    // code goes on using it.
    const auto read = [netPath = GetFileListPath(), localPath = GetLocalFileListPath(), withLocal = !m_localListRead] {
        LoadedLists lists{MakeShared<FileList>(), MakeShared<FileList>()};
        lists.failed = !TryLoad(*lists.net, netPath);
        if (withLocal) TryLoad(*lists.local, localPath);
        return lists;
    };
    const auto take = [this, check = m_checks, netRead = ++m_netReads](const LoadedLists& lists) {
        // The check that overtook this one will set the root ready.
        if (check != m_checks) return;
        mReady = true;
        // The root becomes ready all the same, with whatever was read; forgetting the version
        // makes the next check fetch the list anew.
        if (lists.failed) ForgetVersion();
        // A `ReloadNetFileList` during the read has raised `m_netReads`, and its result is the
        // newer one.
        if (lists.net && netRead == m_netReads) mNetFileList = lists.net;
        // If a change has already read the local list, the flag is set and this copy is dropped;
        // taking it would lose the change.
        if (lists.local && !std::exchange(m_localListRead, true)) mLocalFileList = lists.local;
    };
    Workers::Compute<LoadedLists>(read, {this, take});
}

bool FileSystem::IsReady() const {
    return mReady;
}

void FileSystem::ReloadNetFileList() {
    // Raised so that a background read still running cannot replace the list merged here.
    ++m_netReads;
    TryLoad(*mNetFileList, GetFileListPath());
}

std::string FileSystem::Name() const {
    return std::string(EnumName(mDir));
}

std::string FileSystem::GetVersion() const {
    const Ref<DataCenter> data = DataCenter::Get();
    if (!data) return {};
    // The lobby and the wardrobe have versions of their own; the other roots share one.
    if (mDir == EResDownloadDir::ResourcesLobby) return data->m_sLobbyVersion;
    return mDir == EResDownloadDir::ResourcesWardrobe ? data->m_sWardrobeVersion : data->m_sResVersion;
}

std::string FileSystem::VersionKey(EResDownloadDir dir) {
    return Concat(ISavedPrefs::FileSystemKey, EnumName(dir), "2");
}

std::string FileSystem::GetLocalFileListPath() const {
    return GetFileStreamPath() + "LocalFileSystem.txt";
}

std::string FileSystem::GetFileListPath() const {
    return GetFileStreamPath() + "FileSystem.txt";
}

std::string FileSystem::GetFileListZipPath() const {
    return GetFileStreamPath() + "FileSystem.zip";
}

std::string FileSystem::GetFileListRoot() const {
    return Files::Join(Paths::Data(), Name());
}

std::string FileSystem::GetFileStreamPath() const {
    return GetFileListRoot() + "/";
}

// Beside the folder: the boot keeps a marker of that name for the table archive inside the lobby's.
std::string FileSystem::UnzipMarkerPath() const {
    return GetFileListRoot() + "UnzipSuccess.txt";
}

std::string FileSystem::GetFileRoot() const {
    return mDir == EResDownloadDir::ResourcesDisk ? DataGameParam::GetCDNUrl() : Util::GetNetPath();
}

Shared<DownloadFileInfo> FileSystem::DownloadFile(const std::string& fileName, int priority) {
    const Shared<FileSystemInfo> listed = FindFileInfo(fileName);
    if (!listed) return {};
    // Equal digests in the lists are not enough, as the file itself may have been deleted; it is
    // then fetched again.
    if (IsFileExistsInFileList(fileName) && Files::Exists(GetFileStreamPath() + listed->fileName))
        return MakeShared<DownloadFileInfo>();

    const Shared<DownloadFileInfo> download = ResDownloadMgr::Get()->StartLoad(
        Concat(Name(), "/", listed->fileName), GetFileRoot(), listed->md5, listed->zipName,
        {this, &FileSystem::OnFileLoadFinished}, GetVersion(), fileName, priority);
    // `StartLoad` takes no size, so the listed one is filled in afterwards.
    download->size = listed->size;
    return download;
}

void FileSystem::OnFileLoadFinished(Shared<DownloadFileInfo> download) {
    if (download->status != EResDownloadStatus::Success) return;
    // Cuts off the root's folder: "ResourcesDisk/a.png" loses 13 + 1 characters and leaves
    // "a.png".
    const std::string fileName = download->url.substr(Name().size() + 1);
    mStream->OnFileReplaced(fileName);
    // Records the digest the download carries. The file counts as current only if that equals the
    // one in the net list.
    AddLocalFileInfo(fileName, download->size, download->md5, download->lastWriteTime, 0, download->zipName);
    SaveLocalFileList();
}

bool FileSystem::IsFileExists(const std::string& fileName) const {
    return mStream->IsFileExists(fileName);
}

bool FileSystem::IsFileExistsInFileList(std::string_view fileName) const {
    const Shared<FileSystemInfo> listed = FindFileInfo(fileName), local = FindLocalFileInfo(fileName);
    return listed && local && listed->md5 == local->md5;
}

bool FileSystem::IsFileExistInNetFileList(std::string_view fileName) const {
    return bool(FindFileInfo(fileName));
}

Shared<FileSystemInfo> FileSystem::FindFileInfo(std::string_view fileName) const {
    // The lists are searched by the stream's form of the name, so callers may pass the name they
    // know the file by.
    return mNetFileList->FindInfo(mStream->ToLocalFileName(mDir, fileName));
}

Shared<FileSystemInfo> FileSystem::FindLocalFileInfo(std::string_view fileName) const {
    return mLocalFileList->FindInfo(mStream->ToLocalFileName(mDir, fileName));
}

std::string FileSystem::GetFullPath(std::string_view fileName) const {
    const Shared<FileSystemInfo> listed = FindFileInfo(fileName);
    return listed ? mStream->GetFullPath(listed->fileName) : "";
}

std::string FileSystem::GetNetPath(std::string_view fileName) const {
    const Shared<FileSystemInfo> listed = FindFileInfo(fileName);
    return listed ? Concat(DataGameParam::GetCDNUrl(), Name(), "/", listed->fileName, "?v=", GetVersion()) : "";
}

FileList& FileSystem::LocalListToChange() {
    // The first change may come before the background read is done. Reading here and setting the
    // flag keeps the old entries and makes the later result be dropped.
    if (!std::exchange(m_localListRead, true)) TryLoad(*mLocalFileList, GetLocalFileListPath());
    return *mLocalFileList;
}

void FileSystem::AddLocalFileInfo(std::string_view fileName, int size, std::string_view md5, int lastWriteTime,
                                  int disk, std::string_view zipName) {
    LocalListToChange().Add(fileName, size, md5, lastWriteTime, disk, zipName);
}

void FileSystem::SaveLocalFileList() {
    // Goes through the same read, as saving a list not yet loaded would overwrite the file with an
    // empty one.
    LocalListToChange().Save(false);
}

void FileSystem::RemoveAllRes() {
    LocalListToChange().RemoveAllRes(*this);
}

void FileSystem::RemoveBookRes(std::string_view bookName) {
    LocalListToChange().RemoveBookRes(*this, bookName);
}

FileList::ZipGroups FileSystem::GetDicZipInfo_Local() const {
    return mLocalFileList->GetDicZipInfo();
}

FileList::ZipGroups FileSystem::GetDicZipInfo_Net() const {
    return mNetFileList->GetDicZipInfo();
}

FileList::Folders FileSystem::GetAllBookDir() const {
    return mLocalFileList->GetAllBookDir();
}

void FileSystem::CollectDependRes(FileInfoList& files) const {
    mNetFileList->CollectDependRes(mDir, files);
}

void FileSystem::CollectSystemRes(FileInfoList& files) const {
    mNetFileList->CollectSystemRes(mDir, files);
}

} // namespace Zandrel
