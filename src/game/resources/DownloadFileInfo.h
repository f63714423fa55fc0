#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

enum class EResDownloadStatus { Loading, Success, Failed };
ENUM_NAMES(EResDownloadStatus, Loading, Success, Failed)

class DownloadFileInfo;
/// Called when a download has ended, in success or not.
using OnFileLoaded = Action<Shared<DownloadFileInfo>>;

/// One download from the content server, shared by the queue and all who asked for it.
class DownloadFileInfo : public std::enable_shared_from_this<DownloadFileInfo> {
public:
    /// Lower numbers are served first.
    static constexpr int DefaultPriority = 255;

    void AddCallBack(OnFileLoaded callback);
    /// In the order added, once.
    void ExecuteCallBack();
    /// Gives up the callbacks without calling them.
    List<OnFileLoaded> TakeCallBacks();
    /// Below 0 when this is served first: by priority, then the one queued later.
    int CompareTo(const DownloadFileInfo& other) const;

    /// The name it was asked for under; empty for a list.
    std::string fileName;
    /// The path below `rootDir`, and below the data folder. A root answers with an empty one for a file that is
    /// present.
    std::string url;
    /// Both as listed, and after a success as received. An empty digest is not checked.
    int size = 0;
    std::string md5;
    std::string zipName;
    std::string downloadTag;
    /// The service's time at queueing, in seconds; `enterTime` has it in milliseconds.
    int lastWriteTime = 0;
    EResDownloadStatus status = EResDownloadStatus::Loading;
    bool saveToDisk = true;
    std::string rootDir;
    int priority = DefaultPriority;
    int64_t enterTime = 0;
    int tryTimes = 0;
    /// Asks with `lastWriteTime` in the place of `version`.
    bool isNoCache = false;
    std::string version;

private:
    List<OnFileLoaded> m_callbacks;
};

} // namespace Zandrel
