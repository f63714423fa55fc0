#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// What kind of thing a store product gives.
enum class ERewardType {
    Diamond = 2,
    Gift_DT = 3,
    Ticket = 4,
    DayPass = 5,
    BFGift = 6,
    BFPrizes = 7,
    Gradient = 8,
    DiamondBank = 9,
    AnniversaryPuzzle = 10,
    AnniversaryGift = 11,
    Flip = 12,
    UserCallBack = 13,
    LifeGift = 14,
    VideoDiamond = 15,
    VideoTicket = 16,
    GeneralGift = 17,
    VideoRCoin = 18,
};

} // namespace Zandrel
