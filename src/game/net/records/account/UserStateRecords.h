#pragma once

// Small pieces of the player model that arrive with the user information.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

/// The offers for a returning player, sent as JSON text.
struct UserCallBack {
    int freeGiftId = 0;
    int gotFreeGift = 0;
    int buyGiftId = 0;
    int todayBuyGiftTimes = 0;
    int gotReturnReward = 0;
    std::string taskGotReward;
    std::string taskProgress;
    int signinDays = 0;
    std::string gotSigninRewards;
    int lastSigninTime = 0;
    int callBackType = 0;
    int isTodaySignin = 0;
    int callBackDate = 0;
    List<int> gotSignList;
    List<int> taskProcessList;
    List<int> taskGotList;
    int giftUpdateTime = 0;
    int dailyUpdateTime = 0;
    int callBackEnableTime = 0;
    FIELDS(UserCallBack, freeGiftId, gotFreeGift, buyGiftId, todayBuyGiftTimes, gotReturnReward, taskGotReward,
           taskProgress, signinDays, gotSigninRewards, lastSigninTime, callBackType, isTodaySignin, callBackDate,
           gotSignList, taskProcessList, taskGotList, giftUpdateTime, dailyUpdateTime, callBackEnableTime)
};

/// The state of the new-player guide, sent as JSON text.
struct UserGuild {
    int gd = 0;                  ///< diamonds on offer; 1 once taken
    int vft = 0;                 ///< end of the free VIP time
    int sg = 0;                  ///< 0 while the guide is still to be shown
    int bbi = 0;                 ///< 1 once the break-ice offer is bought
    std::string fl;              ///< the user layer that picks the diamond offer
    std::optional<List<int>> si; ///< the items picked in the guide
    FIELDS(UserGuild, gd, vft, sg, bbi, fl, si)
};

struct DailyChapter {
    int c = 0;     ///< chapters completed today
    int64_t t = 0; ///< Unix milliseconds of the last count
    int hc = 0;    ///< the highest daily count so far
    FIELDS(DailyChapter, c, t, hc)

    /// One more chapter today, a new best day when it beats it, stamped now.
    void AddChapterCount();
};

struct DiamondCardInfo {
    int dcn = 0; ///< diamonds claimed during the current card
    FIELDS(DiamondCardInfo, dcn)
};

} // namespace Zandrel
