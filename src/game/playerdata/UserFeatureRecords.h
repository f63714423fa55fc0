#pragma once

// State that belongs to a feature but is kept with the player.

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct DataDiamondBank {
    int m_iBankId = 0;    ///< 0 for none
    int m_iCharge = 0;    ///< diamonds collected
    int m_iBankTime = 0;  ///< 0 for none
    int m_iBankUpDay = 0; ///< days until the capacity may rise
};

struct LimitTask {
    int id = 0;
    int isClaimed = 0;
    int isTriger = 0;
    int startTime = 0;
    int finishPr = 0;
    int triggerPr = 0;
    bool enable = true;
    FIELDS(LimitTask, id, isClaimed, isTriger, startTime, finishPr, triggerPr, enable)
};

/// The videos watched in the ad shop, by row id.
struct AdShop {
    Dict<std::string, int> wt; ///< when last
    Dict<std::string, int> p;  ///< towards the next reward
    Dict<std::string, int> tw; ///< today
    int ut = 0;                ///< the day stamp
    FIELDS(AdShop, wt, p, tw, ut)

    // The ad logic's working copies
    Dict<int, int> wtDic;
    Dict<int, int> pDic;
    Dict<int, int> twDic;
};

/// A row's last watch, of the ad shop's family of records; nothing sends or keeps it yet.
struct AdShopProgress {
    int id = 0;
    int lastWatchTime = 0;
    FIELDS(AdShopProgress, id, lastWatchTime)
};

/// The rewarded videos for diamonds (d), tickets (t) and R coins (r): when last, and how many on that day.
struct NewAdShop {
    int lwdt = 0;
    int lwtt = 0;
    int lwrt = 0;
    int ac = 0;   ///< how often the diamond reward has grown
    List<int> co; ///< daily limits: diamonds at 2, tickets at 4
    int wdc = 0;
    int wtc = 0;
    int wrc = 0;
    List<int> cor; ///< the daily limit for R coins at 2
    FIELDS(NewAdShop, lwdt, lwtt, lwrt, ac, co, wdc, wtc, wrc, cor)
};

} // namespace Zandrel
