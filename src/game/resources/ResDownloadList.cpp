#include "game/resources/ResDownloadList.h"

#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResourceHelpers.h"

namespace Zandrel {

void ResDownloadList::AddFile(std::string_view fileName, OnFileEnded callback) {
    mUrlDic.GetOrAdd(fileName).push_back(std::move(callback));
}

void ResDownloadList::DownloadStart(Action<> onAllFinished) {
    for (const std::string& name : mUrlDic.Keys()) {
        const OnFileLoaded ended(Owner::None(), [self = shared_from_this(), name](Shared<DownloadFileInfo> file) {
            self->OnFileLoadFinished(name, file);
        });
        m_waiting.GetOrAdd(name).records += FileSystemMgr::Get()->DownloadFile(name, mFileList, ended);
    }
    mTotalSize = 0;
    for (const auto& [name, file] : mFileList) mTotalSize += file->size;
    Log::Info("资源下载总数： {}", mTotalSize / ResourceHelpers::BytesPerMegabyte);

    if (IsCompleted())
        onAllFinished();
    else
        mOnAllFinished.push_back(std::move(onAllFinished));
}

void ResDownloadList::StopDownLoad() {
    mOnAllFinished.clear();
}

bool ResDownloadList::IsCompleted() const {
    return mLoadedFileList.size() == mFileList.size();
}

float ResDownloadList::GetProgress() const {
    return mTotalSize == 0 ? 1 : float(mLoadedSize) / float(mTotalSize);
}

int ResDownloadList::GetLoadedSize() const {
    return Numbers::Narrow(mLoadedSize);
}

int ResDownloadList::GetTotalSize() const {
    return Numbers::Narrow(mTotalSize);
}

int ResDownloadList::GetRealTotalSize() const {
    int64_t size = 0;
    for (const auto& [name, callbacks] : mUrlDic) size += FileSystemMgr::Get()->GetFileSize(name);
    return Numbers::Narrow(size);
}

List<Shared<DownloadFileInfo>> ResDownloadList::GetLoadedFileList() const {
    return mLoadedFileList.Values();
}

List<Shared<DownloadFileInfo>> ResDownloadList::GetDownFileList() const {
    return mFileList.Values();
}

void ResDownloadList::OnFileLoadFinished(const std::string& name, const Shared<DownloadFileInfo>& file) {
    Waiting& waiting = m_waiting[name];
    if (!waiting.outcome || (file->status == EResDownloadStatus::Failed && waiting.outcome->status != file->status))
        waiting.outcome = file;
    if (--waiting.records > 0) return;

    const Shared<DownloadFileInfo> outcome = std::exchange(waiting.outcome, {});
    if (mLoadedFileList.TryAdd(name, outcome)) mLoadedSize += mFileList[name]->size;
    if (IsCompleted())
        for (const Action<>& action : std::exchange(mOnAllFinished, {})) action();
    for (const OnFileEnded& callback : List(mUrlDic[name])) callback(outcome->status, outcome->url);
}

} // namespace Zandrel
