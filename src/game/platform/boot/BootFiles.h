#pragma once

#include "game/kernel/Prelude.h"
#include "game/resources/lists/FileSystemInfo.h"

namespace Zandrel {

class DownloadFileInfo;
class ResDownloadList;

/// The downloads that the boot waits for. Each goes on after a failure: what is missing shows when it is loaded.
class BootFiles : public Object {
public:
    /// The version that the client runs: the stored one, which an update may have raised, unless it belongs to
    /// another release of the app. Then the installed resources of that release are emptied.
    static std::string CheckVersion();

    /// Fetches the roots' manifests, the archive of the tables, and the tables that all books share.
    void StartLoader();
    bool HasDependencies() const;
    /// Makes the tables current: from the archive, and then one by one for whatever it lacked.
    void HandleUnzip(Action<> done);
    void DownLoadWardrobeDefaultRes(Action<> done);

private:
    static Shared<ResDownloadList> Download(const FileInfoList& files, Action<> done);
    /// The file that says that the archive at hand has been unpacked.
    static std::string MarkerPath();
    static bool JudgeHaveConfigZip(const List<Shared<DownloadFileInfo>>& files);
    static void HandleUnzipSuccessMark(const List<Shared<DownloadFileInfo>>& files);
    static void UnzipSingleFinished(const List<std::string>& configZipFileList);
    void DownLoadConfig(Action<> done);

    // The batches of the dependencies, of the tables one by one, and of the wardrobe's defaults
    Shared<ResDownloadList> mResDownloadList;
    Shared<ResDownloadList> mConfigDownloadList;
    Shared<ResDownloadList> mWardrobeDefaultDownloadList;
};

} // namespace Zandrel
