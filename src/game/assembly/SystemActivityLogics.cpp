// The logics of the system activities, each registered under its activity type. A new one adds its include, its field
// in LogicMgr.h and its line here.

#include "game/assembly/LogicCreation.h"
#include "game/kernel/LogicMgr.h"

#include "game/activities/EActivityType.h"
#include "game/activities/ExchangeCodeLogic.h"
#include "game/activities/FreePackageLogic.h"
#include "game/activities/MonthCardDiscountLogic.h"
#include "game/activities/RemoveAdLogic.h"
#include "game/activities/TapjoyOfferWallLogic.h"
#include "game/activities/limittask/UILimitTaskLogic.h"
#include "game/ads/AdLogic.h"
#include "game/ads/UserLogic.h"
#include "game/ads/VideoBigRewardLogic.h"
#include "game/events/BattlePassLogic.h"
#include "game/events/MonthlyAccumLogic.h"
#include "game/events/SignInLogic.h"
#include "game/events/onlinetime/UIAccumOnlineTimeLogic.h"
#include "game/platform/BindRewardLogic.h"
#include "game/shop/BuyVipLogic.h"
#include "game/shop/DiamondBankLogic.h"
#include "game/shop/DiamondCardLogic.h"
#include "game/shop/VipExperienceLogic.h"
#include "game/shop/VipRewardLogic.h"
#include "game/shop/exclusive/ExclusiveGiftLogic.h"
#include "game/shop/gifts/GiftEntries.h"
#include "game/shop/gifts/InfullPackageLogic.h"
#include "game/shop/gradient/GradientLogic.h"
#include "game/shop/life/LifeGiftLogic.h"
#include "game/social/ChatRoomLogic.h"
#include "game/social/invite/InviteCodeLogic.h"
#include "game/social/invite/InviteLogic.h"

namespace Zandrel {

// Builds the dictionary from nothing, so it can run more than once. An activity type that has no
// line here cannot be found in the dictionary afterwards.
void LogicMgr::InitSystemActivityLogicDic() {
    // Both containers are emptied together, since `add` works on both. Clearing just one would
    // leave logics of an earlier run next to the new ones.
    m_systemLogics.clear();
    systemActivityLogicDic.clear();
    // `field` is a reference to the member itself, and `auto&` lets one lambda take members of
    // different types. `Create` gets the member along with `m_systemLogics`, and what it returns
    // is stored under the type.
    const auto add = [this](EActivityType type, auto& field) {
        systemActivityLogicDic.Add(type, LogicCreation::Create(field, m_systemLogics));
    };
    // The logics are created in the order of these lines.
    add(EActivityType::SignIn, m_SignInLogic);
    // The type and the member need not share a name: `Login` leads to the bind reward. Look a
    // logic up by its type, and take the pairing from here.
    add(EActivityType::Login, m_BindRewardLogic);
    add(EActivityType::InfullPackage, m_InfullPackageLogic);
    add(EActivityType::ExchangeCode, m_ExchangeCodeLogic);
    add(EActivityType::BuyVip, m_BuyVipLogic);
    add(EActivityType::VideoBigReward, m_VideoBigRewardLogic);
    add(EActivityType::FreePackage, m_FreePackageLogic);
    add(EActivityType::DiamondCard, m_DiamondCardLogic);
    add(EActivityType::MonthCardDiscount, m_MonthCardDiscountLogic);
    add(EActivityType::BattlePass, m_BattlePassLogic);
    add(EActivityType::DiamondBank, m_DiamondBankLogic);
    add(EActivityType::TapjoyOfferWall, m_TapjoyOfferWallLogic);
    add(EActivityType::GradientPackage, m_GradientLogic);
    add(EActivityType::InviteCode, m_InviteCodeLogic);
    add(EActivityType::Invite, m_InviteLogic);
    add(EActivityType::RemoveAd, m_RemoveAdLogic);
    add(EActivityType::GiftNewGift, m_GiftNewGiftLogic);
    add(EActivityType::GiftNewIce, m_GiftNewIceLogic);
    add(EActivityType::GiftNewLimitGift, m_GiftNewLimitGiftLogic);
    // Another pair with different names, like `ACCUM_ONLINE_TIME` below and `MonthlySignIn` near
    // the end.
    add(EActivityType::USER_LIMIT_TASK, m_LimitedTaskLogic);
    add(EActivityType::ACCUM_ONLINE_TIME, m_AccumOnlineTimeLogic);
    add(EActivityType::ExclusiveGift, m_ExclusiveGiftLogic);
    add(EActivityType::VipReward, m_VipRewardLogic);
    add(EActivityType::VipExperience, m_VipExperienceLogic);
    add(EActivityType::LifeGift, m_LifeGiftLogic);
    add(EActivityType::ChatRoom, m_ChatRoomLogic);
    add(EActivityType::MonthlySignIn, m_MonthlyAccumLogic);
    // The last two skip `add`: they are entered as they stand, without `LogicCreation::Create` and
    // without passing `m_systemLogics`. Their members must therefore have been set before this
    // method runs.
    systemActivityLogicDic.Add(EActivityType::AdShop, m_adLogic);
    systemActivityLogicDic.Add(EActivityType::NewAdShop, m_userLogic);
}

} // namespace Zandrel
