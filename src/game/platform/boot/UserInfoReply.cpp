/*
 * Takes the server's reply that follows the login and spreads it over the player model, the book,
 * prop and activity data and the features' logics, then lets the boot go on. HandleUserInfoRes is
 * the way in: it turns a refused reply away and runs UserInfoReply::Take on an accepted one. The
 * steps of Take share the reply, the player model and the logic manager, and must keep their
 * order. Fields that are JSON texts of their own go through Embedded. Where the account is due for
 * deletion, the player is asked first, and the boot goes on once the server accepts the
 * cancellation.
 */
#include "engine/io/Crypto.h"
#include "engine/io/Settings.h"
#include "game/activities/DataCenterActivity.h"
#include "game/activities/FreeBookLogic.h"
#include "game/activities/TaskCenterLogic.h"
#include "game/activities/limittask/UILimitTaskLogic.h"
#include "game/activities/popups/LobbyPopupLogic.h"
#include "game/activities/popups/SlapFaceLogic.h"
#include "game/ads/AdFreeDataLogic.h"
#include "game/ads/AdLogic.h"
#include "game/ads/TapjoyManager.h"
#include "game/config/Config.h"
#include "game/config/WorldParam.h"
#include "game/config/texts/ConfigTimeZone.h"
#include "game/events/BattlePassLogic.h"
#include "game/events/BonusRewardLogic.h"
#include "game/events/MonthlyAccumLogic.h"
#include "game/events/bookwheel/BookWheelLogic.h"
#include "game/events/onlinetime/UIAccumOnlineTimeLogic.h"
#include "game/kernel/GlobalObject.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/BookLogCollection.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/push/SocketClient.h"
#include "game/net/records/account/AccountRemovalRecords.h"
#include "game/net/records/account/UserInfoRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/FootPrint.h"
#include "game/platform/LoginLogic.h"
#include "game/platform/ThirdSDK.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELoginType.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/UserFeatureRecords.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/playerdata/saves/DataLocalRecord.h"
#include "game/profile/AchievementLogic.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/profile/PlayerLevelLogic.h"
#include "game/resources/FileSystemMgr.h"
#include "game/shop/GuildLogic.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/UIBuyOutLogic.h"
#include "game/shop/UIGiftLogic.h"
#include "game/shop/exclusive/ExclusiveGiftLogic.h"
#include "game/shop/general/GeneralGiftLogic.h"
#include "game/shop/gradient/GradientLogic.h"
#include "game/shop/life/LifeGiftLogic.h"
#include "game/tester/DebugTools.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"
#include "game/wardrobe/WardrobeGuideLogic.h"

namespace Zandrel {

namespace {

/// The gift model that none of the offers' rules knows, so that every trigger stays quiet: what the world parameter
/// "new_gift_model" at 1 (its default) asks for, whatever the reply says.
constexpr int GiftOffersOffModel = 999;

/// The bits of the field "onetime".
enum EOneTime { ClaimedChapterEndExtra = 1, ClaimedFreeReward = 2, TriggeredChapterEndExtra = 4 };

/// Reads a field that is JSON of its own. A damaged one is logged and counts as empty, so that the boot goes on.
template <class T>
T Embedded(const std::string& text) {
    try {
        // The check for an empty text comes before the parser, so that a field that was simply not
        // sent gives the default value without an error in the log.
        return text.empty() ? T() : Json::Read<T>(text);
    } catch (const JsonError& error) {
        // The log gets the parser's message and not the field's name. Only JsonError is caught
        // here; any other exception passes on to the caller.
        Log::Error("A part of the user information is damaged: {}", error.what());
        return T();
    }
}

/// The lobby's books, passes and tags, and the free and bought-out books; the reading records come after.
void LobbyInfoRes(const UserInfoResDef& res) {
    BookData().ParseUserBooks(res);
    // The whole list is replaced, so free books of an earlier reply do not linger.
    LogicMgr::Get()->m_FreeBookLogic->m_listFreeBooks = res.freeBookArray;
    LogicMgr::Get()->m_BuyOutLogic->ParseBuyOutBook(res.activityBuyouList);
}

/// The reading records, the favourites and the day-pass report; needs the books of `LobbyInfoRes`.
void ReadBookListRes(const UserInfoResDef& res) {
    BookData().ParseUserReading(res);
}

/// Fills the player model, and the features' logics, from the reply that follows the login.
class UserInfoReply {
public:
    // Keeps a reference and no copy, so the reply must outlive this object. HandleUserInfoRes
    // ensures it by holding the reply as its own parameter until Take returns.
    explicit UserInfoReply(UserInfoResDef& reply) : res(reply) {}

    /// The order matters: later steps read what earlier ones have taken.
    void Take();

private:
    // The private steps are declared in the order in which Take calls them; the books and the
    // lobby are taken between StartServices and TakeShops.
    void TakeAccount();
    void TakeCounters();
    void TakeSwitches();
    void TakeFirstBooks();
    void TakePurchases();
    void TakeSegment();
    void TakeProfile();
    void TakePromotions();
    void ReportAttribution();
    void TakePassesAndGifts();
    void StartServices();
    void TakeShops();
    void TakeProgress();
    void TakeActivities();
    void ContinueUnlessDeleted();

    /// Later readers of the reply see the gift model as it was taken.
    UserInfoResDef& res;
    DataCenterUser& user = UserData();
    // Dereferenced as soon as the object is built, so the logic manager must exist before a reply
    // is taken.
    LogicMgr& logics = *LogicMgr::Get();
};

// Moving a step can make a later one read values of the previous login. TakeAccount gives the
// newcomer flag and the registration date to ReportAttribution, TakeSwitches gives the tester flag
// to StartServices, and TakePassesAndGifts gives the two switches by which TakeActivities starts
// its timers.
void UserInfoReply::Take() {
    TakeAccount();
    TakeCounters();
    TakeSwitches();
    TakeFirstBooks();
    TakePurchases();
    TakeSegment();
    TakeProfile();
    TakePromotions();
    ReportAttribution();
    TakePassesAndGifts();
    StartServices();
    LobbyInfoRes(res);
    ReadBookListRes(res);
    logics.m_newLobbyLogic->ParseNewLobbyInfo(res);
    TakeShops();
    TakeProgress();
    TakeActivities();
    ContinueUnlessDeleted();
    // Reads the flag that TakeAccount has stored: a deep link's book is set for newcomers alone,
    // after the guild data has been taken in TakeProgress.
    if (user.m_iNewer == 1) logics.m_guildLogic->SetDeepLinkBookId();
    BookLogCollection::Get()->InitBookLog();
}

void UserInfoReply::TakeAccount() {
    user.m_iUserID = res.userId;
    user.m_sNickName = res.nickName;
    user.m_iInfullRewardIndex = res.adjustPayRewardIndex;
    user.m_iDayFirstLogin = res.firstLogin;
    user.m_sIconUrl = res.iconUrl;
    user.m_iNewer = res.newUser;
    user.m_iRegDate = res.regDate;
    user.m_iRegVersion = res.regVersion;
    user.m_iLastLoginTime = res.lastLoginTime;
    user.m_iVipIapId = res.vipIapId;
    // The saved mark goes back to 0 with every accepted reply, before the balances are set below.
    ISavedPrefs::SetInt(ISavedPrefs::RedPointTopRMoney, 0, true);
    user.SetDiamond(res.diamond);
    user.SetTicket(res.ticket);
    user.SetRMoney(res.rMoney);
}

void UserInfoReply::TakeCounters() {
    user.m_iSignDays = res.signinDays;
    user.m_iLastSignInTime = res.lastSigninTime;
    user.m_iMonthCardAwardDate = res.MonthCardAwardDate;
    user.m_iMonthCardOver = res.MonthCardOver;
    user.m_iLastFreeTicketTime = res.LastFreeTicketTime;
    user.m_iTotalInfullNum = res.TotalInfullNum;
    user.m_iMailsCount = res.pMail;
    user.m_iNotificationsCount = res.pInfo;
    user.m_iFeedbackPoint = res.pFeedback;
    user.m_iCommentPoint = res.pComment;
    user.m_iUpdatePoint = res.pUpdate;
    user.m_iActivityPoint = res.pActivity;
    user.m_iInviteFriend = res.pInviteFriends;
    user.m_iInviteRewards = res.pInviteRewards;
    user.m_iNotify = res.receiveNotify;
    user.m_iADReward = res.receiveReminder;
    // "12,15" becomes the two texts "12" and "15". An empty field leaves the list that the player
    // model already has, instead of clearing it.
    if (!res.shortChooseBooks.empty()) user.m_iShortChooseBooks = Strings::Split(res.shortChooseBooks, ',');
}

void UserInfoReply::TakeSwitches() {
    // An empty key is ruled out before the comparison, so a reply without one cannot make a
    // tester, whatever the setting holds. StartServices acts on the flag later.
    if (!res.keyTester.empty() && Crypto::SecretsEqual(res.keyTester, Settings::Text("testerKey")))
        user.m_iIsTester = 1;
    user.m_iRatedApp = res.RatedApp;
    user.m_iFinishChapterNum = res.CompleteChapterCount;
    user.m_iOpenCommentUser = res.openCommentUser;
    user.m_iCommentSpaceTimeLen = res.commentSpaceTimelen;
    user.m_iCommentReportCount = res.commentReportCount;
    user.m_iCommentReportMaxCount = res.commentReportMaxCount;
    // A value below 1 means that no language was given. Then both the current language and the
    // saved preference stay; otherwise the two change together, so that the next start agrees with
    // this one.
    if (res.language >= 1) {
        user.m_curLanguage.SetValue(ELanguageType(res.language));
        ISavedPrefs::SetInt(ISavedPrefs::GameLanguage, res.language, false);
    }
    user.m_iVideoRewardGetCount = res.videoRewardGetCount;
    user.m_iVideoRewardStartDate = res.videoRewardStartDate;
    user.m_iVideoRewardLastDate = res.videoRewardLastDate;
    user.m_iVideoRewardOpen = res.videoRewardOpen;
    user.m_iLoginDays = res.loginDays;
    user.m_sCommunityIds = res.communityList;
    user.m_sOssUrl = res.ossUrl;
    user.m_wardrobeOssFolder = res.wardrobeOssFolder;
    user.m_iVideoBigExpireDate = res.videoBigExpireDate;
    user.m_iVideoTicketCount = res.videoTicketCount;
    user.m_iVideoTicketDate = res.videoTicketDate;
}

void UserInfoReply::TakeFirstBooks() {
    user.m_iNewerBookId = res.newUserIntoBookId;
    user.m_arrNewerBook.clear();
    // The field is a flat list of pairs, of which the first entry is kept. With 11, 1, 12, 0, 13
    // the loop reads positions 0 and 2 and stores 11 and 12; the 13 has no partner and is left
    // out. An entry that is no number is stored as 0.
    for (int pair = 0; pair + 1 < res.newUserChooseBook.Count(); pair += 2)
        user.m_arrNewerBook.push_back(Numbers::ParseInt(res.newUserChooseBook[pair].ToText()).value_or(0));
    user.m_iCurBookId = res.readingBookId;
    user.m_iCurChapterId = res.readingChapterId;
}

void UserInfoReply::TakePurchases() {
    user.m_dicInfullJson = res.infullJson;
    user.m_dicInfullTime = res.infullTimeJson;
    user.m_dicInfullDouble = res.infullDoubleJson;
    user.m_iShowPushGift = res.show099Gift;
    user.m_iFudpBookId = res.fudpBookId;
    user.m_iFudpExpireDate = res.fudpExpireDate;
    user.m_iEnableVip = res.enableVip;
    user.m_iGiftFreeRewardLastDate = res.giftFreeRewardLastDate;
    user.m_iGiftResetType = res.giftResetType;
    user.m_iGiftPriceLimit = res.giftPriceLimit;
    user.m_iIsLevelGiftShow = res.isLevelGiftShow;
    user.m_iIsNewLevelShow = res.isNewLevelShow;
    user.m_iIsGiftFirstDouble = res.isGiftFirstDouble;
    user.m_iLimitGiftId = res.limitGiftId;
    user.m_iLimitGiftEndTime = res.limitGiftEndTime;
    user.m_iLimitGiftShowCount = res.limitGiftCount;
    // Written into the reply and not just into the player model, because the lobby and reading
    // steps get the same reply afterwards and must see the same model. It has to come before the
    // copy on the next line.
    if (WorldParam("new_gift_model", 1) == 1) res.limitGiftModel = GiftOffersOffModel;
    user.m_iLimitGiftModel = res.limitGiftModel;
    user.m_iRepurGiftId = res.repurGiftId;
    user.m_iRepurGiftEndTime = res.repurGiftEndTime;
    user.m_iRepurGiftRandom = res.repurGiftRandom;
    user.m_iGiftEnableNewer = res.giftEnableNewer;
    user.m_iMonthDiamondCardOver = res.diamondCardOver;
    user.m_iDiamondCardLastRewardTime = res.diamondCardLastRewardTime;
    // The check matters although Embedded accepts an empty text: without it, a reply that lacks
    // the field would replace the card information already held with an empty pointer. A damaged
    // text does replace it.
    if (!res.diamondCardInfo.empty()) user.m_DiamondCardInfo = Embedded<Shared<DiamondCardInfo>>(res.diamondCardInfo);
    user.m_diamondCard312 = res.diamondCard312;
    user.m_iHaveFreeVip = res.haveFreeVip;
    user.m_isLobby283 = res.lobby283;
}

void UserInfoReply::TakeSegment() {
    user.m_RegCountry = res.regCountry;
    // The offset follows the country of registration, as listed in the time zone table, and not
    // the clock of the device.
    user.m_TimeZoneOffset = Config::Get()->resources_time_zone->GetOffsetHour(res.regCountry);
    user.m_UserLayer = res.layerTag;

    // Zero stands for "not given" and keeps the minutes that the model already has. For example, 0
    // over 1440 leaves 1440, while 600 over 1440 gives 600. A reminder can therefore not be set to
    // 0 minutes from here.
    const auto takeIfGiven = [](int given, int& minutes) { minutes = given != 0 ? given : minutes; };
    takeIfGiven(res.fcmPushParam1, user.m_NewUserNextDayMinute);
    takeIfGiven(res.fcmPushParam2, user.m_NewUserNextWeekMinute);
    takeIfGiven(res.fcmPushParam3, user.m_PayUserNextDayMinute);
    takeIfGiven(res.fcmPushParam4, user.m_PayUserNextWeekMinute);
    takeIfGiven(res.fcmPushParam5, user.m_DiamondCardMinute);
    takeIfGiven(res.fcmPushParam6, user.m_CallbackMinute);
}

void UserInfoReply::TakeProfile() {
    user.InitProfileRedPoint();
    user.m_iHeadFrameId = res.picFrame;
    user.m_iAvatarId = res.headIcon;
    // Cleared before it is filled, so that exchanges missing from this reply disappear.
    user.m_iRExchangeDic.clear();
    // The key is the item's id as text. Every entry is a copy of its own, because the reply is
    // gone once the handler returns.
    for (const DataRExchange& exchange : res.rExchangeList)
        user.m_iRExchangeDic.Set(Concat(exchange.itemId), MakeShared<DataRExchange>(exchange));
    logics.m_BattlePassLogic->Init(res.bpExp, res.bpBuyAdvanced, res.bpBaseReward, res.bpAdvancedReward, res.bpWeekExp,
                                   res.bpWeekMax);
    // A text such as "[3,7]" gives the ids 3 and 7. An empty or damaged one gives an empty list,
    // so nothing stays equipped from before.
    user.equipedAchievementList = Embedded<List<int>>(res.achievementEq);
    user.achievementPerList = res.achievementPerList;
    logics.m_GradientLogic->Init(res.gradientGiftNum, res.gradientBuyDate, res.gradientGiftStartDate,
                                 res.gradientGiftCycleDays);
    PropData().InitInfo(res.propList);
}

// The diamond bank is assigned through its pointer, so the object must already exist, and whoever
// shares it sees the new values. For the limited tasks the order is switch, Init, then the tasks
// of the reply.
void UserInfoReply::TakePromotions() {
    *user.m_DataDiamondBank = {.m_iBankId = res.bankNum,
                               .m_iCharge = res.bankCount,
                               .m_iBankTime = res.bankTime,
                               .m_iBankUpDay = res.bankUpDay};
    user.enableLimitTask = res.enableLimitTimeTask;
    logics.m_LimitedTaskLogic->Init();
    logics.m_LimitedTaskLogic->ParseLimitTask(res.limitTimeTask);
    // The logic of these images may be absent; its data is then passed over and the rest of the
    // step still runs.
    if (logics.faceLogic) logics.faceLogic->SetSlapFaceData(res.slapFaceKey, res.slapFaceImageInfos);
    // An empty or damaged text leaves an empty pointer here, unlike the shops and the guild below,
    // which get an object with default values.
    user.m_DataUserCallBack = Embedded<Shared<UserCallBack>>(res.userCallBack);
    user.isInvited = res.isInvited;
    user.m_idiscountModel = res.discountModel;
    user.m_iEnableTapjoyOfferWall = res.enableTapjoyOfferWall;
    user.m_iEnableAndroidLocalPush = res.enableAndroidLocalPush;
    // An empty or unreadable parameter counts as a probability of 0.
    user.m_iAdPushProbability = Numbers::ParseFloat(res.adPushParam).value_or(0);
}

void UserInfoReply::ReportAttribution() {
    // A newcomer is reported as a registration and nothing else: the return keeps the login events
    // below from being sent as well.
    if (user.m_iNewer == 1) return ThirdSDK::Get()->AFSendEvent("register_account");
    ThirdSDK::Get()->AFSendEvent("login_game");

    const Dict<int, std::string> returns{
        {1, "login_game_next"}, {7, "login_game_seventh"}, {15, "login_game_fifteenth"}};
    const int days = UtilTime::GetDaysDifference(UtilTime::GetServerTime(), user.m_iRegDate);
    // Comes on top of "login_game". At a difference of 7 days, "login_game_seventh" is sent too;
    // at 3 days the table has no entry and nothing is added. The flag firstLogin must be 1, so
    // logins that the server does not mark as the day's first do not count again.
    if (user.m_iDayFirstLogin == 1 && returns.Contains(days)) ThirdSDK::Get()->AFSendEvent(returns[days]);
}

void UserInfoReply::TakePassesAndGifts() {
    user.m_iUniversalResetType = res.universalResetType;
    user.m_iisDayPassGift = res.isDayPassGift;
    // Empty or damaged text still reaches the parser, as an empty table.
    user.ParseDirectDayPassInfo(Embedded<Dict<std::string, List<int64_t>>>(res.dayPassGift));
    // The list is optional; without it the wheel keeps the books that it has.
    if (res.activityWheelList) logics.m_bookWheelLogic->RegisterBooks(*res.activityWheelList);
    user.m_iEnableTransferAccount = res.enableTransferAccount;
    // One number carries three flags. For example, 5 is 1 + 4: the extra is both triggered and
    // claimed, while 5 & 2 is 0, so the free reward is still unclaimed.
    user.m_iIsClaimChapterEndExtra = bool(res.onetime & ClaimedChapterEndExtra);
    user.m_iIsTriggerChapterEndExtra = bool(res.onetime & TriggeredChapterEndExtra);

    // Must come before the lines that fill m_GiftLogic, so that the claimed flag and the gifts end
    // up in the logic as it is after the renewal.
    logics.RenewGiftLogic();
    logics.m_GiftLogic->m_iIsClaimFreeReward = bool(res.onetime & ClaimedFreeReward);
    logics.m_GiftLogic->ParseGiftInfo(res.limitGift);

    // The switch is just stored here. The countdown itself starts in TakeActivities, after the
    // hidden tasks and their reset time are in place.
    user.m_iEnabledBonusRewards = res.enabledHideTask;
    user.m_iHideTaskResetTime = res.hideTaskResetTime;
    logics.m_BonusRewardLogic->ParseInfo(res.hideTask);
    logics.m_BonusRewardLogic->InitResetTime();

    user.m_iEnableExclusiveGift = res.exclusiveGiftEnable;
    logics.m_ExclusiveGiftLogic->ParseInfo(res.exclusiveGift);
    // Stored before InitResetTime is called, so that this reply's time is already in the model by
    // then.
    user.m_sExclusiveResetTime = res.exclusiveGiftResetTime;
    logics.m_ExclusiveGiftLogic->InitResetTime();

    // The switch and the configuration are in the model before Init, and Init precedes the parsing
    // of the tasks.
    user.enableAccumOnlineTime = res.enableAccumulateTimeTask;
    user.accumulateTimeConf = res.accumulateTimeConf;
    logics.m_AccumOnlineTimeLogic->Init();
    logics.m_AccumOnlineTimeLogic->ParseOnlineTimeStr(res.accumulateTimeTask);

    logics.m_WardrobeGuideLogic->mWardrobeGuideFinished = res.wardrobeGuideFinished;
    user.mRoleParamVaro = res.roleParamVaro;
}

void UserInfoReply::StartServices() {
    if (user.m_iIsTester == 1) {
        GlobalObject::Get()->InitDebugTools();
        // Checked again after InitDebugTools, since the tools may still be missing.
        if (DebugTools::instance) {
            DebugTools::instance->OwnNode().SetActive(true);
            DebugTools::instance->ShowDebug();
        }
        Log::SetFilter(ELogLevel::Info);
    } else if (DebugTools::instance) {
        // Reached when tools from before are still there but the account is no tester's. They are
        // reset, and none are created for an ordinary player.
        DebugTools::instance->ResetForPlayer();
    }
    // The id is passed on only if the connection stands at this moment; nothing here repeats it
    // later.
    if (TapjoyManager::Get()->IsConnected()) TapjoyManager::Get()->SetUserID(Concat(user.m_iUserID));
    LocalRecord().LoadLocalData();
    SocketClient::Get()->Connect(res.pushServer, false);
}

void UserInfoReply::TakeShops() {
    if (res.adShopEnable == 1) {
        user.m_adShop = MakeShared<AdShop>(Embedded<AdShop>(res.adShop));
        logics.m_adLogic->SetIsNewAdType(true);
        // The global part is optional: without it, the shop is still set up by InitAdShop below.
        if (!res.adGlobal.empty()) logics.m_adLogic->InitAdGlobal(res.adGlobal);
        logics.m_adLogic->InitAdShop();
    } else {
        logics.m_adLogic->ResetLobbyIcon();
    }
    // Taken whether or not adShopEnable is 1. The pointer is never empty afterwards, since an
    // empty or damaged text gives a shop with default values.
    user.m_newAdShop = MakeShared<NewAdShop>(Embedded<NewAdShop>(res.newAdShop));

    logics.m_LifeGiftLogic->ParseInfo(res.lifeGift);
    user.m_iLifeGiftStartTime = res.lifeGiftStartTime;
    user.m_iLifeGiftEndTime = res.lifeGiftEndTime;
    user.m_iLifeGiftCycleEnable = res.lifeGiftCycleEnable;
    user.m_iLifeGiftCycleDays = res.lifeGiftCycleDays;
}

void UserInfoReply::TakeProgress() {
    user.m_userGuild = MakeShared<UserGuild>(Embedded<UserGuild>(res.userGuild));
    user.newVip = res.newVip;
    user.m_iLoginContinueDay = res.loginContinueDay;
    user.m_DailyChapter = res.dailyChapter;
    user.m_iFinishBookNum = res.finishBookCount;
    user.m_iWardrobeCount = res.wardrobeCount;
    user.m_iInviteCount = res.inviteCount;
    user.m_iDayOnlineTime = res.dayOnlineTime;
    user.m_iTotalOnlineTime = res.totalOnlineTime;
    user.m_iLoginRewardDate = res.loginRewardDate;
}

void UserInfoReply::TakeActivities() {
    // Any value other than 1 leaves the timer alone. The switches were stored by
    // TakePassesAndGifts, together with the tasks, the gifts and the reset times that the timers
    // belong to.
    if (user.m_iEnabledBonusRewards == 1) logics.m_BonusRewardLogic->StartTimer();
    if (user.m_iEnableExclusiveGift == 1) logics.m_ExclusiveGiftLogic->StartTimer();
    logics.m_GeneralGiftLogic->ParseGift(res.generalGift);
    DataCenterActivity& activities = *DataCenter::Get()->m_dataCenterActivity;
    activities.LoginInit(res.activityKey, res.activityList, res.userActivityList, res.activityConfigList);
    activities.Init(res.activityBannerKey, res.activityBanner, res.festivalName);
    logics.m_LobbyPopupLogic->InitLobbyPopUpLogic();
    // Counts from the server's clock, so a wrong clock on the device does not shift it.
    logics.m_newLobbyLogic->SetRefreshLobbyTime(UtilTime::GetServerTime());
    logics.m_newLobbyLogic->UpdateLoadingBookCover(res.appLoadingCover);
    logics.m_TaskCenterLogic->ParseSigninInfo(res.sevenDaySignIn);
    logics.m_TaskCenterLogic->ParseTaskInfo(res.dailyTask);
    // The file system manager may be absent; the instruction about the cache is then dropped.
    if (const auto files = FileSystemMgr::Get()) files->mClearCacheRes = res.clearCacheRes;
    logics.m_PlayerLevelLogic->SetPlayerLevelData(res.playerLevelRes);
    logics.m_PlayerInfoLogic->SetPlayInfoData(res.playerInfo);
    logics.m_AchievementLogic->ParseInfo(res.achievementNew);
    logics.mAdFreeDataLogic->Init(res.dailyWatchBookAd, Config::Get()->ad_free);
    user.newRolePos = res.newRolePos;
    logics.m_MonthlyAccumLogic->Init(res.monthlyAccum, res.monthlyAccumConfig);
    logics.m_ShopLogic->DiamondExchangeRCoinRate = res.diamondExchangeRCoin;
}

// A plain function, because it serves twice: as the direct way on and as the action that runs
// after an accepted cancellation.
void ContinueBoot() {
    LoginLogic::Get()->SetLoginProgress(ELoginProcess::GetLobbyInfo);
}

void LeaveAccount() {
    // A guest's session ends with the game itself, and the return skips the logout that the other
    // login types go through.
    if (UserData().m_iLoginType == int(ELoginType::Guest)) return Loop::RequestQuit();
    UserData().OnLoginOut();
}

void AskToKeepAccount() {
    // Captures nothing, which matters because the player may answer long after the reply and its
    // UserInfoReply are gone. The boot goes on through the request's action and not at the tap.
    const auto keepAccount = [] { HttpMsgReq::SendDeleteUserCancelReq(ContinueBoot); };
    UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow2("^text_warning", "^text_del_cancel_content",
                                                       "^text_del_cancel_btn", keepAccount, LeaveAccount);
}

// A refused cancellation asks again, so that the start never stops with nothing to tap.
void HandleDeleteUserCancelRes(const DeleteUserCancelResDef& res, const Action<>& done) {
    if (res.code == HttpResultCode::SUCCESS) return done();
    AskToKeepAccount();
}
REPLY_HANDLER(DELETE_USER_CANCEL, HandleDeleteUserCancelRes)

void UserInfoReply::ContinueUnlessDeleted() {
    // A date below 1 means that no deletion is scheduled. Otherwise the window only opens here:
    // Take finishes its last steps without waiting for the answer, and the login progress stays
    // where it is.
    if (res.delUserExeDate < 1) return ContinueBoot();
    AskToKeepAccount();
}

// Taken by value, so that Take may overwrite the gift model in it without touching the sender's
// data.
void HandleUserInfoRes(UserInfoResDef res) {
    const bool accepted = res.code == HttpResultCode::SUCCESS;
    // Reported before the check, so that both outcomes leave a mark: step_700 for an accepted
    // reply and step_650 for a refused one.
    FootPrint::Get()->ReportFootPrintDelay(accepted ? EFootPrint::step_700 : EFootPrint::step_650);
    // Leaves before anything is taken, so the player model keeps its former values and
    // ContinueBoot is not called.
    if (!accepted) return Log::Error("获取用户信息失败");
    UserInfoReply(res).Take();
}
REPLY_HANDLER(HANDLE_USER_INFO, HandleUserInfoRes)

} // namespace

} // namespace Zandrel
