#include "game/resources/ResDownloadMgr.h"

#include "engine/canvas/images/RawImage.h"
#include "engine/gfx/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/kernel/util/UtilTime.h"
#include "game/resources/ResourceHelpers.h"

namespace Zandrel {
namespace {

constexpr int MaxAttempts = 5;

} // namespace

Shared<DownloadFileInfo> ResDownloadMgr::StartLoad(const std::string& url, const std::string& rootDir,
                                                   const std::string& md5, const std::string& zipName, OnFileLoaded cb,
                                                   const std::string& version, const std::string& fileName,
                                                   int priority) {
    Shared<DownloadFileInfo>& file = mFiles.GetOrAdd(url);
    if (!file) {
        file = MakeShared<DownloadFileInfo>();
        file->url = url;
        file->rootDir = rootDir;
        file->md5 = md5;
        file->zipName = zipName;
        file->version = version;
        file->fileName = fileName;
        file->priority = priority;
        file->lastWriteTime = UtilTime::GetServerTime();
        file->enterTime = UtilTime::GetServerMSTime();
        file->downloadTag = curDownLoadTag;
    }
    file->AddCallBack(std::move(cb));
    return file;
}

Shared<DownloadFileInfo> ResDownloadMgr::StartLoadFileSystem(const std::string& url, const std::string& rootDir,
                                                             OnFileLoaded cb, const std::string& version) {
    const Shared<DownloadFileInfo> file = StartLoad(url, rootDir, "", "", std::move(cb), version, "");
    file->downloadTag.clear();
    return file;
}

Shared<DownloadFileInfo> ResDownloadMgr::StartLoadFileSystemNoCache(const std::string& url, const std::string& rootDir,
                                                                    OnFileLoaded cb, const std::string& version) {
    const Shared<DownloadFileInfo> file = StartLoadFileSystem(url, rootDir, std::move(cb), version);
    file->isNoCache = true;
    return file;
}

void ResDownloadMgr::ChangeDownloadTagAndClear(std::string_view tag) {
    for (Queue* queue : {&mFiles, &mErrorFiles}) {
        for (const Shared<DownloadFileInfo>& file : queue->Values()) {
            if (file->downloadTag.empty() || file->downloadTag == tag) continue;
            queue->Remove(file->url);
            file->TakeCallBacks();
        }
    }
    curDownLoadTag = tag;
}

void ResDownloadMgr::LoadImageFromNet(const std::string& url, Ref<RawImage> rawImage, OnImageLoaded callback) {
    StartRoutine(LoadImage(url, std::move(rawImage), std::move(callback)));
}

void ResDownloadMgr::AddCoverPriority(EBookCoverType type, int priority) {
    coverDownLoadPriority.Set(type, priority);
}

int ResDownloadMgr::GetCoverPriority(EBookCoverType type) const {
    return coverDownLoadPriority.Get(type, DownloadFileInfo::DefaultPriority);
}

void ResDownloadMgr::OnFrame() {
    Dispatch(m_loaderOne, true);
    if (isFullLoader) Dispatch(m_loaderTwo, true);
    Dispatch(m_loaderError, false);
}

// A record keeps the batches that wait for it, and they keep the record.
void ResDownloadMgr::OnDestroyed() {
    List<Shared<DownloadFileInfo>> files = {m_loaderOne.file, m_loaderTwo.file, m_loaderError.file};
    files.Append(mFiles.Values());
    files.Append(mErrorFiles.Values());
    for (const auto& file : files)
        if (file) file->TakeCallBacks();
    SingletonObject::OnDestroyed();
}

Shared<DownloadFileInfo> ResDownloadMgr::TakeNext(Queue& queue) {
    Shared<DownloadFileInfo> next;
    for (const auto& [url, file] : queue)
        if (!next || file->CompareTo(*next) < 0) next = file;
    if (next) queue.Remove(next->url);
    return next;
}

void ResDownloadMgr::Dispatch(Loader& loader, bool takesNewFiles) {
    if (loader.file) return;
    loader.file = TakeNext(takesNewFiles && !mFiles.empty() ? mFiles : mErrorFiles);
    if (loader.file) StartRoutine(StartLoader(loader));
}

Routine ResDownloadMgr::StartLoader(Loader& loader) {
    const bool isSafe = ResourceHelpers::IsSafeName(loader.file->url);
    bool succeeded = false;
    if (isSafe) {
        Routine attempt = Attempt(loader.file, loader.tag, succeeded);
        co_await attempt;
    }
    const Shared<DownloadFileInfo> file = std::exchange(loader.file, {});
    if (succeeded)
        OnLoadFinished(file, EResDownloadStatus::Success);
    else if (!isSafe || ++file->tryTimes >= MaxAttempts)
        OnLoadFinished(file, EResDownloadStatus::Failed);
    else
        OnAttemptFailed(file);
}

Routine ResDownloadMgr::Attempt(Shared<DownloadFileInfo> file, std::string_view tag, bool& succeeded) {
    const std::string address =
        Concat(file->rootDir, file->url, "?v=", file->isNoCache ? Concat(file->lastWriteTime) : file->version);
    std::optional<std::string> body;
    Routine fetch = ResourceHelpers::Fetch(address, body);
    co_await fetch;
    if (!body || body->empty()) co_return;
    Log::Info("{} ResDownLoad.DownloadFile下载成功:{}", tag, address);

    const int size = Numbers::Narrow(body->size());
    const std::string path = file->saveToDisk ? Files::Join(Paths::Data(), file->url) : "";
    ResourceHelpers::Stored stored;
    Routine store = ResourceHelpers::Store(std::move(*body), path, "", stored);
    co_await store;
    if (!file->md5.empty() && file->md5 != stored.md5)
        Log::Error("download file md5 error:{}?v={}|fileMd5={}|infoMd5 = {}", file->url, file->version, stored.md5,
                   file->md5);
    if (!stored.written) co_return;
    file->md5 = stored.md5;
    file->size = size;
    succeeded = true;
}

void ResDownloadMgr::OnAttemptFailed(const Shared<DownloadFileInfo>& file) {
    if (mErrorFiles.TryAdd(file->url, file)) return;
    for (OnFileLoaded& callback : file->TakeCallBacks()) mErrorFiles[file->url]->AddCallBack(std::move(callback));
}

void ResDownloadMgr::OnLoadFinished(const Shared<DownloadFileInfo>& file, EResDownloadStatus status) {
    file->status = status;
    file->ExecuteCallBack();
}

Routine ResDownloadMgr::LoadImage(std::string url, Ref<RawImage> rawImage, OnImageLoaded callback) {
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        std::optional<std::string> body;
        Routine fetch = ResourceHelpers::Fetch(url, body);
        co_await fetch;
        const Shared<Texture> texture = body ? Texture::FromEncodedChecked(std::move(*body), url) : nullptr;
        if (!texture) continue;
        if (rawImage) rawImage->SetTexture(texture);
        callback(texture, url);
        co_return;
    }
    callback(nullptr, url);
    Log::Warning("LoadFromNet failed:" + url);
}

} // namespace Zandrel
