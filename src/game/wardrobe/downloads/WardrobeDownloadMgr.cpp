/*
 * Puts the net list's wardrobe files, zip packs aside, on one download list and relays the
 * successful arrivals to the registered observers. Each file is bound to OnDownloadFinish as it is
 * added, before the list starts, and Notify passes the result on from there. Observers are kept
 * apart from the download list, so they can register before or after a start.
 */
#include "game/wardrobe/downloads/WardrobeDownloadMgr.h"

#include "game/resources/FileSystem.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResDownloadList.h"
#include "game/resources/lists/FileList.h"

namespace Zandrel {

void WardrobeDownloadMgr::StartDownLoad() {
    FileInfoList files;
    FileSystemMgr::Get()->wardrobeFileSystem()->NetList().CollectAllWardrobeRes(files);
    mResDownloadList = MakeShared<ResDownloadList>();
    for (const Shared<FileSystemInfo>& file : files)
        if (!file->fileName.ends_with(".zip"))
            mResDownloadList->AddFile(file->fileName, {this, &WardrobeDownloadMgr::OnDownloadFinish});
    mResDownloadList->DownloadStart();
}

void WardrobeDownloadMgr::StopDownLoad() {
    if (mResDownloadList) mResDownloadList->StopDownLoad();
}

void WardrobeDownloadMgr::AddObserver(DownloadFinishedDelegate observer) {
    mDownloadFinishedDelegate.push_back(std::move(observer));
}

void WardrobeDownloadMgr::RemoveObserver(const Object* owner) {
    mDownloadFinishedDelegate.RemoveIf(
        [owner](const DownloadFinishedDelegate& observer) { return observer.GetOwner() == Owner(owner); });
}

void WardrobeDownloadMgr::OnDownloadFinish(EResDownloadStatus status, const std::string& fileName) {
    if (status == EResDownloadStatus::Success) Notify(status, fileName);
}

void WardrobeDownloadMgr::Notify(EResDownloadStatus status, const std::string& fileName) {
    // Walks a copy, so an observer may add or remove observers during its call.
    for (const DownloadFinishedDelegate& observer : List(mDownloadFinishedDelegate))
        if (observer) observer(status, fileName);
}

} // namespace Zandrel
