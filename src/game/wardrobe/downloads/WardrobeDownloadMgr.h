#pragma once

#include "game/resources/DownloadFileInfo.h"

namespace Zandrel {

class ResDownloadList;

/// Told of each wardrobe file that arrived in the background.
using DownloadFinishedDelegate = Action<EResDownloadStatus, const std::string&>;

/// Fetches every single wardrobe file in the background once the wardrobe is open, and tells observers, such as item
/// cells waiting for their icons, as each arrives.
class WardrobeDownloadMgr : public Object {
public:
    void StartDownLoad();
    /// Files asked for keep arriving and being told.
    void StopDownLoad();
    void AddObserver(DownloadFinishedDelegate observer);
    void RemoveObserver(const Object* owner);

private:
    void OnDownloadFinish(EResDownloadStatus status, const std::string& fileName);
    void Notify(EResDownloadStatus status, const std::string& fileName);

    Shared<ResDownloadList> mResDownloadList;
    List<DownloadFinishedDelegate> mDownloadFinishedDelegate;
};

} // namespace Zandrel
