/*
 * Turns the record into JSON and back under numbered keys, and carries the storage over from one
 * chapter to the next. A finished chapter leaves its result in `endStorage`; `SyncRecord` then
 * compares the saved `chapterId` with where the book stands, and moves or drops that result.
 * Either storage may be null, so it is tested before use.
 */
#include "game/reader/state/DataStoryBookRecord.h"

#include "game/kernel/util/UtilJson.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/state/SaveJson.h"
#include "game/reader/state/StoryDataMgr.h"

namespace Zandrel {
namespace {

constexpr auto VersionKey = "0";
constexpr auto ChapterIdKey = "1";
constexpr auto LastStorageKey = "2";
constexpr auto EndStorageKey = "3";
constexpr auto ChapterRecordsKey = "4";
constexpr auto SaveTimeKey = "5";

} // namespace

DataStoryBookRecord::DataStoryBookRecord()
    : lastStorage(MakeShared<DataStoryStorageInfo>()), endStorage(MakeShared<DataStoryStorageInfo>()) {}

// The underscore keeps book 1, chapter 23 apart from book 12, chapter 3.
std::string DataStoryBookRecord::ChapterKey(int bookId, int chapterId) {
    return Concat(bookId, "_", chapterId);
}

Json DataStoryBookRecord::ToJson() const {
    // Writes the current version, not the one that was read into `version`.
    Json json = Json::Object({{VersionKey, StoryDataMgr::CurrentVersion}, {ChapterIdKey, chapterId}});
    if (lastStorage) SaveJson::SetUnlessNull(json, LastStorageKey, lastStorage->ToJson());
    if (endStorage) SaveJson::SetUnlessNull(json, EndStorageKey, endStorage->ToJson());
    Json chapters;
    for (const auto& [key, state] : chapterRecords) chapters.Set(key, state->ToJson());
    SaveJson::SetUnlessNull(json, ChapterRecordsKey, std::move(chapters));
    json.Set(SaveTimeKey, saveTime);
    return json;
}

void DataStoryBookRecord::FromJson(const Json& jd) {
    UtilJson::FromJson(jd, VersionKey, version);
    UtilJson::FromJson(jd, ChapterIdKey, chapterId);
    UtilJson::FromJson(jd, SaveTimeKey, saveTime);
    // A missing key leaves the storage as it was, which in a new record is the constructor's empty
    // one, not null.
    if (const Json* storage = jd.Find(LastStorageKey)) lastStorage = MakeShared<DataStoryStorageInfo>(*storage);
    if (const Json* storage = jd.Find(EndStorageKey)) endStorage = MakeShared<DataStoryStorageInfo>(*storage);
    for (const auto& [key, state] : SaveJson::MembersOf(jd.Find(ChapterRecordsKey)))
        chapterRecords.Set(key, MakeShared<StoryDataMgr>())->FromJson(state);
}

// With an end storage saved for chapter 4, a book now at 5 starts from it; a book still at 4 keeps
// `lastStorage`, and the end storage is dropped. `changed` has to be worked out first, since the
// steps below clear what it looks at. A second call for the same book returns false.
bool DataStoryBookRecord::SyncRecord(DataStoryBookRecord& local, const Shared<DataOfficialBook>& book) {
    const bool isFirstChapter = book->GetCurChapterOrderNum() == 1;
    const bool changed = endStorage || (isFirstChapter && lastStorage);
    if (isFirstChapter)
        lastStorage = nullptr;
    else if (endStorage && chapterId != book->GetCurChapterId())
        lastStorage = endStorage;
    endStorage = nullptr;
    local.lastStorage = lastStorage;
    local.endStorage = endStorage;
    return changed;
}

Shared<StoryDataMgr> DataStoryBookRecord::GetChapterRecord(const std::string& key) const {
    return chapterRecords.Get(key);
}

void DataStoryBookRecord::SetChapterRecord(int bookId, int chapterId, Shared<StoryDataMgr> data) {
    this->chapterId = chapterId;
    chapterRecords.Set(ChapterKey(bookId, chapterId), std::move(data));
}

bool DataStoryBookRecord::RemoveChapterRecord(const std::string& key) {
    return chapterRecords.Remove(key);
}

} // namespace Zandrel
