/*
 * Gathers the features' logic objects in one place, so that any feature can reach another through
 * a typed handle. The private lists own the objects, while the public fields and the two
 * dictionaries only refer to them. There are three groups with different lifetimes: core logics
 * are there from the start, and system and custom activities are made anew at every login. Code
 * that runs before the first login must therefore expect empty activity handles, and code that
 * outlives a login must fetch its handle again.
 */
#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

// Declared without their values, which is enough for dictionary keys and parameters. A scoped enum
// declared this way has `int` beneath it, so the full definitions must not choose another type.
enum class EActivityType;
enum class ECustomActivity;

// Names are enough for the handles below, and they keep the features' headers out of every file
// that includes this one. A new logic needs its name here and a handle in the group that matches
// its lifetime.
class AccumulateChargeDayLogic;
class AccumulateChargeNumLogic;
class AchievementLogic;
class ActivityCcLogic;
class ActivityCoverLogic;
class ActivityHelperLogic;
class ActivityRechargeLogic;
class AdFreeDataLogic;
class AdFreeUILogic;
class AdLogic;
class AllTicketFreeActLogic;
class AnniversaryGiftLogic;
class AnniversarySignInLogic;
class BattlePassLogic;
class BindRewardLogic;
class BonusRewardLogic;
class BookCacheLogic;
class BookHelperLogic;
class BookRewardLogic;
class BookWheelLogic;
class BookcaseLogic;
class BooksGetLogic;
class BuyVipLogic;
class ChatRoomLogic;
class CollectPuzzleLogic;
class CommentHeadLogic;
// The type under which `customActivityLogicDic` hands out its activities, whatever their own
// class.
class CustomActivityLogic;
class DevicePermissionsLogic;
class DiamondBankLogic;
class DiamondCardLogic;
class DoubleRechargeLogic;
class ExchangeCodeLogic;
class ExclusiveGiftLogic;
class FeedbackLogic;
class FreeBookLogic;
class FreePackageLogic;
class FriendLogic;
class GeneralGiftLogic;
class GiftNewGiftLogic;
class GiftNewIceLogic;
class GiftNewLimitGiftLogic;
class GradientLogic;
class GuildLogic;
class HeadFrameLogic;
class InfullPackageLogic;
class InviteCodeLogic;
class InviteLogic;
class JumpLogic;
class LifeGiftLogic;
class LobbyBookInfoLogic;
class LobbyLogic;
class LobbyPopupLogic;
class LuckyFlopLogic;
class MoneyTreeLogic;
class MonthCardDiscountLogic;
class MonthlyAccumLogic;
class NewLobbyLogic;
class NoticeLogic;
class PayReOrderLogic;
class PlayerInfoLogic;
class PlayerLevelLogic;
class PremiumOptionLogic;
class ProfileLogic;
class PuzzleGiftLogic;
class RebateRechargeLogic;
class RedDotLogic;
class RemoveAdLogic;
class ShopLogic;
class SignInLogic;
class SlapFaceLogic;
class StaticActorDownloadLogic;
// The same for `systemActivityLogicDic`.
class SystemActivityLogic;
class TapjoyOfferWallLogic;
class TaskCenterLogic;
class TaskLogic;
class UIAccumOnlineTimeLogic;
class UIBookEndingLogic;
class UIBuyOutLogic;
class UIDayPassLogic;
class UIGiftLogic;
class UIHideOptionTaskLogic;
class UILimitTaskLogic;
class UIShareLogic;
class UITransferAccountLogic;
class UserLogic;
class UserRankLogic;
class VideoBigRewardLogic;
class VipExperienceLogic;
class VipRewardLogic;
class WardrobeGuideLogic;
class WheelLogic;

/// Owns one of every feature's logic object. Include the logic's own header to use it:
///
///     LogicMgr::Get()->m_GiftLogic->InitInBookGiftState();
///
/// The core logics are made before `DataCenter` and the later managers, so their constructors must not reach for any.
class LogicMgr : public SingletonObject<LogicMgr> {
public:
    // Defined out of line, since making a logic needs its full class and this header has only the
    // names.
    LogicMgr();

    /// Each makes its activities anew, as every login does. Handles to the earlier ones turn empty.
    void InitSystemActivityLogicDic();
    // Replaces the custom group only; a login needs both calls to renew all activities.
    void InitCustomActivityLogicDic();
    /// For a login.
    void RenewHideOptionTaskLogic();
    // Gift logic is listed with the core logics, yet a login replaces it.
    void RenewGiftLogic();
    /// For a reload. The registry keeps the old one until the next login.
    void RenewLuckyFlopLogic();

    /// Empty for a type without a logic, and before the first login.
    Ref<SystemActivityLogic> GetSystemActivityLogic(EActivityType type) const;
    // Cannot add an entry for an unknown type, as it is const. The handle offers only what
    // `CustomActivityLogic` declares; for a feature's own methods use its typed field below.
    Ref<CustomActivityLogic> GetCustomActivityLogic(ECustomActivity type) const;

    // For code that knows an activity only by its type. It does not own the activities, so an
    // entry is good only as long as its object lives.
    Dict<EActivityType, Ref<SystemActivityLogic>> systemActivityLogicDic;
    Dict<ECustomActivity, Ref<CustomActivityLogic>> customActivityLogicDic;

    // Core logics, for the whole run

    Ref<LobbyLogic> m_LobbyLogic;
    Ref<LobbyBookInfoLogic> m_LobbyBookInfoLogic;
    Ref<NoticeLogic> m_NoticeLogic;
    Ref<BooksGetLogic> m_BooksGetLogic;
    Ref<RedDotLogic> m_RedDotLogic;
    Ref<LobbyPopupLogic> m_LobbyPopupLogic;
    Ref<FeedbackLogic> m_FeedbackLogic;
    Ref<ShopLogic> m_ShopLogic;
    Ref<BookCacheLogic> m_BookCacheLogic;
    Ref<CommentHeadLogic> m_CommentHeadLogic;
    Ref<ProfileLogic> m_ProfileLogic;
    Ref<HeadFrameLogic> m_headFrameLogic;
    Ref<AchievementLogic> m_AchievementLogic;
    Ref<StaticActorDownloadLogic> m_SActorDownloadLogic;
    Ref<TaskLogic> m_TaskLogic;
    Ref<UIShareLogic> m_ShareLogic;
    Ref<BookcaseLogic> m_BookcaseLogic;
    // Renewed at login by `RenewHideOptionTaskLogic`, so read it from here each time rather than
    // keep a copy.
    Ref<UIHideOptionTaskLogic> m_HideOptionTaskLogic;
    Ref<UIDayPassLogic> m_DaypassLogic;
    Ref<JumpLogic> jumpLogic;
    Ref<SlapFaceLogic> faceLogic;
    Ref<UITransferAccountLogic> m_TransferAccountLogic;
    Ref<UIBookEndingLogic> m_BookEndingLogic;
    Ref<BookHelperLogic> m_BookHelperLogic;
    Ref<BonusRewardLogic> m_BonusRewardLogic;
    Ref<ActivityRechargeLogic> m_ActivityRechargeLogic;
    // Renewed at login by `RenewGiftLogic`; the same care applies.
    Ref<UIGiftLogic> m_GiftLogic;
    Ref<AdLogic> m_adLogic;
    Ref<UserLogic> m_userLogic;
    Ref<GuildLogic> m_guildLogic;
    Ref<GeneralGiftLogic> m_GeneralGiftLogic;
    Ref<ActivityHelperLogic> m_ActivityHelperLogic;
    Ref<NewLobbyLogic> m_newLobbyLogic;
    Ref<DevicePermissionsLogic> m_DevicePermissionsLogic;
    Ref<PayReOrderLogic> m_PayReOrderLogic;
    Ref<TaskCenterLogic> m_TaskCenterLogic;
    Ref<PlayerLevelLogic> m_PlayerLevelLogic;
    Ref<PlayerInfoLogic> m_PlayerInfoLogic;
    Ref<UserRankLogic> m_userRankLogic;
    Ref<FriendLogic> m_FriendLogic;
    Ref<WardrobeGuideLogic> m_WardrobeGuideLogic;
    Ref<AdFreeDataLogic> mAdFreeDataLogic;
    Ref<AdFreeUILogic> mAdFreeUILogic;

    // System activities, from the first login on

    Ref<SignInLogic> m_SignInLogic;
    // Like the rest of this group, empty until the first login and pointed at a new object by each
    // later one. State that must survive a login cannot be kept in the object.
    Ref<BindRewardLogic> m_BindRewardLogic;
    Ref<InfullPackageLogic> m_InfullPackageLogic;
    Ref<ExchangeCodeLogic> m_ExchangeCodeLogic;
    Ref<BuyVipLogic> m_BuyVipLogic;
    Ref<VideoBigRewardLogic> m_VideoBigRewardLogic;
    Ref<FreePackageLogic> m_FreePackageLogic;
    Ref<DiamondCardLogic> m_DiamondCardLogic;
    Ref<MonthCardDiscountLogic> m_MonthCardDiscountLogic;
    Ref<BattlePassLogic> m_BattlePassLogic;
    Ref<DiamondBankLogic> m_DiamondBankLogic;
    Ref<TapjoyOfferWallLogic> m_TapjoyOfferWallLogic;
    Ref<GradientLogic> m_GradientLogic;
    Ref<InviteCodeLogic> m_InviteCodeLogic;
    Ref<InviteLogic> m_InviteLogic;
    Ref<RemoveAdLogic> m_RemoveAdLogic;
    Ref<GiftNewGiftLogic> m_GiftNewGiftLogic;
    Ref<GiftNewIceLogic> m_GiftNewIceLogic;
    Ref<GiftNewLimitGiftLogic> m_GiftNewLimitGiftLogic;
    Ref<UILimitTaskLogic> m_LimitedTaskLogic;
    Ref<UIAccumOnlineTimeLogic> m_AccumOnlineTimeLogic;
    Ref<ExclusiveGiftLogic> m_ExclusiveGiftLogic;
    Ref<VipRewardLogic> m_VipRewardLogic;
    Ref<VipExperienceLogic> m_VipExperienceLogic;
    Ref<LifeGiftLogic> m_LifeGiftLogic;
    Ref<ChatRoomLogic> m_ChatRoomLogic;
    Ref<MonthlyAccumLogic> m_MonthlyAccumLogic;

    // Custom activities, from the first login on

    Ref<RebateRechargeLogic> rebateRechargeLogic;
    // This group follows the same rule as the system activities, but is filled by
    // `InitCustomActivityLogicDic`.
    Ref<DoubleRechargeLogic> doubleRechargeLogic;
    Ref<FreeBookLogic> m_FreeBookLogic;
    Ref<BookRewardLogic> m_BookRewardLogic;
    Ref<MoneyTreeLogic> m_MoneyTreeLogic;
    Ref<ActivityCcLogic> m_ActivityCcLogic;
    Ref<PuzzleGiftLogic> m_PuzzleGiftLogic;
    Ref<AnniversaryGiftLogic> m_AnniversaryGiftLogic;
    Ref<AnniversarySignInLogic> m_AnniversarySignInLogic;
    Ref<WheelLogic> m_WheelLogic;
    Ref<CollectPuzzleLogic> m_CollectPuzzleLogic;
    Ref<PremiumOptionLogic> m_PremiumOptionLogic;
    // After a reload this is the new object while `customActivityLogicDic` still has the old one,
    // so until the next login the two ways of reaching it give different state.
    Ref<LuckyFlopLogic> m_LuckyFlopLogic;
    Ref<ActivityCoverLogic> m_ActivityCoverLogic;
    Ref<UIBuyOutLogic> m_BuyOutLogic;
    Ref<BookWheelLogic> m_bookWheelLogic;
    Ref<AccumulateChargeNumLogic> m_AccumulateChargeNumLogic;
    Ref<AccumulateChargeDayLogic> m_AccumulateChargeDayLogic;
    Ref<AllTicketFreeActLogic> m_AllTicketFreeActLogic;

private:
    using Logics = List<std::unique_ptr<Object>>;

    // Members are destroyed in reverse order, so the custom activities go first, then the system
    // ones, then these. An activity's destructor can thus still find the core logics, and the
    // handles above outlast all three lists.
    Logics m_coreLogics;
    // Kept apart from the core logics so that a login can replace the activities without touching
    // those.
    Logics m_systemLogics;
    // Separate again, because the two kinds of activity are renewed by separate calls.
    Logics m_customLogics;
};

} // namespace Zandrel
