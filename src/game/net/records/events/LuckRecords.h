#pragma once

// Games of chance: wheels, flip cards and the money tree.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

struct AnniversaryGiftRandomResDef : ResHeadDef {
    int baseDiamond = 0;
    int payId = 0;
    int extraDiamond = 0; ///< 0 until drawn
    FIELDS(AnniversaryGiftRandomResDef, baseDiamond, payId, extraDiamond)
};

/// The anniversary gift as the player's `extendInfo` holds it.
struct DataAnniversaryGiftRandom {
    int payId = 0;
    int extraDiamond = 0; ///< 0 until drawn
    int giftGet = 0;      ///< 1 once bought
    int baseDiamond = 0;
    int giftNum = 0;
    FIELDS(DataAnniversaryGiftRandom, payId, extraDiamond, giftGet, baseDiamond, giftNum)
};

struct UserWheelRecord {
    std::string reward;
    int time = 0; ///< when it was won, Unix seconds
    FIELDS(UserWheelRecord, reward, time)
};

struct BookWheelData {
    int bookId = 0;
    std::string params;
    FIELDS(BookWheelData, bookId, params)
};

struct GetMoneyTreeAwardReqDef : ReqHeadDef {
    int actiId = 0;
    FIELDS(GetMoneyTreeAwardReqDef, actiId)
};

struct GetMoneyTreeAwardResDef : ResHeadDef {
    std::string awardStr;
    FIELDS(GetMoneyTreeAwardResDef, awardStr)
};

struct GetMoneyTreePrizesReqDef : ReqHeadDef {
    int actiId = 0;
    int level = 0;
    FIELDS(GetMoneyTreePrizesReqDef, actiId, level)
};

struct GetMoneyTreePrizesResDef : ResHeadDef {
    std::string awardStr;
    FIELDS(GetMoneyTreePrizesResDef, awardStr)
};

struct ActivityMoneyTreeGetAwardReq : ReqHeadDef {};

struct ActivityMoneyTreeInitReq : ReqHeadDef {};

struct ActivityMoneyTreeInitRes : ResHeadDef {
    int costDiamond = 0; ///< the next draw's price; −1 when none is left
    int maxDiamond = 0;
    int maxVipDiamond = 0;
    FIELDS(ActivityMoneyTreeInitRes, costDiamond, maxDiamond, maxVipDiamond)
};

struct ActivityMoneyTreePrizesReq : ReqHeadDef {
    int price = 0;
    FIELDS(ActivityMoneyTreePrizesReq, price)
};

struct ActivityMoneyTreePrizesRes : ResHeadDef {
    int getDiamond = 0;    ///< what the draw gives
    int vipGetDiamond = 0; ///< and what it gives a VIP besides
    FIELDS(ActivityMoneyTreePrizesRes, getDiamond, vipGetDiamond)
};

struct ActivityMoneyTreeGetAwardRes : ResHeadDef {
    int addDiamond = 0;    ///< all that was paid
    int addVipDiamond = 0; ///< of which the VIP part
    int costDiamond = 0;   ///< the next draw's
    int maxDiamond = 0;
    int vipMax = 0;
    FIELDS(ActivityMoneyTreeGetAwardRes, addDiamond, addVipDiamond, costDiamond, maxDiamond, vipMax)
};

struct FlipCardGetInfoReq : ReqHeadDef {};

struct FlipCardGetInfoRes : ResHeadDef {
    std::string flipRewards;
    int freeTimes = 0; ///< chances left
    std::string gotIndexs;
    int giftId = 0; ///< the pay item of the gift package
    int gotGift = 0;
    std::string task;
    FIELDS(FlipCardGetInfoRes, flipRewards, freeTimes, gotIndexs, giftId, gotGift, task)
};

struct FlipCardRes : ResHeadDef {
    std::string rewardStr; ///< the turned card's prize: "prop,count"
    FIELDS(FlipCardRes, rewardStr)
};

struct FlipCardGetRewardRes : ResHeadDef {
    std::string rewardStr; ///< all that was collected
    std::string rewardIndexs;
    FIELDS(FlipCardGetRewardRes, rewardStr, rewardIndexs)
};

/// The flip-card activity's `extendConfig`.
struct FlipCardConfig {
    int freeTimes = 0;   ///< the chances that the event starts with
    int diamondTask = 0; ///< diamonds to spend for one chance more; 0 for no such task
    int readTask = 0;    ///< chapters to finish for one chance more; 0 for no such task
    FIELDS(FlipCardConfig, freeTimes, diamondTask, readTask)
};

/// The player's flip cards, as their `extendInfo` holds them. The arrays are JSON texts: `r` a prize "prop,count" a
/// card ("" face down), `g` a collected flag a card, `k` the reading and the spending progress.
struct DataFlipCard {
    std::string r;
    int t = 0; ///< chances left
    std::string g;
    int gi = 0; ///< the gift's pay item
    int gg = 0; ///< 1 once the gift is bought
    std::string k;
    FlipCardConfig config;
    FIELDS(DataFlipCard, r, t, g, gi, gg, k, config)
};

struct FlipCardGetRewardReq : ReqHeadDef {};

struct FlipCardReq : ReqHeadDef {
    int index = 0;
    FIELDS(FlipCardReq, index)
};

struct WheelGetRecordReqDef : ReqHeadDef {
    int page = 0;
    int count = 0;
    FIELDS(WheelGetRecordReqDef, page, count)
};

struct WheelGetRecordResDef : ResHeadDef {
    std::optional<List<UserWheelRecord>> recordList;
    FIELDS(WheelGetRecordResDef, recordList)
};

struct WheelPrizesReqDef : ReqHeadDef {
    int type = 0;
    int count = 0;
    int price = 0;
    FIELDS(WheelPrizesReqDef, type, count, price)
};

struct WheelPrizesResDef : ResHeadDef {
    int num = 0;          ///< the cell where the wheel stops, from 1
    std::string awardStr; ///< what one spin pays; a multiplied spin pays it `count` times
    FIELDS(WheelPrizesResDef, num, awardStr)
};

} // namespace Zandrel
