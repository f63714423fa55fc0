#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The pay ids that the client knows by name.
enum class EPayItem {
    DIAMOND_250 = 204,
    TICKET_30 = 252,
    GIFT_499 = 301,
    VIP = 302,
    GIFT_099 = 303,
    VALENTINE1_GIFT = 304,
    VALENTINE2_GIFT = 305,
    RandomGift = 306,
    LimitGift3 = 328,
    LimitGift4 = 345,
    MasterDayPass = 346,
    DirectionalDayPass = 349,
    DiamondCard = 351,
    FirstVip = 352,
    BattlePass = 353,
    VipSubscription = 354,
    DAYPASS = 401,
    RemoveAd = 550,
};

} // namespace Zandrel
