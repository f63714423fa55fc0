#pragma once

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

struct ConfigLifeGiftBox;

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

/// One box as offered to the player.
struct DataLifeGiftBox {
    bool CanPurchase() const { return mPurchased < mMaxPurchased; }
    void AddPurchased() { ++mPurchased; }
    /// Its ids, base award and give-away with the float prop, and both merged.
    void ParseAward(ConfigLifeGiftBox& row);

    int mId = 0;
    int mPayId = 0;
    int mFloatPropType = 0;
    /// In the gift's `boxId`; -1 when absent.
    int mBoxIndex = -1;
    int mPurchased = 0;
    int mFloatPropAmount = 0;
    int mMaxPurchased = 0;
    List<List<int>> mBaseAward;
    List<List<int>> mGiveAward;
    std::string mAllAward;
};

} // namespace Zandrel
