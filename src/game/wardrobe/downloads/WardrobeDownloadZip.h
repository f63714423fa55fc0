#pragma once

#include "game/resources/lists/FileList.h"

namespace Zandrel {

class FileSystem;
class ResDownloadList;

/// The steps of a pack run.
enum class EWardrobeZipSegment {
    CheckLocal = 0,
    CountLocalFile = 1,
    DownLoadZip = 2,
    UnZip = 3,
    Finish = 4,
    Count = 5
};

/// Makes sure the packs that the service names are on the device while the loading window shows: each pack comes
/// whole, or only its missing files, whichever costs less, and what came whole is unzipped.
class WardrobeDownloadZip : public Component {
public:
    /// Up to this average size of a missing file a whole pack is preferred.
    static constexpr int DOWNLOAD_AVERAGE_SIZE = 102400;

    void StartDownload(Action<> finished);

    /// Whether a pack with some of its files missing comes whole.
    static bool PrefersWholePack(int total, int totalSize, int missing, int missingSize);

private:
    Routine RunSegments();
    void CheckLocal();
    void CountLocalFile();
    void DownLoadZip();
    Routine UnZip();
    void Finish();
    void Next(EWardrobeZipSegment segment);

    List<std::string> listZipName;
    Action<> finishCB;
    EWardrobeZipSegment curZipSegment = EWardrobeZipSegment::CheckLocal;
    bool segmentFinish = false;
    Ref<FileSystem> wardrobeFS;
    List<std::string> listNeedZipName;
    List<std::string> listNeedFileName;
    Shared<ResDownloadList> mResDownloadList;
    FileList::ZipGroups dicLocalZip;
    FileList::ZipGroups dicNetZip;
    RoutineHandle m_run;
    RoutineHandle m_unzip;
};

} // namespace Zandrel
