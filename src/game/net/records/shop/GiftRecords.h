#pragma once

// Gifts and offers.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

struct GeneralGift {
    int giftId = 0;
    int subId = 0;
    int limitTimes = 0;
    int buyTimes = 0;
    int expireTime = 0;
    FIELDS(GeneralGift, giftId, subId, limitTimes, buyTimes, expireTime)
};

struct GetFreeGiftAwardReqDef : ReqHeadDef {
    int giftId = 0;
    FIELDS(GetFreeGiftAwardReqDef, giftId)
};

struct GetFreeGiftAwardResDef : ResHeadDef {
    std::string awardStr;
    FIELDS(GetFreeGiftAwardResDef, awardStr)
};

struct UpdateLimitGiftReqDef : ReqHeadDef {
    int phase = 0;
    std::string limitGift;
    FIELDS(UpdateLimitGiftReqDef, phase, limitGift)
};

struct UpdateLimitGiftResDef : ResHeadDef {
    int limitGiftId = 0;
    int limitGiftEndTime = 0;
    int limitGiftCount = 0;
    int repurGiftId = 0;
    int repurGiftEndTime = 0;
    int repurGiftRandom = 0;
    List<GeneralGift> generalGift;
    FIELDS(UpdateLimitGiftResDef, limitGiftId, limitGiftEndTime, limitGiftCount, repurGiftId, repurGiftEndTime,
           repurGiftRandom, generalGift)
};

struct UpdateGeneralGiftReq : ReqHeadDef {};

struct UpdateGeneralGiftRes : ResHeadDef {
    List<GeneralGift> generalGift;
    FIELDS(UpdateGeneralGiftRes, generalGift)
};

struct OneTimeGiftReqDef : ReqHeadDef {
    int operateType = 0;
    FIELDS(OneTimeGiftReqDef, operateType)
};

struct OneTimeGiftResDef : ResHeadDef {
    std::string awardStr;
    FIELDS(OneTimeGiftResDef, awardStr)
};

struct RepurchaseRandomReq : ReqHeadDef {};

struct RepurchaseRandomRes : ResHeadDef {
    int random = 0;
    FIELDS(RepurchaseRandomRes, random)
};

struct GetGradientGiftInfoReqDef : ReqHeadDef {};

struct GetGradientGiftInfoResDef : ResHeadDef {
    int num = 0;
    int buyDate = 0;
    int startDate = 0;
    int cycleDays = 0;
    FIELDS(GetGradientGiftInfoResDef, num, buyDate, startDate, cycleDays)
};

struct GetGradientGiftAwardReqDef : ReqHeadDef {
    int giftNum = 0;
    FIELDS(GetGradientGiftAwardReqDef, giftNum)
};

struct GetGradientGiftAwardResDef : ResHeadDef {
    std::string baseAward;
    std::string boxAward;
    FIELDS(GetGradientGiftAwardResDef, baseAward, boxAward)
};

/// The service's `exclusiveGift`, and what `EXCLUSIVE_GIFT_REFRESH` answers: the offer row and when it was chosen.
struct ExclusiveGiftData {
    int gid = 0;
    /// A gift is taken only when this changes.
    int ut = 0;
    FIELDS(ExclusiveGiftData, gid, ut)
};

/// The reply to `EXCLUSIVE_GIFT_REFRESH`.
struct RefreshExclusiveRes : ResHeadDef {
    std::string gift;
    FIELDS(RefreshExclusiveRes, gift)
};

/// The service's `lifeGift`: the pushed gift and, by box id in decimal, the purchases and float amounts.
struct LifeGiftData {
    int id = 0;
    /// The boxes are rebuilt only when this changes.
    int ut = 0;
    Dict<std::string, int> buy;
    int buyTime = 0;
    /// Its keys are the gift's boxes, in order.
    Dict<std::string, int> f;
    FIELDS(LifeGiftData, id, ut, buy, buyTime, f)
};

/// The reply to `LIFE_GIFT_GET_INFO`.
struct LifeGiftGetInfoRes : ResHeadDef {
    std::string lifeGift;
    FIELDS(LifeGiftGetInfoRes, lifeGift)
};

struct GetNewUserGuildDiamondReq : ReqHeadDef {};

struct GetNewUserGuildDiamondRes : ResHeadDef {
    std::string reward;
    FIELDS(GetNewUserGuildDiamondRes, reward)
};

struct SetUserBreakIceReq : ReqHeadDef {
    int breakIceId = 0;
    int payId = 0;
    FIELDS(SetUserBreakIceReq, breakIceId, payId)
};

struct SetUserBreakIceRes : ResHeadDef {};

} // namespace Zandrel
