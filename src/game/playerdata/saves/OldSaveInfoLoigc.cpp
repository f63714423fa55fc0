/*
 * Converts saves of older formats into the current records and chapter states. There are two
 * families: JSON with named members, read through the field tables and the `...Version4...`
 * methods, and older structures such as `ChapterRecord`, `SaveStack` and `StorageInfo`, converted
 * by the `From...` methods. The callers pick the path by version number, and both families end in
 * `StoryDataMgr` and `DataStoryStorageInfo`. Positions, avatars and collections are looked up in
 * `BookContext::Current()`, so the right book must be current before an older structure is
 * converted.
 */
#include "game/playerdata/saves/OldSaveInfoLoigc.h"

#include "game/kernel/util/UtilJson.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/reader/state/DataStoryBookRecord.h"
#include "game/reader/state/SaveJson.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/BookContext.h"

namespace Zandrel {
namespace {

// Each pair ties a JSON member to the field it fills, so a loop can read them all. A field of
// another type, such as `zTime`, needs a line of its own in `StoryDataMgrFromVersion4Json`.
constexpr std::pair<const char*, int StoryDataMgr::*> StateIntegers[] = {
    {"version", &StoryDataMgr::version},   {"chapter", &StoryDataMgr::chapter},
    {"cmdIndex", &StoryDataMgr::cmdIndex}, {"isReadPreface", &StoryDataMgr::isReadPreface},
    {"readTime", &StoryDataMgr::readTime}, {"lastDeep", &StoryDataMgr::lastDeep},
};
constexpr std::pair<const char*, std::string StoryDataMgr::*> StateTexts[] = {
    {"sceneName", &StoryDataMgr::sceneName},   {"sceneColor", &StoryDataMgr::sceneColor},
    {"musicRes", &StoryDataMgr::musicRes},     {"shaderEffect", &StoryDataMgr::shaderEffect},
    {"hangEffect", &StoryDataMgr::hangEffect}, {"cameraPos", &StoryDataMgr::cameraPos},
    {"cameraPosY", &StoryDataMgr::cameraPosY}, {"zCamera", &StoryDataMgr::zCamera},
    {"zCameraR", &StoryDataMgr::zCameraR},
};
constexpr std::pair<const char*, std::string DataStoryRole::*> RoleTexts[] = {
    {"roleName", &DataStoryRole::roleName},   {"nickName", &DataStoryRole::nickName},
    {"lastName", &DataStoryRole::lastName},   {"countryName", &DataStoryRole::countryName},
    {"modelName", &DataStoryRole::modelName},
};
// The role settings that are copied as plain text. "name" fills `nickName`; `roleName` comes from
// the key of the role map instead.
constexpr std::pair<const char*, std::string DataStoryRole::*> RoleSettings[] = {
    {"name", &DataStoryRole::nickName},
    {"lastname", &DataStoryRole::lastName},
    {"model", &DataStoryRole::modelName},
};

// Adds to `entries` without clearing them, so a caller that wants to replace a list must empty it
// first. A missing member changes nothing.
template <class Entry>
void AppendAll(const Json& parent, const char* key, List<Shared<Entry>>& entries,
               void (*convert)(const Json&, Entry&)) {
    if (!parent.Contains(key)) return;
    for (const Json& json : parent[key].AsArray()) convert(json, *entries.emplace_back(MakeShared<Entry>()));
}

void ReadCount(const Json& jd, DataStoryCount& entry) {
    UtilJson::FromJson(jd, "name", entry.name);
    UtilJson::FromJson(jd, "count", entry.count);
}

// A missing member leaves `storage` as it is, null included, and `HandleOldNetRecord` relies on
// that when it tests `lastStorage`. Existing storage is filled in place.
void ReadStorage(const Json& parent, const char* key, Shared<DataStoryStorageInfo>& storage) {
    if (!parent.Contains(key)) return;
    if (!storage) storage = MakeShared<DataStoryStorageInfo>();
    OldSaveInfoLoigc::OldDataStoryStorageInfoFromVersion4Json(parent[key], *storage);
}

// An old save names a part and a line within it, while the current state holds one command index.
// No part name means the start, index 0.
int CmdIndexOf(const std::string& part, int remainLine) {
    return part.empty() ? 0 : BookContext::Current().GetCurCmdIndexByParyName(Strings::ToLower(part), remainLine);
}

// The order decides when a name is in more than one list: the first match wins. No match means an
// ordinary bag item.
std::optional<ECollectType> CollectionOf(const std::string& name) {
    const BookContext& book = BookContext::Current();
    if (book.configItemVademecumList.FindCollect(name)) return ECollectType::Vademecum;
    if (book.configItemJournalList.FindCollect(name)) return ECollectType::Journal;
    if (book.configMagicBookList.FindByName(name)) return ECollectType::MagicBook;
    if (book.configItemCollectList.FindCollect(name)) return ECollectType::Collect;
    return std::nullopt;
}

// An old bag mixes collections with items. With {"letter": 1, "coin": 5}, where just "letter" is
// in the journal list, the letter is saved as a journal entry and the main player gets an item
// "coin" with count 5. The player's item list is replaced, but an empty bag or a missing player
// leaves it untouched.
void ConvertBag(const Dict<std::string, int>& bag, DataStoryStorageInfo& storage) {
    const auto player = storage.FindRole(BookContext::Current().GetMainPlayer());
    if (bag.empty() || !player) return;
    player->itemList.clear();
    for (const auto& [name, count] : bag) {
        if (const auto type = CollectionOf(name))
            OldSaveInfoLoigc::FromOldCollectInfo(*type, name, count, storage);
        else
            OldSaveInfoLoigc::FromOldBagInfo(name, count, *player);
    }
}

} // namespace

// Version 1 arrives as parsed JSON in `jsonData`, version 0 as text in `texts`; other versions are
// passed over. Version 0 is written back at once as a current index, while version 1 is converted
// in memory alone.
void OldSaveInfoLoigc::LoadOldLocalData(int recordVersion, const Json& jsonData, const std::string& texts,
                                        DataLocalRecord& record) {
    if (recordVersion == 1) FromVersion1Json(jsonData, record);
    if (recordVersion != 0) return;
    const auto json = Json::TryParse(texts);
    if (!json || !json->IsObject()) return;
    const auto old = json->To<DataStoryOldRecord>();
    old.Load();
    record.oldStoryRecords = old.storyRecords;
    record.SaveVersion5Data();
}

void OldSaveInfoLoigc::FromVersion1Json(const Json& jd, DataLocalRecord& record) {
    UtilJson::FromJson(jd, "version", record.version);
    for (const auto& [bigBookId, json] : SaveJson::MembersOf(jd.Find("bookRecords"))) {
        // `TryAdd` keeps a record that is already there, and the next line then reads the JSON
        // into it.
        record.bookRecords.TryAdd(bigBookId, MakeShared<DataStoryBookRecord>());
        DataSrotyBookRecordFromVersion4Json(json, *record.bookRecords[bigBookId]);
    }
    if (const Json* old = jd.Find("oldStoryRecords"))
        record.oldStoryRecords = Json::Read<DataLocalRecord::OldRecords>(old->ToText());
}

// Brings a save from the server into `dataMgr`. If the current chapter has been begun, the save is
// read as that chapter's state; if not, it is read as a book record that supplies just the storage
// to start with. Empty text changes nothing, but text that is not JSON throws.
void OldSaveInfoLoigc::HandleOldNetRecord(int ver, const DataOfficialBookRead& bookReadData,
                                          const Shared<DataOfficialBook>& book, StoryDataMgr& dataMgr) {
    if (bookReadData.m_sLocalSave.empty()) return;
    const Json json = Json::Parse(bookReadData.m_sLocalSave);
    const bool isBegun = bookReadData.GetCurrentProgress(book->m_iId) > 0;
    const auto local = LocalRecord().GetBookRecord(book->m_iBigBookId);
    int chapterId = 0;
    UtilJson::FromJson(json, "chapterId", chapterId);
    // Version 0 is judged by its content: with a `chapterId` of 12 it is read like version 4,
    // while without one `chapterId` stays 0 and nothing is converted.
    const bool hasNamedKeys = ver == 4 || (ver == 0 && chapterId >= 1);

    if (ver == 3 && isBegun) {
        FromChapterRecord(json.To<ChapterRecord>(), dataMgr);
    } else if (ver == 3) {
        auto record = json.To<BookRecord>();
        FromBookRecord(record, bookReadData, dataMgr);
    } else if (hasNamedKeys && isBegun) {
        // The first chapter has no earlier one to take storage from, hence the order number above
        // 1 in the branch below.
        FromVersion4Record(json, dataMgr);
    } else if (hasNamedKeys && bookReadData.m_iCurChapterOrderNum > 1) {
        DataStoryBookRecord record;
        DataSrotyBookRecordFromVersion4Json(json, record);
        record.SyncRecord(*local, book);
        // Without a last storage, `dataMgr` keeps the storage it came with.
        if (record.lastStorage) dataMgr.storageInfo = record.lastStorage;
    }
}

void OldSaveInfoLoigc::GetOldLocalStoryDataMgr(const Shared<DataOfficialBook>& book, StoryDataMgr& data,
                                               const DataLocalRecord::OldRecords& oldStoryRecords) {
    const auto old = oldStoryRecords.Get(Concat(book->m_iBigBookId));
    if (!old) return;
    const int chapterId = book->GetCurChapterId();
    // A chapter not yet begun starts from the storage at the end of the last one. Failing that,
    // `lastStorage` is used, but only if the old record is at this same chapter: a record at
    // chapter 4 without `endStorage` gives nothing to chapter 5.
    if (book->GetChapterProgress() <= 0 && (old->endStorage || old->chapterId == chapterId))
        FromOldStorageInfo(old->endStorage ? old->endStorage : old->lastStorage, *data.storageInfo);
    // Comes second, so that a save of this very chapter overrides the storage set above.
    if (const auto save = old->saves.Get(DataStoryBookRecord::ChapterKey(book->m_iId, chapterId)))
        FromChapterRecord(save->GetChapterRecord(), data);
}

void OldSaveInfoLoigc::DataSrotyBookRecordFromVersion4Json(const Json& jd, DataStoryBookRecord& bookRecord) {
    UtilJson::FromJson(jd, "version", bookRecord.version);
    UtilJson::FromJson(jd, "chapterId", bookRecord.chapterId);
    ReadStorage(jd, "lastStorage", bookRecord.lastStorage);
    ReadStorage(jd, "endStorage", bookRecord.endStorage);
    // Each chapter gets a new state that replaces one under the same key, whereas the two storages
    // above are filled in place.
    for (const auto& [key, json] : SaveJson::MembersOf(jd.Find("chapterRecords")))
        StoryDataMgrFromVersion4Json(json, *bookRecord.chapterRecords.Set(key, MakeShared<StoryDataMgr>()));
}

// Members missing from the JSON leave their fields at the values they had, so a fresh state keeps
// its defaults.
void OldSaveInfoLoigc::StoryDataMgrFromVersion4Json(const Json& jd, StoryDataMgr& data) {
    for (const auto& [key, field] : StateIntegers) UtilJson::FromJson(jd, key, data.*field);
    for (const auto& [key, field] : StateTexts) UtilJson::FromJson(jd, key, data.*field);
    UtilJson::FromJson(jd, "zTime", data.zTime);
    for (const Json& effect : SaveJson::ElementsOf(jd.Find("effectArr"))) data.addEffect(effect.ToText());
    ReadStorage(jd, "storageInfo", data.storageInfo);
}

void OldSaveInfoLoigc::FromVersion4Record(const Json& jd, StoryDataMgr& storyDataMgr) {
    StoryDataMgrFromVersion4Json(jd, storyDataMgr);
}

void OldSaveInfoLoigc::OldDataStoryStorageInfoFromVersion4Json(const Json& jd, DataStoryStorageInfo& info) {
    // Cleared only when the JSON has roles of its own; without them the present roles stay.
    if (jd.Contains("roleList")) info.roleList.clear();
    AppendAll(jd, "roleList", info.roleList, OldDataStoryRoleFromVersion4);
    if (const Json* avatars = jd.Find("enableAvatar")) info.ReadEnableAvatars(*avatars);
    if (const Json* collections = jd.Find("collect")) info.ReadCollections(*collections);
}

// The three lists are appended to, so `role` should be a new one, as it is when `AppendAll` calls
// this.
void OldSaveInfoLoigc::OldDataStoryRoleFromVersion4(const Json& jd, DataStoryRole& role) {
    for (const auto& [key, field] : RoleTexts) UtilJson::FromJson(jd, key, role.*field);
    AppendAll(jd, "avatarList", role.avatarList, OldAvatarFromVersion4Json);
    AppendAll(jd, "propList", role.propertyList, OldRolePropFromVersion4Json);
    AppendAll(jd, "itemList", role.itemList, OldDataStoryItemFromVersion4);
}

void OldSaveInfoLoigc::OldAvatarFromVersion4Json(const Json& jd, DataStoryAvatar& avatar) {
    avatar.avatarType = SaveJson::AvatarKindOf(jd["avatarType"].ToText());
    UtilJson::FromJson(jd, "index", avatar.index);
    UtilJson::FromJson(jd, "recordIndex", avatar.recordIndex);
}

void OldSaveInfoLoigc::OldRolePropFromVersion4Json(const Json& jd, DataStoryRoleProp& prop) {
    ReadCount(jd, prop);
}

void OldSaveInfoLoigc::OldDataStoryItemFromVersion4(const Json& jd, DataStoryItem& item) {
    ReadCount(jd, item);
}

// Overwrites the position, scene and read time, and a missing scene name becomes empty. The
// storage is different: when the record has none, the present one stays. `storyDataMgr` must
// already have a storage object to fill.
void OldSaveInfoLoigc::FromChapterRecord(const ChapterRecord& record, StoryDataMgr& storyDataMgr) {
    storyDataMgr.cmdIndex = CmdIndexOf(record.partName, record.actIndex);
    storyDataMgr.sceneName = record.sceneName.value_or("");
    storyDataMgr.isReadPreface = record.isReadPreface;
    storyDataMgr.readTime = record.readTime;
    FromOldStorageInfo(record.storage, *storyDataMgr.storageInfo);
}

void OldSaveInfoLoigc::FromBookRecord(BookRecord& bookRecord, const DataOfficialBookRead& bookReadData,
                                      StoryDataMgr& storyDataMgr) {
    if (bookReadData.m_iCurChapterOrderNum <= 1) return;
    // A record of another chapter holds, in `endStorage`, what the current one starts with: if it
    // is at chapter 7 and the reader at 8, the end of 7 becomes `lastStorage`. For the same
    // chapter `lastStorage` already fits. Either way `bookRecord` itself is changed.
    if (bookRecord.chapterId != bookReadData.m_iCurChapterId && bookRecord.endStorage)
        bookRecord.lastStorage = bookRecord.endStorage;
    bookRecord.endStorage = nullptr;
    FromOldStorageInfo(bookRecord.lastStorage, *storyDataMgr.storageInfo);
}

void OldSaveInfoLoigc::FromOldStoryInfo(const Shared<OldStoryInfo>& oldStoryInfo, DataStoryBookRecord& record) {
    if (!oldStoryInfo) return;
    record.chapterId = oldStoryInfo->chapterId;
    // The storages are converted only into objects that `record` already has; none are made here.
    if (record.lastStorage) FromOldStorageInfo(oldStoryInfo->lastStorage, *record.lastStorage);
    if (record.endStorage) FromOldStorageInfo(oldStoryInfo->endStorage, *record.endStorage);
    for (const auto& [key, save] : oldStoryInfo->saves) {
        if (!save) continue;
        // An existing chapter state is kept as an object, and `FromSaveStack` then overwrites its
        // fields.
        record.chapterRecords.TryAdd(key, MakeShared<StoryDataMgr>());
        FromSaveStack(*save, *record.chapterRecords[key]);
    }
}

// Unlike the JSON readers, this clears what the old save lacks: a missing colour, music or camera
// value becomes an empty text rather than leaving the former one.
void OldSaveInfoLoigc::FromSaveStack(const SaveStack& saveStack, StoryDataMgr& dataMgr) {
    dataMgr.sceneColor = saveStack.sceneColor.value_or("");
    dataMgr.musicRes = saveStack.music.value_or("");
    dataMgr.shaderEffect = saveStack.shader.value_or("");
    dataMgr.hangEffect = saveStack.hang.value_or("");
    dataMgr.cameraPos = saveStack.cameraPos.value_or("");
    dataMgr.cameraPosY = saveStack.cameraPosY.value_or("");
    dataMgr.zCamera = saveStack.zcamera.value_or("");
    dataMgr.zCameraR = saveStack.zcameraR.value_or("");
    dataMgr.effectArr = saveStack.effectArr;
    dataMgr.lastDeep = saveStack.lastDeep;
    dataMgr.zTime = saveStack.zTime;
    // The position, the scene, the times and the storage
    FromChapterRecord(saveStack.GetChapterRecord(), dataMgr);
}

// Each part replaces the present data only if the old storage has something for it, so empty roles
// or lists wipe nothing. The order matters: the bag comes last because its items go to the main
// player, who is looked up among the roles converted above, and its collections are added after
// `m_dicCollect` has been cleared.
void OldSaveInfoLoigc::FromOldStorageInfo(const Shared<StorageInfo>& storageInfo,
                                          DataStoryStorageInfo& dataStorageInfo) {
    if (!storageInfo) return;
    if (!storageInfo->roles.empty()) dataStorageInfo.roleList.clear();
    for (const auto& [name, role] : storageInfo->roles)
        FromOldRoleInfo(name, *role, *dataStorageInfo.roleList.emplace_back(MakeShared<DataStoryRole>()));

    const BookContext& book = BookContext::Current();
    // Settings for which the book gives no positive part id are left out.
    for (const std::string& avatar : storageInfo->enableSetting)
        if (const int index = book.GetAvatarConfigPartID("", avatar); index > 0)
            dataStorageInfo.SaveEnableAvatar(book.GetAvatarConfigPosition("", avatar), index);

    if (!storageInfo->customList.empty()) dataStorageInfo.m_dicCollect.clear();
    for (const auto& [kind, names] : storageInfo->customList)
        if (const auto type = ParseEnum<ECollectType>(kind)) dataStorageInfo.m_dicCollect.Set(*type, names);
    ConvertBag(storageInfo->bag, dataStorageInfo);
}

// Sorts each setting by its key: an avatar kind first, then a property of the book, then one of
// the texts in `RoleSettings`. So "lastname" with "Reed" sets `lastName`, provided it matched
// neither of the first two. A key that fits nowhere is dropped.
void OldSaveInfoLoigc::FromOldRoleInfo(const std::string& name, const RoleInfo& roleInfo, DataStoryRole& role) {
    const BookContext& book = BookContext::Current();
    role.roleName = name;
    for (const auto& [key, value] : roleInfo.settings) {
        if (const auto kind = ParseEnum<EAvatar>(key)) {
            role.SetAvatar(*kind, book.GetAvatarConfigPartID(name, value));
        } else if (book.ItemIsProperty(key)) {
            const auto count = Numbers::ParseInt(value);
            // Thrown rather than skipped, so a property that is not a number ends the whole
            // conversion instead of being lost quietly.
            if (!count) throw Error(Format("The property {} of {} is not a number", key, name));
            role.SetProp(key, *count);
        } else {
            for (const auto& [setting, field] : RoleSettings)
                if (key == setting) role.*field = value;
        }
    }
}

void OldSaveInfoLoigc::FromOldCollectInfo(ECollectType type, const std::string& name, int count,
                                          DataStoryStorageInfo& dataStorageInfo) {
    dataStorageInfo.SaveCollect(type, name);
}

// Appends without looking for the same name. `ConvertBag` empties the list first and has each name
// once, so no item appears twice there.
void OldSaveInfoLoigc::FromOldBagInfo(const std::string& name, int count, DataStoryRole& role) {
    role.itemList.push_back(MakeShared<DataStoryItem>(DataStoryItem{{name, count}}));
}

} // namespace Zandrel
