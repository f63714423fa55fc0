#pragma once

#include "game/kernel/SingletonObject.h"
#include "game/resources/DownloadFileInfo.h"
#include "game/resources/ResourceTypes.h"

namespace Zandrel {

enum class EBookCoverType;

/// The one queue of downloads from the content server. Up to three run at once, and each is tried five times.
/// Features ask `FileSystemMgr` or a `ResDownloadList`, which know what is present already.
class ResDownloadMgr : public SingletonObject<ResDownloadMgr> {
public:
    /// The texture is empty when the picture could not be had; the text is its address.
    using OnImageLoaded = Action<Shared<Texture>, const std::string&>;

    /// Queues `rootDir` + `url`, to be stored at `url` below the data folder. A file that is still pending keeps its
    /// record, unchanged but for the added callback. A digest that differs is logged, and the file kept all the same.
    Shared<DownloadFileInfo> StartLoad(const std::string& url, const std::string& rootDir, const std::string& md5,
                                       const std::string& zipName, OnFileLoaded cb, const std::string& version,
                                       const std::string& fileName, int priority = DownloadFileInfo::DefaultPriority);
    /// For a file list: it has no digest, and no change of tag drops it.
    Shared<DownloadFileInfo> StartLoadFileSystem(const std::string& url, const std::string& rootDir, OnFileLoaded cb,
                                                 const std::string& version);
    Shared<DownloadFileInfo> StartLoadFileSystemNoCache(const std::string& url, const std::string& rootDir,
                                                        OnFileLoaded cb, const std::string& version);
    /// Drops, without a callback, whatever waits under another tag. The tags are the names of the scenes.
    void ChangeDownloadTagAndClear(std::string_view tag);

    /// A picture from any address, past the queue; it is neither checked nor stored.
    void LoadImageFromNet(const std::string& url, Ref<RawImage> rawImage, OnImageLoaded callback = {});

    void AddCoverPriority(EBookCoverType type, int priority);
    int GetCoverPriority(EBookCoverType type) const;

    /// While false, as it is during reading, the second loader rests.
    bool isFullLoader = true;

private:
    using Queue = Dict<std::string, Shared<DownloadFileInfo>>;

    struct Loader {
        std::string_view tag;
        /// Empty while it is idle.
        Shared<DownloadFileInfo> file;
    };

    void OnFrame() override;
    void OnDestroyed() override;

    static Shared<DownloadFileInfo> TakeNext(Queue& queue);
    void Dispatch(Loader& loader, bool takesNewFiles);
    Routine StartLoader(Loader& loader);
    Routine Attempt(Shared<DownloadFileInfo> file, std::string_view tag, bool& succeeded);
    void OnAttemptFailed(const Shared<DownloadFileInfo>& file);
    void OnLoadFinished(const Shared<DownloadFileInfo>& file, EResDownloadStatus status);
    Routine LoadImage(std::string url, Ref<RawImage> rawImage, OnImageLoaded callback);

    /// By `url`: the files not tried yet, and those whose last attempt failed.
    Queue mFiles;
    Queue mErrorFiles;
    Loader m_loaderOne{"协程1"};
    Loader m_loaderTwo{"协程2"};
    Loader m_loaderError{"协程Error"};
    std::string curDownLoadTag;
    Dict<EBookCoverType, int> coverDownLoadPriority;
};

} // namespace Zandrel
