#pragma once

#include "game/resources/DownloadFileInfo.h"
#include "game/resources/lists/FileList.h"

namespace Zandrel {

class BaseStream;

/// One resource root: a folder of the data folder, the server's list of what belongs there (the net list), the list of
/// what has arrived (the local list), and the stream that loads it. A file is current when both lists give it the
/// same digest.
class FileSystem : public Object {
public:
    FileSystem(EResDownloadDir dir, std::unique_ptr<BaseStream> stream);
    ~FileSystem() override;

    EResDownloadDir Dir() const { return mDir; }
    BaseStream& stream() const { return *mStream; }

    /// Fetches the net list if the service has announced a newer one, then reads the lists in the background. The root
    /// is not ready until then, and always becomes so, if need be with its old list or an empty one.
    void CheckResVer();
    bool IsReady() const;
    /// Merges the net list's file into the list, at once.
    void ReloadNetFileList();

    std::string GetVersion() const;
    /// The setting that holds the version last fetched.
    static std::string VersionKey(EResDownloadDir dir);
    std::string GetLocalFileListPath() const;
    std::string GetFileListPath() const;
    std::string GetFileListZipPath() const;
    /// The root's folder, without and with a closing slash.
    std::string GetFileListRoot() const;
    std::string GetFileStreamPath() const;
    /// The address that the root's folder lies below.
    std::string GetFileRoot() const;

    /// Nothing for a name that the root does not list, and a record with an empty `url` for a file that is present.
    Shared<DownloadFileInfo> DownloadFile(const std::string& fileName,
                                          int priority = DownloadFileInfo::DefaultPriority);
    /// As the stream sees it. None of these three looks at the disk.
    bool IsFileExists(const std::string& fileName) const;
    bool IsFileExistsInFileList(std::string_view fileName) const;
    bool IsFileExistInNetFileList(std::string_view fileName) const;
    Shared<FileSystemInfo> FindFileInfo(std::string_view fileName) const;
    Shared<FileSystemInfo> FindLocalFileInfo(std::string_view fileName) const;
    /// Both are empty for an unlisted name. The address is the real one only for the disk root.
    std::string GetFullPath(std::string_view fileName) const;
    std::string GetNetPath(std::string_view fileName) const;

    /// For whoever puts files into the root's folder: record each, then save.
    void AddLocalFileInfo(std::string_view fileName, int size, std::string_view md5, int lastWriteTime, int disk,
                          std::string_view zipName);
    void SaveLocalFileList();
    void RemoveAllRes();
    /// All but its covers.
    void RemoveBookRes(std::string_view bookName);

    FileList::ZipGroups GetDicZipInfo_Local() const;
    FileList::ZipGroups GetDicZipInfo_Net() const;
    /// Of the local list.
    FileList::Folders GetAllBookDir() const;
    /// For its collections: `root.NetList().CollectSystemConfigRes(files)`.
    const FileList& NetList() const { return *mNetFileList; }
    void CollectDependRes(FileInfoList& files) const;
    void CollectSystemRes(FileInfoList& files) const;

private:
    struct LoadedLists {
        Shared<FileList> net;
        Shared<FileList> local;
        bool failed = false;
    };

    std::string Name() const;
    std::string UnzipMarkerPath() const;
    bool IsListOutdated() const;
    void FetchList(std::string_view name, OnFileLoaded next);
    void StoreVersion(const Shared<DownloadFileInfo>& download);
    void DownLoadZipFinisehd(Shared<DownloadFileInfo> download);
    void OnInitLoadFinished(Shared<DownloadFileInfo> download);
    void OnFileLoadFinished(Shared<DownloadFileInfo> download);
    void ForgetVersion();
    /// Read at once if need be, so that a change never replaces a list that has not been seen.
    FileList& LocalListToChange();

    const EResDownloadDir mDir;
    std::unique_ptr<BaseStream> mStream;
    Shared<FileList> mLocalFileList;
    Shared<FileList> mNetFileList;
    bool mReady = false;
    bool m_localListRead = false;
    /// Count the version checks and the reads of the net list: of each, only the last one begun counts.
    int m_checks = 0;
    int m_netReads = 0;
};

} // namespace Zandrel
