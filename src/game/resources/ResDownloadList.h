#pragma once

#include "game/resources/DownloadFileInfo.h"

namespace Zandrel {

/// The files that one screen needs before it can go on. Make it with `MakeShared`; once started it stays alive until
/// its downloads have ended, whether or not anyone holds it.
///
///     m_batch = MakeShared<ResDownloadList>();
///     m_batch->AddFile("Books/x/bg/hall");
///     m_batch->DownloadStart({this, &Loading::OnArrived});
class ResDownloadList : public std::enable_shared_from_this<ResDownloadList> {
public:
    /// Is given the record's `url`. It is not called for a file that needed no download.
    using OnFileEnded = Action<EResDownloadStatus, const std::string&>;

    void AddFile(std::string_view fileName, OnFileEnded callback = {});
    /// The action runs once every file has ended, even in failure; at once when all are present or unlisted.
    void DownloadStart(Action<> onAllFinished = {});
    /// Forgets that action. The downloads and their own callbacks go on.
    void StopDownLoad();

    bool IsCompleted() const;
    /// By bytes. It passes 1 when files turn out larger than listed.
    float GetProgress() const;
    int GetLoadedSize() const;
    int GetTotalSize() const;
    /// Of every added file, present or not.
    int GetRealTotalSize() const;
    List<Shared<DownloadFileInfo>> GetLoadedFileList() const;
    List<Shared<DownloadFileInfo>> GetDownFileList() const;

private:
    /// A name has a record in each root that lists it.
    struct Waiting {
        int records = 0;
        /// The first that failed, else the first that ended.
        Shared<DownloadFileInfo> outcome;
    };

    void OnFileLoadFinished(const std::string& name, const Shared<DownloadFileInfo>& file);

    List<Action<>> mOnAllFinished;
    /// By the names that were added: what had to be downloaded, and what of it has ended.
    Dict<std::string, Shared<DownloadFileInfo>> mFileList;
    Dict<std::string, Shared<DownloadFileInfo>> mLoadedFileList;
    Dict<std::string, Waiting> m_waiting;
    int64_t mTotalSize = 0;
    int64_t mLoadedSize = 0;
    Dict<std::string, List<OnFileEnded>> mUrlDic;
};

} // namespace Zandrel
