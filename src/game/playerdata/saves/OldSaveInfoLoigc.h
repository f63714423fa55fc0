#pragma once

#include "game/playerdata/saves/DataLocalRecord.h"
#include "game/reader/state/DataStoryStorageInfo.h"
#include "game/reader/state/OldSaveRecords.h"

namespace Zandrel {

/// Converts the saves of earlier versions of the game into today's records. The game itself does not call it; a patch
/// may. Each conversion fills the target that it is given, and those of versions 0 and 3 need their book to be open.
///
/// A save of the wrong shape throws, and leaves in the target what was converted until then.
class OldSaveInfoLoigc {
public:
    // Whole saves

    /// An index of version 0 comes as `texts`, one of version 1 as `jsonData`.
    static void LoadOldLocalData(int recordVersion, const Json& jsonData, const std::string& texts,
                                 DataLocalRecord& record);
    static void FromVersion1Json(const Json& jd, DataLocalRecord& record);
    /// The service's copy in the reading record, of version 0, 3 or 4.
    static void HandleOldNetRecord(int ver, const DataOfficialBookRead& bookReadData,
                                   const Shared<DataOfficialBook>& book, StoryDataMgr& dataMgr);
    /// What the old records hold for the book's current chapter.
    static void GetOldLocalStoryDataMgr(const Shared<DataOfficialBook>& book, StoryDataMgr& data,
                                        const DataLocalRecord::OldRecords& oldStoryRecords);

    // Version 4: today's records, with names for keys

    static void DataSrotyBookRecordFromVersion4Json(const Json& jd, DataStoryBookRecord& bookRecord);
    static void StoryDataMgrFromVersion4Json(const Json& jd, StoryDataMgr& data);
    static void FromVersion4Record(const Json& jd, StoryDataMgr& storyDataMgr);
    static void OldDataStoryStorageInfoFromVersion4Json(const Json& jd, DataStoryStorageInfo& info);
    static void OldDataStoryRoleFromVersion4(const Json& jd, DataStoryRole& role);
    static void OldAvatarFromVersion4Json(const Json& jd, DataStoryAvatar& avatar);
    static void OldRolePropFromVersion4Json(const Json& jd, DataStoryRoleProp& prop);
    static void OldDataStoryItemFromVersion4(const Json& jd, DataStoryItem& item);

    // Versions 0 and 3

    static void FromChapterRecord(const ChapterRecord& record, StoryDataMgr& storyDataMgr);
    static void FromBookRecord(BookRecord& bookRecord, const DataOfficialBookRead& bookReadData,
                               StoryDataMgr& storyDataMgr);
    static void FromOldStoryInfo(const Shared<OldStoryInfo>& oldStoryInfo, DataStoryBookRecord& record);
    static void FromSaveStack(const SaveStack& saveStack, StoryDataMgr& dataMgr);
    static void FromOldStorageInfo(const Shared<StorageInfo>& storageInfo, DataStoryStorageInfo& dataStorageInfo);
    static void FromOldRoleInfo(const std::string& name, const RoleInfo& roleInfo, DataStoryRole& role);
    /// Collections keep no counts.
    static void FromOldCollectInfo(ECollectType type, const std::string& name, int count,
                                   DataStoryStorageInfo& dataStorageInfo);
    static void FromOldBagInfo(const std::string& name, int count, DataStoryRole& role);
};

} // namespace Zandrel
