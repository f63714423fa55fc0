/*
 * Requests that carry errors, progress steps, event statistics and star ratings from the client,
 * with their replies. Most replies are empty structs, so the caller learns nothing from them
 * beyond what ResHeadDef holds; only AllowRatedAppResDef adds a field. The requests are filled
 * member by member, except that GameEventReqDef also offers a factory for the device details.
 */
#pragma once

// What the client reports about itself: errors, funnel steps, statistics and ratings.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

/// The kind of a `GameEventStatisticsReqDef`. The service defines none so far.
enum class EGameEvent {};

struct FootPrintReqDef : ReqHeadDef {
    std::string timestampStr;
    int agentId = 0;
    int recordId = 0;
    std::string phoneModel;
    std::string version;
    std::string imei;
    std::string countryCode;
    std::string languageCode;
    FIELDS(FootPrintReqDef, timestampStr, agentId, recordId, phoneModel, version, imei, countryCode, languageCode)
};

struct FootPrintResDef : ResHeadDef {};

struct GameEventReqDef : ReqHeadDef {
    // The spelling and capitals of these members recur in the FIELDS list below, so a rename has
    // to change both places.
    int UserId = 0;
    int AgentId = 0;
    std::string Mac;
    // The one optional in this request: an event without a name stays distinct from one whose name
    // is empty.
    std::optional<std::string> EventName;
    std::string InfullOrder;
    int Infullamount = 0;
    // The platform, country, language and brand start with real text, so a record built without
    // OfThisClient() still says "AND", "US", "EN" and "MISSING". Don't take these values as
    // measured on the device unless something has set them.
    std::string PlatfromName = "AND";
    std::string DeviceCountryCode = "US";
    std::string DeviceLanguageCode = "EN";
    std::string IpAddr;
    std::string DeviceBrand = "MISSING";
    std::string DeviceModel;
    std::string VersionNum;

    /// With the player, the device and the version filled in. Only the client has this.
    static GameEventReqDef OfThisClient();

    FIELDS(GameEventReqDef, UserId, AgentId, Mac, EventName, InfullOrder, Infullamount, PlatfromName, DeviceCountryCode,
           DeviceLanguageCode, IpAddr, DeviceBrand, DeviceModel, VersionNum)
};

struct GameEventResDef : ResHeadDef {};

struct GameEventStatisticsReqDef : ReqHeadDef {
    // An int, not an EGameEvent. A scoped enum does not convert to int by itself, so a value of
    // that type needs an explicit cast here.
    int type = 0;
    int childType = 0;
    int childParam = 0;
    FIELDS(GameEventStatisticsReqDef, type, childType, childParam)
};

struct GameNewsStatisticsReqDef : ReqHeadDef {
    int type = 0;
    int linkType = 0;
    std::string value;
    FIELDS(GameNewsStatisticsReqDef, type, linkType, value)
};

struct GameNewsStatisticsResDef : ResHeadDef {};

struct ReadBookExceptionReqDef : ReqHeadDef {
    int type = 0; ///< which signature was wrong: 1 a choice's, 2 a script's
    std::string content;
    FIELDS(ReadBookExceptionReqDef, type, content)
};

struct ReadBookExceptionResDef : ResHeadDef {};

struct RatedAppReqDef : ReqHeadDef {
    int starLevel = 0;
    FIELDS(RatedAppReqDef, starLevel)
};

struct RatedAppResDef : ResHeadDef {};

struct ChapterFootPrintReqDef : ReqHeadDef {
    int bookId = 0;
    int chapterId = 0;
    int stepId = 0;
    FIELDS(ChapterFootPrintReqDef, bookId, chapterId, stepId)
};

struct ChapterFootPrintResDef : ResHeadDef {};

struct AllowRatedAppReqDef : ReqHeadDef {};

struct AllowRatedAppResDef : ResHeadDef {
    // Starts at 0, so a reply object that was never filled in reads the same as one holding 0.
    int allowShow = 0;
    FIELDS(AllowRatedAppResDef, allowShow)
};

struct ClientErrorReqDef : ReqHeadDef {
    // Starts at 0, so an error raised before the user is known can go out without an id of its
    // own.
    int errorUserId = 0;
    std::string errorMsg;
    int errorLevel = 0;
    std::string modelName;
    std::string debugMsg;
    std::string subModelName;
    std::string clientVersion;
    std::string phoneBrand;
    std::string phoneModel;
    std::string telecomOper;
    std::string inetwork;
    std::string systemVersion;
    int agentId = 0;
    FIELDS(ClientErrorReqDef, errorUserId, errorMsg, errorLevel, modelName, debugMsg, subModelName, clientVersion,
           phoneBrand, phoneModel, telecomOper, inetwork, systemVersion, agentId)
};

} // namespace Zandrel
