// The logic of every feature, made and registered here, above the features, so that the kernel needs none of their
// headers. A new logic adds its include, its field in LogicMgr.h and its line in the list it belongs to.

#include "game/kernel/LogicMgr.h"

#include "game/activities/ActivityCoverLogic.h"
#include "game/activities/ActivityHelperLogic.h"
#include "game/activities/ActivityRechargeLogic.h"
#include "game/activities/AllTicketFreeActLogic.h"
#include "game/activities/BookRewardLogic.h"
#include "game/activities/DoubleRechargeLogic.h"
#include "game/activities/EActivityType.h"
#include "game/activities/ECustomActivity.h"
#include "game/activities/ExchangeCodeLogic.h"
#include "game/activities/FreeBookLogic.h"
#include "game/activities/FreePackageLogic.h"
#include "game/activities/MonthCardDiscountLogic.h"
#include "game/activities/RebateRechargeLogic.h"
#include "game/activities/RemoveAdLogic.h"
#include "game/activities/TapjoyOfferWallLogic.h"
#include "game/activities/TaskCenterLogic.h"
#include "game/activities/TaskLogic.h"
#include "game/activities/jumps/JumpLogic.h"
#include "game/activities/limittask/UILimitTaskLogic.h"
#include "game/activities/popups/LobbyPopupLogic.h"
#include "game/activities/popups/SlapFaceLogic.h"
#include "game/ads/AdFreeDataLogic.h"
#include "game/ads/AdFreeUILogic.h"
#include "game/ads/AdLogic.h"
#include "game/ads/UserLogic.h"
#include "game/ads/VideoBigRewardLogic.h"
#include "game/events/AnniversarySignInLogic.h"
#include "game/events/BattlePassLogic.h"
#include "game/events/BonusRewardLogic.h"
#include "game/events/MonthlyAccumLogic.h"
#include "game/events/SignInLogic.h"
#include "game/events/accumulate/AccumulateChargeDayLogic.h"
#include "game/events/accumulate/AccumulateChargeNumLogic.h"
#include "game/events/anniversarygift/AnniversaryGiftLogic.h"
#include "game/events/anniversarygift/PuzzleGiftLogic.h"
#include "game/events/bookwheel/BookWheelLogic.h"
#include "game/events/flop/LuckyFlopLogic.h"
#include "game/events/moneytree/MoneyTreeLogic.h"
#include "game/events/onlinetime/UIAccumOnlineTimeLogic.h"
#include "game/events/premium/PremiumOptionLogic.h"
#include "game/events/puzzle/CollectPuzzleLogic.h"
#include "game/events/rebate/ActivityCcLogic.h"
#include "game/events/wheel/WheelLogic.h"
#include "game/lobby/BookcaseLogic.h"
#include "game/lobby/BooksGetLogic.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/LobbyLogic.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/RedDotLogic.h"
#include "game/platform/BindRewardLogic.h"
#include "game/platform/DevicePermissionsLogic.h"
#include "game/profile/AchievementLogic.h"
#include "game/profile/FriendLogic.h"
#include "game/profile/HeadFrameLogic.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/PlayerLevelLogic.h"
#include "game/profile/ProfileLogic.h"
#include "game/profile/UserRankLogic.h"
#include "game/reader/BookHelperLogic.h"
#include "game/reader/StaticActorDownloadLogic.h"
#include "game/resources/bookcache/BookCacheLogic.h"
#include "game/shop/BuyVipLogic.h"
#include "game/shop/DiamondBankLogic.h"
#include "game/shop/DiamondCardLogic.h"
#include "game/shop/GuildLogic.h"
#include "game/shop/PayReOrderLogic.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/UIBuyOutLogic.h"
#include "game/shop/UIDayPassLogic.h"
#include "game/shop/UIGiftLogic.h"
#include "game/shop/VipExperienceLogic.h"
#include "game/shop/VipRewardLogic.h"
#include "game/shop/exclusive/ExclusiveGiftLogic.h"
#include "game/shop/general/GeneralGiftLogic.h"
#include "game/shop/gifts/GiftEntries.h"
#include "game/shop/gifts/InfullPackageLogic.h"
#include "game/shop/gradient/GradientLogic.h"
#include "game/shop/life/LifeGiftLogic.h"
#include "game/social/ChatRoomLogic.h"
#include "game/social/CommentHeadLogic.h"
#include "game/social/feedback/FeedbackLogic.h"
#include "game/social/invite/InviteCodeLogic.h"
#include "game/social/invite/InviteLogic.h"
#include "game/social/notice/NoticeLogic.h"
#include "game/social/share/UIShareLogic.h"
#include "game/social/transfer/UITransferAccountLogic.h"
#include "game/storywindows/UIHideOptionTaskLogic.h"
#include "game/storywindows/ending/UIBookEndingLogic.h"
#include "game/wardrobe/WardrobeGuideLogic.h"

namespace Zandrel {

namespace {

// Makes the features' logics, stores them in three owning lists of LogicMgr and registers the
// activity logics by type. Create is the common step: it builds an object, points the field at it
// and gives ownership to the list passed in. The constructor fills m_coreLogics, while the two
// Init methods fill m_systemLogics and m_customLogics together with their dictionaries. Fields and
// dictionaries just refer to the objects, so clearing a list or renewing a logic ends the life of
// what they referred to. The system dictionary also takes in two core logics, so it relies on the
// constructor's work.
template <class Logic>
Logic* Create(Ref<Logic>& field, List<std::unique_ptr<Object>>& owner) {
    auto logic = std::make_unique<Logic>();
    // The field has to be set before the move below, which leaves the local pointer empty.
    field = logic.get();
    // The pointer becomes a unique_ptr to Object here, so the logic is later destroyed through
    // Object and needs its virtual destructor.
    owner.push_back(std::move(logic));
    // Read from the field, since the local pointer no longer holds the object.
    return field.Get();
}

// Replaces a logic by destroying the old object before the new one is built, so the two do not
// exist side by side and nothing is carried over. The owner must be the list that holds the old
// object; with another list nothing would be removed and the old logic would live on beside the
// new one.
template <class T>
void Renew(Ref<T>& field, List<std::unique_ptr<Object>>& owner) {
    // The address is taken first because it identifies the entry to remove. If the field is empty
    // this is null, which matches no entry made by Create, and the call simply adds a logic.
    const Object* old = field.Get();
    owner.RemoveIf([old](const auto& logic) { return logic.get() == old; });
    // From the removal until this call sets the field, the field still refers to the destroyed
    // object, so the new logic's constructor must not reach its predecessor through it.
    Create(field, owner);
}

} // namespace

// Makes the core logics, which stay until LogicMgr goes, apart from the two that can be renewed. A
// logic's constructor runs within its line, so it can find the logics of the lines above through
// their fields but not those below. Keep that in mind when moving a line or adding one.
LogicMgr::LogicMgr() {
    const auto create = [this](auto& field) { Create(field, m_coreLogics); };
    create(m_LobbyLogic);
    create(m_LobbyBookInfoLogic);
    create(m_NoticeLogic);
    create(m_BooksGetLogic);
    create(m_RedDotLogic);
    create(m_LobbyPopupLogic);
    create(m_FeedbackLogic);
    create(m_ShopLogic);
    create(m_BookCacheLogic);
    create(m_CommentHeadLogic);
    create(m_ProfileLogic);
    create(m_headFrameLogic);
    create(m_AchievementLogic);
    create(m_SActorDownloadLogic);
    create(m_TaskLogic);
    create(m_ShareLogic);
    create(m_BookcaseLogic);
    create(m_HideOptionTaskLogic);
    create(m_DaypassLogic);
    create(jumpLogic);
    create(faceLogic);
    create(m_TransferAccountLogic);
    create(m_BookEndingLogic);
    create(m_BookHelperLogic);
    create(m_BonusRewardLogic);
    create(m_ActivityRechargeLogic);
    create(m_GiftLogic);
    create(m_adLogic);
    create(m_userLogic);
    create(m_guildLogic);
    create(m_GeneralGiftLogic);
    create(m_ActivityHelperLogic);
    create(m_newLobbyLogic);
    create(m_DevicePermissionsLogic);
    create(m_PayReOrderLogic);
    create(m_TaskCenterLogic);
    create(m_PlayerLevelLogic);
    create(m_PlayerInfoLogic);
    create(m_userRankLogic);
    create(m_FriendLogic);
    create(m_WardrobeGuideLogic);
    create(mAdFreeDataLogic);
    create(mAdFreeUILogic);
}

// Builds the system activities' logics afresh and registers them by type. The 27 add calls make
// objects owned by m_systemLogics, and the two lines at the end register existing ones, which
// gives 29 registrations for 27 new objects. A second call destroys the first 27, so logics
// fetched before it must be fetched again.
void LogicMgr::InitSystemActivityLogicDic() {
    // Emptying the list destroys the logics, so the dictionary is emptied right after it and does
    // not keep entries for objects that are gone.
    m_systemLogics.clear();
    systemActivityLogicDic.clear();
    const auto add = [this](EActivityType type, auto& field) {
        // Create's return value goes straight into the dictionary, so looking up SignIn there and
        // reading m_SignInLogic lead to the same object.
        systemActivityLogicDic.Add(type, Create(field, m_systemLogics));
    };
    add(EActivityType::SignIn, m_SignInLogic);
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
    add(EActivityType::USER_LIMIT_TASK, m_LimitedTaskLogic);
    add(EActivityType::ACCUM_ONLINE_TIME, m_AccumOnlineTimeLogic);
    add(EActivityType::ExclusiveGift, m_ExclusiveGiftLogic);
    add(EActivityType::VipReward, m_VipRewardLogic);
    add(EActivityType::VipExperience, m_VipExperienceLogic);
    add(EActivityType::LifeGift, m_LifeGiftLogic);
    add(EActivityType::ChatRoom, m_ChatRoomLogic);
    add(EActivityType::MonthlySignIn, m_MonthlyAccumLogic);
    // These two were made in the constructor and belong to m_coreLogics. Passing them to add would
    // build second objects and move the fields to them; registered like this, they keep their
    // state when the method runs again.
    systemActivityLogicDic.Add(EActivityType::AdShop, m_adLogic);
    systemActivityLogicDic.Add(EActivityType::NewAdShop, m_userLogic);
}

// Works like the system version but with its own list and dictionary, so the two sets can be
// rebuilt independently. Here the 19 types all get a new object and no core logic is shared.
void LogicMgr::InitCustomActivityLogicDic() {
    m_customLogics.clear();
    customActivityLogicDic.clear();
    const auto add = [this](ECustomActivity type, auto& field) {
        customActivityLogicDic.Add(type, Create(field, m_customLogics));
    };
    add(ECustomActivity::TYPE_RECHARGE_REBATE, rebateRechargeLogic);
    add(ECustomActivity::TYPE_RECHARGE_DOUBLE, doubleRechargeLogic);
    add(ECustomActivity::TYPE_BOOK_FREE, m_FreeBookLogic);
    add(ECustomActivity::TYPE_BOOK_REWARD, m_BookRewardLogic);
    add(ECustomActivity::TYPE_MONEY_TREE, m_MoneyTreeLogic);
    add(ECustomActivity::CUMULATIVE_CONSUMPTION, m_ActivityCcLogic);
    add(ECustomActivity::PUZZLE_GIFT, m_PuzzleGiftLogic);
    add(ECustomActivity::ANNIVERSARY_GIFT, m_AnniversaryGiftLogic);
    add(ECustomActivity::ANNIVERSARY_SIGNIN, m_AnniversarySignInLogic);
    add(ECustomActivity::WHEEL_GIFT, m_WheelLogic);
    add(ECustomActivity::COLLECT_PUZZLE, m_CollectPuzzleLogic);
    add(ECustomActivity::HIGH_QUALITY_CHOICE, m_PremiumOptionLogic);
    add(ECustomActivity::FLIP_CARD, m_LuckyFlopLogic);
    add(ECustomActivity::ACTIVITY_COVER, m_ActivityCoverLogic);
    add(ECustomActivity::BUYOUT_BOOK, m_BuyOutLogic);
    add(ECustomActivity::READ_REWARD, m_bookWheelLogic);
    add(ECustomActivity::ACCUMULATE_CHARGE_NUM, m_AccumulateChargeNumLogic);
    add(ECustomActivity::ACCUMULATE_CHARGE_DAY, m_AccumulateChargeDayLogic);
    add(ECustomActivity::ALL_TICKET_FREE, m_AllTicketFreeActLogic);
}

// Passes m_coreLogics because the constructor put the logic there; the list has to match for the
// old one to be found and destroyed.
void LogicMgr::RenewHideOptionTaskLogic() {
    Renew(m_HideOptionTaskLogic, m_coreLogics);
}

// Right after construction m_coreLogics holds 43 logics. Renewing takes the gift logic out,
// leaving 42, and appends the new one, so there are 43 again with the gift logic last.
void LogicMgr::RenewGiftLogic() {
    Renew(m_GiftLogic, m_coreLogics);
}

// Uses Create and not Renew, so the earlier logic stays in m_customLogics and remains valid for
// whoever still refers to it, until InitCustomActivityLogicDic clears the list. The field leads to
// the new one at once.
void LogicMgr::RenewLuckyFlopLogic() {
    Create(m_LuckyFlopLogic, m_customLogics);
}

} // namespace Zandrel
