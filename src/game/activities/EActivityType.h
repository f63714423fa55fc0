/*
 * Gives each built-in activity the number by which data refers to it. `DataCenterActivity` casts a
 * table row's `activityType` and a system banner's `funcId` straight to this type, so renumbering
 * an entry would lead existing data to another logic.
 */
#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The kinds of activity that are built into the client.
enum class EActivityType {
    SignIn = 1,
    Login = 2,
    InfullPackage = 3,
    Video = 4,
    ExchangeCode = 5,
    BuyVip = 6,
    VideoBigReward = 7,
    FreePackage = 8,
    DiamondCard = 9,
    MonthCardDiscount = 10,
    MonthlySignIn = 11,
    BattlePass = 12,
    DiamondBank = 13,
    TapjoyOfferWall = 14,
    GradientPackage = 15,
    InviteCode = 16,
    Invite = 17,
    RemoveAd = 18,
    UserCallBack = 19,
    // No entry has the number 20, so the explicit values matter: counting on from 19 would shift
    // everything below.
    BF = 21,
    Repurchase = 22,
    GiftNewGift = 23,
    GiftNewIce = 24,
    GiftNewLimitGift = 25,
    USER_LIMIT_TASK = 26,
    ACCUM_ONLINE_TIME = 27,
    ExclusiveGift = 28,
    SevenDayTask = 29,
    VipReward = 30,
    VipExperience = 31,
    LifeGift = 32,
    WeeklyTask = 33,
    AdShop = 34,
    NewAdShop = 35,
    ChatRoom = 36,
};
// Lists the enumerators above in the same order; a new one belongs in both places.
ENUM_NAMES(EActivityType, SignIn, Login, InfullPackage, Video, ExchangeCode, BuyVip, VideoBigReward, FreePackage,
           DiamondCard, MonthCardDiscount, MonthlySignIn, BattlePass, DiamondBank, TapjoyOfferWall, GradientPackage,
           InviteCode, Invite, RemoveAd, UserCallBack, BF, Repurchase, GiftNewGift, GiftNewIce, GiftNewLimitGift,
           USER_LIMIT_TASK, ACCUM_ONLINE_TIME, ExclusiveGift, SevenDayTask, VipReward, VipExperience, LifeGift,
           WeeklyTask, AdShop, NewAdShop, ChatRoom)

} // namespace Zandrel
