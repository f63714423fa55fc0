/*
 * Describes the messages sent around watching a video and those that claim what it earns. A watch
 * is reported by a start and an end request that repeat the same source, book and chapter, and the
 * end adds the result. Rewards are claimed by separate requests, whose replies bring the reward as
 * text or, in one case, as a diamond number.
 */
#pragma once

// Videos and what watching them earns.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

struct GetVideoBigRewardReqDef : ReqHeadDef {};

struct GetVideoBigRewardResDef : ResHeadDef {
    std::string awardStr;
    FIELDS(GetVideoBigRewardResDef, awardStr)
};

struct GetVideoRewardReqDef : ReqHeadDef {
    int times = 0;
    std::string openSource;
    int v = 0;
    FIELDS(GetVideoRewardReqDef, times, openSource, v)
};

struct GetVideoRewardResDef : ResHeadDef {
    // A number, where the other rewards here are text, so it does not go through the same reading
    // as `awardStr` or `reward`.
    int diamond = 0;
    FIELDS(GetVideoRewardResDef, diamond)
};

struct GetAdShopRewardReq : ReqHeadDef {
    int id = 0;
    FIELDS(GetAdShopRewardReq, id)
};

struct GetAdShopRewardRes : ResHeadDef {
    std::string reward;
    FIELDS(GetAdShopRewardRes, reward)
};

struct GetNewAdShopRewardReq : ReqHeadDef {
    int type = 0; ///< 0 diamonds, 1 a ticket, 2 R coins
    FIELDS(GetNewAdShopRewardReq, type)
};

struct GetNewAdShopRewardRes : ResHeadDef {
    std::string reward;
    FIELDS(GetNewAdShopRewardRes, reward)
};

struct GetNewAdDoubleRewardReq : ReqHeadDef {
    int type = 0;
    FIELDS(GetNewAdDoubleRewardReq, type)
};

struct GetNewAdDoubleRewardRes : ResHeadDef {
    std::string reward;
    FIELDS(GetNewAdDoubleRewardRes, reward)
};

// Names no book or chapter, unlike the start and end requests, so the claim itself does not say
// which chapter ended.
struct GetChapterEndAdRewardReq : ReqHeadDef {};

struct GetChapterEndAdRewardRes : ResHeadDef {
    std::string reward;
    FIELDS(GetChapterEndAdRewardRes, reward)
};

struct TriggerAdGlobalReq : ReqHeadDef {};

struct TriggerAdGlobalRes : ResHeadDef {};

// Send it with the same `openSource`, `bookId` and `chapterId` as the matching
// `StartWatchVideoReqDef`; no watch id links the two.
struct EndWatchVideoReqDef : ReqHeadDef {
    std::string openSource;
    int watchResult = 0;
    int bookId = 0;
    int chapterId = 0;
    FIELDS(EndWatchVideoReqDef, openSource, watchResult, bookId, chapterId)
};

struct StartWatchVideoReqDef : ReqHeadDef {
    std::string openSource;
    int bookId = 0;
    int chapterId = 0;
    FIELDS(StartWatchVideoReqDef, openSource, bookId, chapterId)
};

struct WatchAdInAdShopReq : ReqHeadDef {
    int id = 0;
    FIELDS(WatchAdInAdShopReq, id)
};

struct StartWatchVideoResDef : ResHeadDef {};

struct EndWatchVideoResDef : ResHeadDef {};

struct WatchAdInAdShopRes : ResHeadDef {
    std::string reward;
    FIELDS(WatchAdInAdShopRes, reward)
};

} // namespace Zandrel
