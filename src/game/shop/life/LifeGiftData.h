#pragma once

#include "game/net/records/shop/GiftRecords.h"

namespace Zandrel {

struct ConfigLifeGiftBox;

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
