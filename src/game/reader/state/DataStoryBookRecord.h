#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class DataOfficialBook;
class DataStoryStorageInfo;
class StoryDataMgr;

/// A story between two chapters. It goes to the service at a chapter's end, and carries the storage into the next.
class DataStoryBookRecord {
public:
    DataStoryBookRecord();

    /// "1203_5" for chapter 5 of edition 1203.
    static std::string ChapterKey(int bookId, int chapterId);

    Json ToJson() const;
    void FromJson(const Json& jd);
    /// Makes `lastStorage` the storage that the book's current chapter starts from, none for the first, and shares both
    /// storages with `local`. Tells whether this record changed.
    bool SyncRecord(DataStoryBookRecord& local, const Shared<DataOfficialBook>& book);

    Shared<StoryDataMgr> GetChapterRecord(const std::string& key) const;
    void SetChapterRecord(int bookId, int chapterId, Shared<StoryDataMgr> data);
    /// Tells whether there was one.
    bool RemoveChapterRecord(const std::string& key);

    int version = 5;
    /// The chapter that it was last saved for.
    int chapterId = 1;
    /// At the start of the current chapter, and at the end of the last one finished. Either may be empty.
    Shared<DataStoryStorageInfo> lastStorage;
    Shared<DataStoryStorageInfo> endStorage;
    int saveTime = 0;
    /// By chapter key. Chapters saved nowadays have files of their own instead.
    Dict<std::string, Shared<StoryDataMgr>> chapterRecords;
};

} // namespace Zandrel
