#pragma once

#include "game/resources/lists/FileList.h"

namespace Zandrel {

enum class EInternalResProcess {
    Idle, ///< not started, stopped, or waiting for the player's answer
    Start,
    CheckLocalResources,
    FirstInstalling,
    CheckAPKResourcesFinally,
    CheckUpdate,
    UpdateTips,
    DownloadNetFileSystemZip,
    Unzip,
    DownloadNetFileSystem,
    CollectUpdateFileList,
    DownloadUpdateFileList,
    ResourceVerification,
    VerificationFailed,
    Finished,
};

/// Keeps the internal root right: copies it from the package at the first start, checks it against the package at
/// later ones, and installs a newer revision of this build when the service announces one. Files gather in "temp/" and
/// are moved in only when all have arrived. The boot starts it and waits for `Finished`.
class InternalResUpdate : public Component {
public:
    /// The action runs only after an update has been installed.
    void StartProcess(Action<> onUpdateVersionFinished = {});
    void StopProcess();
    EInternalResProcess GetCurProcess() const;
    std::string GetProcessText() const;
    /// Both count the update's files, not bytes.
    int GetLoadedSize() const;
    int GetTotalSize() const;

    /// Empties the folder. A failure is logged.
    static void ClearDir(const std::string& path);
    /// True only for a higher revision of the same major, minor and build numbers.
    static bool ComparisonVersion(std::string_view installed, std::string_view announced);

private:
    static constexpr int MAX_ATTEMPTS_NUMBER = 5;

    enum class EOrigin { Package, Server };

    void OnStarted() override;
    Routine Drive();
    Routine RunStep();

    Routine ReadPackagedList();
    void CheckLocalResources();
    Routine FirstInstalling();
    Routine CheckAPKResourcesFinally();
    void CheckUpdate();
    void UpdateTips();
    Routine DownloadNetFileSystemZip();
    void Unzip();
    Routine DownloadNetFileSystem();
    void CollectUpdateFileList();
    Routine DownloadUpdateFileList();
    void ResourceVerification();
    void VerificationFailed();

    /// Fetches one file into the temp folder and checks its digest.
    Routine FetchFile(EOrigin origin, Shared<FileSystemInfo> info, bool& succeeded);
    /// Waits while the player is asked what to do about a full disk.
    Routine AwaitFullDiskAnswer();
    /// Moves the temp folder's files in; false when one of them could not be moved.
    bool InstallingUpdateList();
    void AdoptPackagedList();
    std::string InstalledListPath() const;
    float UpdateMegabytes() const;
    Action<> GoTo(EInternalResProcess process);

    Action<> mOnUpdateVersionFinished;
    FileList mApkFileList;
    FileInfoList mApkFileInfoList;
    std::string mNetFileListContent;
    FileInfoList mUpdateFileInfoList;
    FileInfoList mloadedFiles;
    int64_t mUpdateFileSize = 0;
    /// Folders and addresses, each with its closing slash.
    std::string m_localPath;
    std::string m_downloadTempPath;
    std::string m_zipTempPath;
    std::string m_packagedAssetsPath;
    std::string m_netInternalPath;
    EInternalResProcess m_curProcess = EInternalResProcess::Idle;
};

} // namespace Zandrel
