#pragma once

// Activities that the service configures, with their banners and pop-ups.

#include "game/net/records/MessageHeads.h"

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

} // namespace Zandrel
