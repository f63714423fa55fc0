/*
 * Keeps a player's story saves in two places: an index held in memory and written as one file, and
 * a separate file for each chapter. Reading tries the chapter's file first and falls back on the
 * index. Saving a chapter writes its file and then takes the copies out of the index, so chapters
 * move from the index to files as they are played. Removals from memory set `m_isIndexStale`, and
 * the index is written again when a caller finds that flag set. `LoadLocalData` has to run for the
 * current user before anything is saved, since the paths follow the user's id.
 */
#include "game/playerdata/saves/DataLocalRecord.h"

#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/kernel/util/UtilAesEncrypt.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/state/DataStoryBookRecord.h"
#include "game/reader/state/OldSaveRecords.h"
#include "game/reader/state/StoryDataMgr.h"

namespace Zandrel {
namespace {

// Stands before encrypted content. Text without it is taken as plain JSON, so unencrypted saves
// can be read too.
constexpr std::string_view EncryptedMark = "AES=";

// The members of the index
constexpr auto VersionKey = "0";
constexpr auto BookRecordsKey = "1";
constexpr auto OldRecordsKey = "2";

// The levels of the reports to the service
constexpr int IndexFault = 10;
constexpr int ChapterFault = 5;

std::string Encrypted(const Json& json) {
    const std::string cipher = UtilAesEncrypt::AesEncrypt(json.Dump());
    // Never replace a save with nothing.
    if (cipher.empty()) throw Error("A save could not be encrypted");
    return Concat(EncryptedMark, cipher);
}

// The byte order mark has to go first, or `EncryptedMark` would not be found at the start and the
// cipher would be passed on as if it were JSON.
std::string Decrypted(std::string_view text) {
    text = Strings::WithoutByteOrderMark(text);
    return text.starts_with(EncryptedMark) ? UtilAesEncrypt::AesDecrypt(text.substr(EncryptedMark.size()))
                                           : std::string(text);
}

// Worked out from the current user at each call. If the user changes without a fresh
// `LoadLocalData`, the next write would put the former player's records into the new player's
// index.
std::string IndexPath() {
    return Files::Join(Paths::Data(), Concat("Persistence_", UserData().m_iUserID, ".cd"));
}

std::string StoryKey(const Shared<DataOfficialBook>& book) {
    return Concat(book->m_iBigBookId);
}

} // namespace

// Memory is cleared before the file is looked for, so a missing, empty or damaged index leaves no
// records of the former player behind.
void DataLocalRecord::LoadLocalData() {
    bookRecords.clear();
    oldStoryRecords.clear();
    oldSaveCount = 0;
    m_isIndexStale = false;
    if (!Files::Exists(IndexPath())) return;
    try {
        const auto index = DecodeIndex(Files::Read(IndexPath()));
        if (!index) return;
        // An index of another version is not read: the maps stay empty and the count below is 0.
        if (StoryDataMgr::VersionOf(*index) == StoryDataMgr::CurrentVersion) FromJson(*index);
        // Counted now, because `GetBookRecord` adds records later on.
        oldSaveCount = bookRecords.Count();
    } catch (const Error& error) {
        Log::Error("----OldRecordUser Load error={}", error.what());
    }
}

std::optional<Json> DataLocalRecord::DecodeIndex(std::string_view content) {
    const std::string text = Decrypted(content);
    if (text.empty()) return std::nullopt;
    return Json::Parse(text);
}

void DataLocalRecord::SaveVersion5Data() {
    Files::WriteLater(IndexPath(), Encrypted(ToJson()));
    m_isIndexStale = false;
}

Json DataLocalRecord::ToJson() const {
    Json index = Json::Object({{VersionKey, StoryDataMgr::CurrentVersion}});
    // Stays null until a record is set, so an index without stories has no such member at all.
    Json records;
    for (const auto& [bigBookId, record] : bookRecords) records.Set(bigBookId, record->ToJson());
    if (!records.IsNull()) index.Set(BookRecordsKey, std::move(records));
    if (!oldStoryRecords.empty()) index.Set(OldRecordsKey, Json::Write(oldStoryRecords));
    return index;
}

void DataLocalRecord::FromJson(const Json& jd) {
    if (const Json* records = jd.Find(BookRecordsKey)) {
        for (const auto& [bigBookId, json] : records->AsObject()) {
            // The record is made before the JSON is checked, so a story with an unreadable record
            // still gets an empty one and the loop goes on to the next.
            auto& record = bookRecords.GetOrAdd(bigBookId);
            if (!record) record = MakeShared<DataStoryBookRecord>();
            if (json.IsObject())
                record->FromJson(json);
            else
                HttpMsgReq::SendClientErrorReq("解析错误：" + json.Dump(), "Client", "GameRecord", "转换Json失败",
                                               IndexFault);
        }
    }
    // Caught here so that damaged old records do not cost the book records read above, and
    // `LoadLocalData` can go on to count them.
    try {
        if (const Json* old = jd.Find(OldRecordsKey)) oldStoryRecords = Json::Read<OldRecords>(old->ToText());
    } catch (const JsonError&) {
        HttpMsgReq::SendClientErrorReq("解析旧存档oldStoryRecords失败", "Client", "GameRecord", "", IndexFault);
    }
}

// Never gives null. Asking for an unknown story adds an empty record to the map, and the next
// index write includes it.
Shared<DataStoryBookRecord> DataLocalRecord::GetBookRecord(int bigBookId, bool isLoadNewFormat) {
    auto& record = bookRecords.GetOrAdd(Concat(bigBookId));
    if (!record) record = MakeShared<DataStoryBookRecord>();
    return record;
}

Shared<StoryDataMgr> DataLocalRecord::GetLocalStoryDataMgr(const Shared<DataOfficialBook>& book,
                                                           const Shared<DataOfficialBookRead>& bookReadData,
                                                           bool reload) {
    auto data = MakeShared<StoryDataMgr>();
    const std::string key = DataStoryBookRecord::ChapterKey(book->m_iId, book->GetCurChapterId());
    if (GetSplitFileSave(*data, book, key)) return data;
    // Looked up with `Get` rather than `GetBookRecord`, so that reading a story does not add a
    // record for it.
    const auto record = bookRecords.Get(StoryKey(book));
    auto inIndex = record ? record->GetChapterRecord(key) : nullptr;
    // `data` is still fresh at this point, since `GetSplitFileSave` fills it only when it
    // succeeds.
    if (!inIndex) return data;
    TATools::SendOldBookSave(oldSaveCount);
    return inIndex;
}

bool DataLocalRecord::GetSplitFileSave(StoryDataMgr& data, const Shared<DataOfficialBook>& book,
                                       const std::string& key) {
    const std::string text = LoadSaveBookFile(book->m_iBigBookId, key);
    // A missing file ends here quietly. Text that is there but is not a JSON object is logged and
    // reported below.
    if (text.empty()) return false;
    const auto json = Json::TryParse(text);
    if (!json || !json->IsObject()) {
        Log::Error("#ERR#LocalRecord Chapter Parse Fail content ={}", text);
        HttpMsgReq::SendClientErrorReq("SaveContent =" + text, "Client", "Save", key, ChapterFault);
        return false;
    }
    data.FromJson(*json);
    return true;
}

std::string DataLocalRecord::LoadSaveBookFile(int bigBookId, const std::string& key) const {
    try {
        return DecodeSaveFile(Files::TryRead(ChapterPath(bigBookId, key)).value_or(""));
    } catch (const DataError&) {
        // Logged where it was thrown.
        return "";
    }
}

// Undoes `GetSaveContent` in reverse: that encrypts and then compresses, so this must uncompress
// before it decrypts.
std::string DataLocalRecord::DecodeSaveFile(std::string_view content) {
    return Decrypted(UtilString::GZipUncompress(content));
}

void DataLocalRecord::SaveChapterRecord(const Shared<DataOfficialBook>& book, StoryDataMgr& data) {
    const int chapterId = book->GetCurChapterId();
    const auto record = GetBookRecord(book->m_iBigBookId);
    // Has to come before `SaveChapterData`, which overwrites `chapterId`. If the record still has
    // chapters in the index and was at chapter 12, saving chapter 13 marks the index stale, and
    // `RemoveFromIndex` then writes it with the new chapter.
    if (!record->chapterRecords.empty() && record->chapterId != chapterId) m_isIndexStale = true;
    // The file comes first: should the game die between the two, the chapter has two saves rather than none.
    SaveChapterData(book, chapterId, &data);
    RemoveFromIndex(book->m_iBigBookId, DataStoryBookRecord::ChapterKey(book->m_iId, chapterId));
}

void DataLocalRecord::SaveChapterData(const Shared<DataOfficialBook>& book, int chapterId, StoryDataMgr* dataMgr) {
    // Without a state, the call just makes sure that the story's folder exists.
    if (!dataMgr) {
        FolderCheck(book->m_iBigBookId);
        return;
    }
    GetBookRecord(book->m_iBigBookId)->chapterId = chapterId;
    // Stamped before `ToJson`, so that the time goes into the file.
    dataMgr->saveTime = UtilTime::GetServerTime();
    const std::string key = DataStoryBookRecord::ChapterKey(book->m_iId, chapterId);
    Files::WriteLater(ChapterPath(book->m_iBigBookId, key), GetSaveContent(dataMgr->ToJson()));
}

// Dropping the old record merely marks the index stale; a later `RemoveFromIndex` or
// `RemoveBookRecord` writes it.
void DataLocalRecord::SaveBookRecordToMemory(const Shared<DataOfficialBook>& book, const StoryDataMgr& data) {
    RemoveOldBookRecord(book);
    GetBookRecord(book->m_iBigBookId)->endStorage = data.storageInfo;
}

std::string DataLocalRecord::GetSaveContent(const Json& jsonData) {
    return UtilString::GZipCompress(Encrypted(jsonData));
}

// Memory goes first, so the index is written without the story. That write is queued, and the
// flush in `RemoveBookData` completes it before the chapter files are deleted.
void DataLocalRecord::RemoveBookRecord(const Shared<DataOfficialBook>& book) {
    RemoveBookRecordMemory(book);
    if (m_isIndexStale) SaveVersion5Data();
    RemoveBookData(book);
}

void DataLocalRecord::RemoveChapterRecord(const Shared<DataOfficialBook>& book, int chapterId) {
    const std::string key = DataStoryBookRecord::ChapterKey(book->m_iId, chapterId);
    RemoveChapterData(book->m_iBigBookId, key);
    RemoveFromIndex(book->m_iBigBookId, key);
}

// Both maps are cleared of the key before a single write. The flag may have been set earlier, so
// the index can be written even when neither map held the key.
void DataLocalRecord::RemoveFromIndex(int bigBookId, const std::string& key) {
    if (GetBookRecord(bigBookId)->RemoveChapterRecord(key)) m_isIndexStale = true;
    const auto old = oldStoryRecords.Get(Concat(bigBookId));
    if (old && old->saves.Remove(key)) m_isIndexStale = true;
    if (m_isIndexStale) SaveVersion5Data();
}

void DataLocalRecord::RemoveBookRecordMemory(const Shared<DataOfficialBook>& book) {
    if (bookRecords.Remove(StoryKey(book))) m_isIndexStale = true;
    RemoveOldBookRecord(book);
}

void DataLocalRecord::RemoveOldBookRecord(const Shared<DataOfficialBook>& book) {
    if (oldStoryRecords.Remove(StoryKey(book))) m_isIndexStale = true;
}

// A file that cannot be deleted is logged, and does not hold up the restart.
void DataLocalRecord::RemoveBookData(const Shared<DataOfficialBook>& book) {
    const std::string folder = BookFolder(book->m_iBigBookId);
    // Finishes the queued writes first; otherwise a waiting chapter could be written after the
    // listing and bring a deleted save back.
    Files::Flush();
    // Each file is guarded on its own, so one failure does not keep the rest from being deleted.
    for (const std::string& name : Files::ListFiles(folder)) Guarded([&] { Files::Delete(folder + name); });
}

void DataLocalRecord::RemoveChapterData(int bigBookId, const std::string& key) {
    Guarded([&] { Files::Delete(ChapterPath(bigBookId, key)); });
}

std::string DataLocalRecord::GetBookSaveFolderName() const {
    // Can be kept across a change of user, since the user's id is added in `BookFolder`.
    if (mSaveFolderName.empty()) mSaveFolderName = Files::Join(Paths::Data(), "Save");
    return mSaveFolderName;
}

bool DataLocalRecord::SaveFolderIsExist(int bigBookId) const {
    return Files::IsFolder(BookFolder(bigBookId));
}

std::string DataLocalRecord::FolderCheck(int bigBookId) const {
    std::string folder = BookFolder(bigBookId);
    Files::CreateFolder(folder);
    return folder;
}

// Ends in a slash because callers append file names directly: user 7, story 12 and key "3_45" give
// ".../Save/7/12/3_45.save".
std::string DataLocalRecord::BookFolder(int bigBookId) const {
    return Format("{}/{}/{}/", GetBookSaveFolderName(), UserData().m_iUserID, bigBookId);
}

std::string DataLocalRecord::ChapterPath(int bigBookId, const std::string& key) const {
    return BookFolder(bigBookId) + key + ".save";
}

} // namespace Zandrel
