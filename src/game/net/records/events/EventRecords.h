/*
 * Holds the messages and data of timed events. Structs built on the request head carry what the
 * player asks for, those on the response head what comes back, and the plain ones describe data
 * read from texts. Some replies live in other headers: the anniversary gift draw's in
 * LuckRecords.h, the puzzle exchanges' in PuzzleRecords.h.
 */
#pragma once

// Timed events: the battle pass, collections and anniversaries.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

struct AnniversaryAddAwardReq : ReqHeadDef {
    int taskId = 0;
    FIELDS(AnniversaryAddAwardReq, taskId)
};

struct AnniversaryAddAwardRes : ResHeadDef {
    std::string addAward;
    std::string addAwardIds;
    FIELDS(AnniversaryAddAwardRes, addAward, addAwardIds)
};

struct AnniversaryDayAwardReq : ReqHeadDef {};

// The request names no day, so the day count comes back here along with the award.
struct AnniversaryDayAwardRes : ResHeadDef {
    int signDays = 0;
    std::string dayAward;
    FIELDS(AnniversaryDayAwardRes, signDays, dayAward)
};

/// A cumulative reward of the anniversary calendar.
struct AnnSignAdditiveConfig {
    int taskId = 0;
    int dayIndex = 0;
    std::string awardStr;
    int vipDouble = 0;
    FIELDS(AnnSignAdditiveConfig, taskId, dayIndex, awardStr, vipDouble)
};

/// The anniversary calendar: the player's share comes in one text, the activity's in another.
struct AnniversarySignInGetInfo {
    int lastSignTime = 0;
    int totalDays = 0;
    // One text, unlike the list in `addAwardConfig`, so it needs parsing before it can be compared
    // with a `taskId`.
    std::string addAwardIds;
    int maxSignDay = 0;
    List<AnnSignAdditiveConfig> addAwardConfig;
    FIELDS(AnniversarySignInGetInfo, lastSignTime, totalDays, addAwardIds, maxSignDay, addAwardConfig)
};

struct AnniversaryGiftRandomReqDef : ReqHeadDef {
    int action = 0;
    FIELDS(AnniversaryGiftRandomReqDef, action)
};

struct BpGetAllRewardReqDef : ReqHeadDef {};

// The base and advanced entries come in separate lists, but a single `awardStr` covers the whole
// claim.
struct BpGetAllRewardResDef : ResHeadDef {
    List<int> baseList;
    List<int> advancedList;
    std::string awardStr;
    FIELDS(BpGetAllRewardResDef, baseList, advancedList, awardStr)
};

struct BpGetRewardReqDef : ReqHeadDef {
    int type = 0;
    int level = 0;
    FIELDS(BpGetRewardReqDef, type, level)
};

struct BpGetRewardResDef : ResHeadDef {
    std::string awardStr;
    FIELDS(BpGetRewardResDef, awardStr)
};

struct BpUpgradeLevelReqDef : ReqHeadDef {
    int addExp = 0;
    int price = 0;
    FIELDS(BpUpgradeLevelReqDef, addExp, price)
};

// Brings neither a new level nor experience; the caller has just the head and its own request to
// go by.
struct BpUpgradeLevelResDef : ResHeadDef {};

struct CcGetInfoReqDef : ReqHeadDef {};

struct CcGetRewardReqDef : ReqHeadDef {
    int type = 0;
    int order = 0;
    FIELDS(CcGetRewardReqDef, type, order)
};

struct CollectPuzzleExchangeReqDef : ReqHeadDef {
    int exchangeId = 0;
    int type = 0;
    FIELDS(CollectPuzzleExchangeReqDef, exchangeId, type)
};

struct CollectPuzzleExchangeWildReqDef : ReqHeadDef {
    int wantId = 0;
    FIELDS(CollectPuzzleExchangeWildReqDef, wantId)
};

struct CollectPuzzleGetInfoReqDef : ReqHeadDef {};

struct CollectPuzzleGetMoreChanceReqDef : ReqHeadDef {
    int exchangeId = 0;
    int type = 0;
    FIELDS(CollectPuzzleGetMoreChanceReqDef, exchangeId, type)
};

struct PuzzleGiftRandomReqDef : ReqHeadDef {};

struct PuzzleGiftRandomResDef : ResHeadDef {
    std::string reward;
    int payId = 0;
    FIELDS(PuzzleGiftRandomResDef, reward, payId)
};

/// What a bought puzzle gift's purchase tells in its item extension: what it gave, and the offer after it.
struct AnniversaryPuzzleReward {
    struct AfterBuy {
        std::string reward;
        int giftNum = 0;
        int buyTimes = 0;
        int payId = 0;
        /// 1 when nothing more can be bought.
        int giftGet = 0;
        FIELDS(AfterBuy, reward, giftNum, buyTimes, payId, giftGet)
    };
    // What this purchase gave; the `reward` inside `afterBuy` belongs to the next offer.
    std::string reward;
    std::string diamondCouponPropId;
    // Held by value, so it exists even when nothing filled it. `giftGet` is then 0, which reads as
    // more being for sale, and `payId` is 0 as well.
    AfterBuy afterBuy;
    FIELDS(AnniversaryPuzzleReward, reward, diamondCouponPropId, afterBuy)
};

} // namespace Zandrel
