#pragma once

// Activities that the service configures, with their banners and pop-ups.

#include "game/net/records/MessageHeads.h"
#include "game/net/records/books/BookRecords.h"

namespace Zandrel {

struct ActivityBanner {
    int funcId = 0;
    int funcType = 0;
    int moduleType = 0;
    int sort = 0;
    FIELDS(ActivityBanner, funcId, funcType, moduleType, sort)
};

struct DataCustomExtendConfig {
    int actiId = 0;
    std::string extendConfig;
    FIELDS(DataCustomExtendConfig, actiId, extendConfig)
};

struct SlapFaceData {
    int slapFaceId = 0;
    int startTime = 0;
    int endTime = 0;
    int slapFaceType = 0;
    std::string jump;
    int todayShow = 0;
    int showOrder = 0;
    std::string bgImg;
    std::string descLan;
    int uiExit = 0;
    FIELDS(SlapFaceData, slapFaceId, startTime, endTime, slapFaceType, jump, todayShow, showOrder, bgImg, descLan,
           uiExit)
};

struct DataUserCustomActivity {
    int actiId = 0;
    std::string process;
    std::string getAward;
    std::string extendInfo;
    FIELDS(DataUserCustomActivity, actiId, process, getAward, extendInfo)
};

struct DataCustomActivity {
    int actiId = 0;
    std::string name;
    int actiType = 0;
    int showTime = 0;
    int startTime = 0;
    int endTime = 0;
    int hideTime = 0;
    std::string note;
    std::string param;
    std::string image;
    std::string title;
    uint8_t resetType = 0;
    int jump = 0;
    int belong = 0;
    std::string extendParam;
    FIELDS(DataCustomActivity, actiId, name, actiType, showTime, startTime, endTime, hideTime, note, param, image,
           title, resetType, jump, belong, extendParam)

    /// Parses the texts above and takes the player's progress; the extend configuration is the logic's.
    void Init(const DataUserCustomActivity* userCustomActivity, const DataCustomExtendConfig* activeConfig);
    /// It runs: `startTime` <= now <= `endTime`, by the service's clock.
    bool IsValid() const;
    /// Its banner is visible: `showTime` <= now <= `hideTime`.
    bool IsShow() const;
    /// Progress per parameter entry, after a daily reset that is due.
    const List<int>& GetProcess();
    void UpdateAwardState(int index);
    /// With `resetType` 1, zeroes the progress once a UTC date has passed since the last reset.
    void CheckReset();
    /// Empty outside the list, and for "0".
    std::string GetImageName(int index) const;
    std::string GetNote(int index) const;
    /// As it stands, "0" included; empty outside the list.
    std::string GetExtendParams(int index) const;

    // Derived on arrival; the service never sends these.
    List<List<std::string>> m_param;
    List<int> m_processArray;
    List<int> m_awardStateArray;
    int lastResetTime = 0;
    // Read through the lookups above; public only so that the record stays an aggregate.
    List<std::string> images;
    List<std::string> notes;
    List<std::string> extendParams;
};

struct GetActivityAwardReqDef : ReqHeadDef {
    int actiId = 0;
    int index = 0;
    int watchVideo = 0; ///< 1 when a video doubles the reward
    FIELDS(GetActivityAwardReqDef, actiId, index, watchVideo)
};

struct GetActivityAwardResDef : ResHeadDef {
    std::string awardStr;
    FIELDS(GetActivityAwardResDef, awardStr)
};

struct GetActivityDayAwardReqDef : ReqHeadDef {
    int actiId = 0;
    int index = 0;
    FIELDS(GetActivityDayAwardReqDef, actiId, index)
};

struct GetActivityDayAwardResDef : ResHeadDef {
    std::string awardStr;
    FIELDS(GetActivityDayAwardResDef, awardStr)
};

struct CustomActiGetInfoReqDef : ReqHeadDef {
    std::string activityKey;
    Dict<std::string, std::string> bookCacheIndex;
    FIELDS(CustomActiGetInfoReqDef, activityKey, bookCacheIndex)
};

struct CustomActiGetInfoResDef : ResHeadDef {
    /// Empty when nothing changed.
    std::string activityKey;
    List<DataUserCustomActivity> userActivityList;
    List<DataCustomActivity> activityList;
    List<DataCustomExtendConfig> activityConfigList;
    List<int> freeBookArray;
    List<BuyOutConfigInfo> activityBuyouList;
    List<OfficialBookRes> bookList;
    FIELDS(CustomActiGetInfoResDef, activityKey, userActivityList, activityList, activityConfigList, freeBookArray,
           activityBuyouList, bookList)
};

} // namespace Zandrel
