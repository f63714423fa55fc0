/*
 * Runs the update as a state machine: `Drive` starts one step per frame, and the step chooses its
 * successor by setting `m_curProcess`. The package's list leads to a first install or a check of
 * the installed files, and then to the version check. If a newer revision is announced, the
 * server's list is fetched and compared with the installed one, and the files that differ are
 * downloaded to the temp folder and moved in together. A step that leaves `m_curProcess` alone is
 * run again with the next frame.
 */
#include "game/resources/install/InternalResUpdate.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/kernel/Constant.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/LogCollection.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilZip.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResourceAlert.h"
#include "game/resources/ResourceHelpers.h"
#include "game/resources/streams/BaseStream.h"

namespace Zandrel {
namespace {

using EProcess = EInternalResProcess;
using ResourceHelpers::TryOnDisk;

constexpr EResDownloadDir Root = EResDownloadDir::ResourcesInternal;
constexpr auto RootFolder = "ResourcesInternal/";
constexpr auto ListName = "FileSystem.txt";
constexpr auto ListArchiveName = "FileSystem.zip";
constexpr float RetrySeconds = 1;

const std::string& AnnouncedVersion() {
    return DataCenter::Get()->m_sSystemVersion;
}

std::string AddressOf(const std::string& folder, std::string_view name) {
    return Concat(folder, name, "?v=", AnnouncedVersion());
}

// Null as long as there is no manager, so callers test it before each use.
Ref<FileSystem> InternalRoot() {
    return FileSystemMgr::Get() ? FileSystemMgr::Get()->internalFileSystem() : nullptr;
}

void RemoveFolder(const std::string& folder) {
    TryOnDisk([&] { Files::DeleteFolder(folder); });
}

} // namespace

REGISTER_COMPONENT(InternalResUpdate)

void InternalResUpdate::StartProcess(Action<> onUpdateVersionFinished) {
    mOnUpdateVersionFinished = std::move(onUpdateVersionFinished);
    m_localPath = Files::Join(Paths::Data(), RootFolder);
    m_downloadTempPath = m_localPath + "temp/";
    m_zipTempPath = m_localPath + "zipTemp/";
    m_packagedAssetsPath = Util::PackagedAssetsPath() + RootFolder;
    // Only sets the state; `Drive` picks it up in its next round. In editor mode no step runs at
    // all.
    m_curProcess = Constant::uiEditorMode ? EProcess::Finished : EProcess::Start;
}

void InternalResUpdate::StopProcess() {
    m_curProcess = EProcess::Idle;
}

EInternalResProcess InternalResUpdate::GetCurProcess() const {
    return m_curProcess;
}

// Relies on the declaration order of the enum: what stands before `DownloadUpdateFileList`, `Idle`
// included, reads as checking, and what stands after it, `Finished` included, as verifying. A new
// process must be placed with that in mind.
std::string InternalResUpdate::GetProcessText() const {
    if (m_curProcess < EProcess::DownloadUpdateFileList) return "Check resources";
    if (m_curProcess > EProcess::DownloadUpdateFileList) return "Verification resources";
    return Format("Downloading {0}/{1}", GetLoadedSize(), GetTotalSize());
}

int InternalResUpdate::GetLoadedSize() const {
    return mloadedFiles.Count();
}

int InternalResUpdate::GetTotalSize() const {
    return mUpdateFileInfoList.Count();
}

void InternalResUpdate::ClearDir(const std::string& path) {
    for (const std::string& name : Files::ListFiles(path)) ResourceHelpers::DeleteFile(Files::Join(path, name));
    for (const std::string& name : Files::ListFolders(path)) RemoveFolder(Files::Join(path, name));
}

bool InternalResUpdate::ComparisonVersion(std::string_view installed, std::string_view announced) {
    const auto have = ResourceHelpers::ParseVersion(installed), offered = ResourceHelpers::ParseVersion(announced);
    return have && offered && std::equal(have->begin(), have->end() - 1, offered->begin()) &&
           have->back() < offered->back();
}

void InternalResUpdate::OnStarted() {
    StartRoutine(Drive());
}

// Each step is a routine of its own, so that an exception costs one step, which the next frame runs again.
Routine InternalResUpdate::Drive() {
    // Keeps running after `Finished` and while `Idle`, so an answer to an alert or another
    // `StartProcess` is noticed without starting the routine again.
    for (;;) {
        if (m_curProcess != EProcess::Idle && m_curProcess != EProcess::Finished) {
            RoutineHandle step = StartRoutine(RunStep());
            co_await step;
        }
        // Outside the test, so the loop gives way to the frame in every round, whether or not a
        // step ran.
        co_await EndOfFrame();
    }
}

Routine InternalResUpdate::RunStep() {
    // Each process other than `Idle` and `Finished` belongs in exactly one of the two tables. The
    // lookup in the second takes a hit for granted, so a process in neither would have no step to
    // call.
    static const Dict<EProcess, void (InternalResUpdate::*)()> s_instantSteps = {
        {EProcess::CheckLocalResources, &InternalResUpdate::CheckLocalResources},
        {EProcess::CheckUpdate, &InternalResUpdate::CheckUpdate},
        {EProcess::UpdateTips, &InternalResUpdate::UpdateTips},
        {EProcess::Unzip, &InternalResUpdate::Unzip},
        {EProcess::CollectUpdateFileList, &InternalResUpdate::CollectUpdateFileList},
        {EProcess::ResourceVerification, &InternalResUpdate::ResourceVerification},
        {EProcess::VerificationFailed, &InternalResUpdate::VerificationFailed},
    };
    static const Dict<EProcess, Routine (InternalResUpdate::*)()> s_longSteps = {
        {EProcess::Start, &InternalResUpdate::ReadPackagedList},
        {EProcess::FirstInstalling, &InternalResUpdate::FirstInstalling},
        {EProcess::CheckAPKResourcesFinally, &InternalResUpdate::CheckAPKResourcesFinally},
        {EProcess::DownloadNetFileSystemZip, &InternalResUpdate::DownloadNetFileSystemZip},
        {EProcess::DownloadNetFileSystem, &InternalResUpdate::DownloadNetFileSystem},
        {EProcess::DownloadUpdateFileList, &InternalResUpdate::DownloadUpdateFileList},
    };
    if (const auto instantStep = s_instantSteps.Get(m_curProcess)) {
        (this->*instantStep)();
        co_return;
    }
    const auto longStep = s_longSteps[m_curProcess];
    Routine step = (this->*longStep)();
    co_await step;
}

Routine InternalResUpdate::ReadPackagedList() {
    std::optional<std::string> text;
    Routine read = ResourceHelpers::ReadPackaged(m_packagedAssetsPath + ListName, text);
    co_await read;
    // The process is still `Start`, so the reading is tried again with the next frame.
    if (!text) co_return;
    // Emptied first because the step can run more than once and loading adds to what is there.
    mApkFileList = {};
    // The text is the package's, but the path is that of the installed list, so that
    // `AdoptPackagedList` later saves it there.
    mApkFileList.Load(InstalledListPath(), *text);
    mApkFileInfoList.clear();
    mApkFileList.CollectSystemRes(Root, mApkFileInfoList);
    m_curProcess = EProcess::CheckLocalResources;
}

void InternalResUpdate::CheckLocalResources() {
    // The digests at hand are the package's, so the installed files are checked against them only
    // while the recorded version is the package's own. After an installed update the versions
    // differ and the check is passed over.
    const bool isAsPackaged =
        ISavedPrefs::GetString(ISavedPrefs::SystemVersion, false) == DataGameParam::BUNDLE_VERSION_NUMBER;
    if (!Files::Exists(InstalledListPath()))
        m_curProcess = EProcess::FirstInstalling;
    else
        m_curProcess = isAsPackaged ? EProcess::CheckAPKResourcesFinally : EProcess::CheckUpdate;
}

Routine InternalResUpdate::FirstInstalling() {
    // `InstallingUpdateList` moves in whatever lies in the temp folder, so leftovers of an
    // interrupted run must go first.
    ClearDir(m_downloadTempPath);
    for (const Shared<FileSystemInfo>& info : mApkFileInfoList) {
        bool succeeded = false;
        Routine fetch = FetchFile(EOrigin::Package, info, succeeded);
        co_await fetch;
        if (succeeded) continue;
        Log::Error("CopyToPersistent Download Fail fileName =" + info->fileName);
        // Leaves the process as it is: the next frame begins the whole install again with an
        // emptied temp folder.
        co_return;
    }
    // The version alone does not mark the install as done, as `CheckLocalResources` looks for the
    // list first.
    ISavedPrefs::SetString(ISavedPrefs::SystemVersion, DataGameParam::BUNDLE_VERSION_NUMBER, false);
    // Without its list, the next start installs again.
    if (InstallingUpdateList()) AdoptPackagedList();
    m_curProcess = EProcess::CheckUpdate;
}

Routine InternalResUpdate::CheckAPKResourcesFinally() {
    ClearDir(m_downloadTempPath);
    // Shared between this routine and the worker, which gets its own copies of the file list and
    // the folder and so does not touch the members.
    const auto damaged = MakeShared<FileInfoList>();
    Routine check = ResourceHelpers::OnWorker([damaged, files = mApkFileInfoList, folder = m_localPath] {
        *damaged = files.Filter([&](const Shared<FileSystemInfo>& info) {
            // A file that is missing or cannot be read counts as damaged, like one with another
            // digest.
            const std::optional<std::string> bytes = Files::TryRead(folder + info->fileName);
            return !bytes || Util::CalcFileMd5(*bytes) != info->md5;
        });
    });
    co_await check;

    // One failed fetch does not stop the others, since each damaged file is mended on its own.
    for (const Shared<FileSystemInfo>& info : *damaged) {
        bool succeeded = false;
        Routine fetch = FetchFile(EOrigin::Package, info, succeeded);
        co_await fetch;
    }
    // The bad files go before the fetched ones are moved in. One whose fetch failed is then
    // absent, and the next check against the package finds it again.
    for (const Shared<FileSystemInfo>& info : *damaged) ResourceHelpers::DeleteFile(m_localPath + info->fileName);
    InstallingUpdateList();
    AdoptPackagedList();
    m_curProcess = EProcess::CheckUpdate;
}

void InternalResUpdate::AdoptPackagedList() {
    // Written at once and not by the manager's delayed saving, so that the file is in place before
    // the root reloads.
    mApkFileList.Save(true);
    if (InternalRoot()) InternalRoot()->ReloadNetFileList();
}

void InternalResUpdate::CheckUpdate() {
    std::string installed = ISavedPrefs::GetString(ISavedPrefs::SystemVersion, false);
    if (installed.empty()) installed = DataGameParam::BUNDLE_VERSION_NUMBER;
    m_netInternalPath = Concat(Util::GetNetPath(), RootFolder, installed.substr(0, installed.rfind('.')), "/");
    m_curProcess =
        ComparisonVersion(installed, AnnouncedVersion()) ? EProcess::DownloadNetFileSystemZip : EProcess::Finished;
}

Routine InternalResUpdate::DownloadNetFileSystemZip() {
    std::optional<std::string> archive;
    Routine fetch = ResourceHelpers::Fetch(AddressOf(m_netInternalPath, ListArchiveName), archive);
    co_await fetch;
    // Emptied first, so that `Unzip` cannot come upon the archive or the list of an earlier run.
    RemoveFolder(m_zipTempPath);
    // If the archive cannot be written, `Unzip` finds none and falls back to the plain list. If it
    // did not arrive at all, the update is given up until the next start of the process.
    if (archive) TryOnDisk([&] { Files::Write(m_zipTempPath + ListArchiveName, *archive, {.sync = false}); });
    m_curProcess = archive ? EProcess::Unzip : EProcess::Finished;
}

void InternalResUpdate::Unzip() {
    const std::string archive = m_zipTempPath + ListArchiveName;
    const bool unzipped = Files::Exists(archive) && UtilZip::UnzipFile(archive, m_zipTempPath);
    // Empty text stands for each way this can fail: no archive, a failed unpacking, or no list
    // inside. They all lead to `DownloadNetFileSystem`.
    mNetFileListContent = unzipped ? Files::TryRead(m_zipTempPath + ListName).value_or("") : "";
    RemoveFolder(m_zipTempPath);
    m_curProcess = mNetFileListContent.empty() ? EProcess::DownloadNetFileSystem : EProcess::CollectUpdateFileList;
}

Routine InternalResUpdate::DownloadNetFileSystem() {
    std::optional<std::string> text;
    Routine fetch = ResourceHelpers::Fetch(AddressOf(m_netInternalPath, ListName), text);
    co_await fetch;
    mNetFileListContent = text.value_or("");
    m_curProcess = text ? EProcess::CollectUpdateFileList : EProcess::Finished;
}

void InternalResUpdate::CollectUpdateFileList() {
    FileList installed, remote;
    // A list that cannot be read stays empty, and then every offered file counts as new.
    TryOnDisk([&] { installed.Load(InstalledListPath()); });
    // The path only names the list here; the content is the server's.
    remote.Load(InstalledListPath(), mNetFileListContent);
    FileInfoList offered;
    remote.CollectSystemRes(Root, offered);

    mUpdateFileInfoList = offered.Filter([&](const Shared<FileSystemInfo>& info) {
        // Matched without the extension, so a file that only changed its extension is still
        // compared by digest.
        const Shared<FileSystemInfo> present = installed.FindInfo(info->fileNameNoExt);
        return !present || present->md5 != info->md5;
    });
    // Counted from zero, as this step can run again and must not add to an earlier sum.
    mUpdateFileSize = 0;
    for (const auto& info : mUpdateFileInfoList) mUpdateFileSize += info->size;
    mloadedFiles.clear();

    if (mUpdateFileInfoList.empty())
        m_curProcess = EProcess::Finished;
    else if (UpdateMegabytes() < Constant::UPDATE_TIPS_THRESHOLD)
        m_curProcess = EProcess::DownloadUpdateFileList;
    else
        m_curProcess = EProcess::UpdateTips;
}

// Rounded to hundredths, and used both for the choice to ask the player and for the size in the
// question, so the two agree.
float InternalResUpdate::UpdateMegabytes() const {
    return Numbers::Round(mUpdateFileSize / ResourceHelpers::BytesPerMegabyte * 100) / 100.f;
}

void InternalResUpdate::UpdateTips() {
    // Set before the alert is shown: otherwise `Drive` would run this step again with the next
    // frame and ask anew. From here on the player's answer sets the process.
    m_curProcess = EProcess::Idle;
    const std::string message = Format("A new game patch {} is available. The new patch is {:.2f} MB. Update now?",
                                       AnnouncedVersion(), std::max(UpdateMegabytes(), Constant::UPDATE_TIPS_MIN));
    // If the question cannot be shown, no answer would ever come, so the process ends without the
    // update.
    if (!ResourceAlert{message, GoTo(EProcess::DownloadUpdateFileList)}.Show()) m_curProcess = EProcess::Finished;
}

Routine InternalResUpdate::DownloadUpdateFileList() {
    ClearDir(m_downloadTempPath);
    for (const Shared<FileSystemInfo>& info : mUpdateFileInfoList) {
        bool succeeded = false;
        Routine fetch = FetchFile(EOrigin::Server, info, succeeded);
        co_await fetch;
        if (!succeeded) {
            Log::Error("#ERR#DownLoadUpdateFileList Fail fileName =" + info->fileName);
            // The remaining files are not tried, and the verification finds the shortfall: if the
            // fourth of ten fails, three files lie in the temp folder and 3 is not 10.
            break;
        }
        mloadedFiles.push_back(info);
    }
    m_curProcess = EProcess::ResourceVerification;
}

void InternalResUpdate::ResourceVerification() {
    // The order matters. The count is checked before anything is moved, and the list is written
    // last: if it were written before a failed move, the next comparison would take its new
    // digests for installed files and not offer them again.
    const bool installed = Files::ListFiles(m_downloadTempPath).size() == mUpdateFileInfoList.size() &&
                           InstallingUpdateList() &&
                           TryOnDisk([&] { Files::Write(InstalledListPath(), mNetFileListContent); });
    m_curProcess = installed ? EProcess::Finished : EProcess::VerificationFailed;
    if (!installed) return;

    if (InternalRoot()) InternalRoot()->ReloadNetFileList();
    Log::Progress("#ERR# InternalResUpdate.ResourceVerification 更新到了新版本,版本号:" + AnnouncedVersion());
    // Recorded only after files and list are in place. After a failure the old version stays, and
    // the next version check offers the update again.
    ISavedPrefs::SetString(ISavedPrefs::SystemVersion, AnnouncedVersion(), false);
    mOnUpdateVersionFinished();
}

void InternalResUpdate::VerificationFailed() {
    // Puts the progress back to zero for another try.
    mloadedFiles.clear();
    // `Idle` holds `Drive` back until the player chooses to download again or to finish.
    m_curProcess = EProcess::Idle;
    RemoveFolder(m_downloadTempPath);
    const ResourceAlert alert{"Update failed. Try again?", GoTo(EProcess::DownloadUpdateFileList),
                              GoTo(EProcess::Finished), true};
    if (!alert.Show()) m_curProcess = EProcess::Finished;
}

// Tries until the file is written or the attempts are used up. `succeeded` must come in false,
// because the loop tests it before the first attempt, and it must outlive the routine, which the
// callers ensure by awaiting it.
Routine InternalResUpdate::FetchFile(EOrigin origin, Shared<FileSystemInfo> info, bool& succeeded) {
    const bool isRemote = origin == EOrigin::Server;
    const std::string address = AddressOf(isRemote ? m_netInternalPath : m_packagedAssetsPath, info->fileName);
    // Both functions take an address and fill in optional bytes, so the loop is the same for
    // server and package.
    const auto obtain = isRemote ? ResourceHelpers::Fetch : ResourceHelpers::ReadPackaged;
    for (int attempt = 0; attempt < MAX_ATTEMPTS_NUMBER && !succeeded; ++attempt) {
        std::optional<std::string> bytes;
        Routine read = obtain(address, bytes);
        co_await read;
        if (!bytes) {
            co_await Seconds(RetrySeconds);
            continue;
        }
        if (isRemote) Log::Info("ResDownLoad.DownloadFile下载成功:{}{}", m_netInternalPath, info->fileName);

        ResourceHelpers::Stored stored;
        Routine store =
            ResourceHelpers::Store(std::move(*bytes), m_downloadTempPath + info->fileName, info->md5, stored);
        co_await store;
        succeeded = stored.written;
        // The player may have made room by the time the wait ends; the attempt is used up all the
        // same, and the next one reads the file again.
        if (stored.diskFull) {
            Routine answer = AwaitFullDiskAnswer();
            co_await answer;
        }
        // Goes back to the loop's condition, which ends the loop if the file was written. Below
        // this only a wrong digest is logged; a file listed without a digest is not compared.
        if (info->md5.empty() || stored.md5 == info->md5) continue;
        Log::Error("download file md5 error:{}{}", info->fileName,
                   isRemote ? "" : Concat(" ,downloadMd5 =", stored.md5, " ,md5 =", info->md5));
    }
}

Routine InternalResUpdate::AwaitFullDiskAnswer() {
    // The log of another thread reaches the question with the next frame.
    co_await NextFrame();
    co_await NextFrame();
    Until answered([] {
        const Ref<LogCollection> log = LogCollection::Get();
        // Without a log collection there is no one to ask, and the wait ends at once.
        return !log || !log->IsAskingAboutFullDisk();
    });
    co_await answered;
}

// A file that cannot be moved does not stop the rest. The temp folder is removed in either case,
// so such a file has to be fetched again.
bool InternalResUpdate::InstallingUpdateList() {
    bool allMoved = true;
    for (const std::string& name : Files::ListFiles(m_downloadTempPath)) {
        const std::string source = m_downloadTempPath + name, target = m_localPath + name;
        try {
            Files::Move(source, target);
            // Told for each file after its move, so that the root's stream learns of the new
            // content under the same name.
            if (InternalRoot()) InternalRoot()->stream().OnFileReplaced(name);
        } catch (const FileError& error) {
            Log::Error("错误：tepfile: {} |targetPath:{}|信息:{}", source, target, error.what());
            allMoved = false;
        }
    }
    RemoveFolder(m_downloadTempPath);
    return allMoved;
}

std::string InternalResUpdate::InstalledListPath() const {
    return m_localPath + ListName;
}

Action<> InternalResUpdate::GoTo(EInternalResProcess process) {
    return {this, [this, process] { m_curProcess = process; }};
}

} // namespace Zandrel
