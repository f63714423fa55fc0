/*
 * Names the places that can lead a player to a shop or VIP window, as values passed along when
 * such a window is opened. The values are implicit and run from 0 for Normal to 40 for like, so an
 * entry put in the middle shifts the numbers of those after it.
 */
#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Where a shop or VIP window was opened from. Analytics get the name.
enum class EVipSourceType {
    Normal,
    MoneyTree,
    LimitSignIn,
    DailyTaskNormal,
    DailyTaskLiveness,
    PopupWindow,
    BookDetail,
    CollectChar,
    LimitChallengeTask,
    BuyVip,
    MonthCardDiscount,
    BookOption,
    LevelGift,
    Message,
    MonthlySignin,
    News,
    RShop,
    Shop,
    SlapFace,
    VideoVip,
    VipPass,
    Lobby,
    Wheel,
    FreePackage,
    RechargeDouble,
    BF,
    ChristmasTree,
    HeadFrame,
    OverView,
    PremiumOption,
    FashionRoom,
    top_tier,
    vip_books,
    accumulate_charge_num_act,
    bonus_rewards,
    VideoWindow,
    unlock_accu,
    broke_up,
    vip_guild,
    wardrobe,
    like
};
// Repeats the enumerators by hand, so a new one must be added here as well. Spelling and case
// matter, since the name is what gets reported.
ENUM_NAMES(EVipSourceType, Normal, MoneyTree, LimitSignIn, DailyTaskNormal, DailyTaskLiveness, PopupWindow, BookDetail,
           CollectChar, LimitChallengeTask, BuyVip, MonthCardDiscount, BookOption, LevelGift, Message, MonthlySignin,
           News, RShop, Shop, SlapFace, VideoVip, VipPass, Lobby, Wheel, FreePackage, RechargeDouble, BF, ChristmasTree,
           HeadFrame, OverView, PremiumOption, FashionRoom, top_tier, vip_books, accumulate_charge_num_act,
           bonus_rewards, VideoWindow, unlock_accu, broke_up, vip_guild, wardrobe, like)

} // namespace Zandrel
