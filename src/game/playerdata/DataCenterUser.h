#pragma once

#include "game/kernel/ValueDelegate.h"
#include "game/playerdata/ELanguageType.h"

namespace Zandrel {

class DataDirectDayPass;
struct AchievementPer;
struct AdShop;
struct DailyChapter;
struct DataDiamondBank;
struct DataRExchange;
struct DataTransferAccountRecord;
struct DiamondCardInfo;
struct LimitTask;
struct NewAdShop;
struct SlapFaceData;
struct UserCallBack;
struct UserGuild;

enum class EBagSortType { RecentlyReceived, ExpiringSoon, SameType, Count };

/// The signed-in player: account, wallet, cards, counters and the switches that the service sets. Times are Unix
/// seconds on the service's clock, and days are UTC days unless a method says otherwise.
class DataCenterUser : public Object {
public:
    /// The `bookKey` of cached base records, by book id.
    using CacheIndex = Dict<std::string, std::string>;
    /// The ids of a story's editions, by big book id.
    using BigCacheIndex = Dict<std::string, List<int>>;

    static constexpr int RemoveAdPayId = 550;

    DataCenterUser();
    ~DataCenterUser() override;

    // The wallet. A balance never falls below 0; `refresh` redraws the balances in the open windows, at once.

    int GetDiamond() const;
    void SetDiamond(int diamondNum, bool refresh = true);
    /// With `consume`, spending counts for the player's tasks, as spending the other two always does.
    void AddDiamond(int addNum, bool refresh = true, bool consume = true);
    int GetTicket() const;
    void SetTicket(int ticketNum, bool refresh = true);
    /// Falling below the recovery cap starts the recovery clock.
    void AddTicket(int addNum, bool refresh = true);
    int GetRMoney() const;
    void SetRMoney(int rmoneyNum, bool refresh = true);
    void AddRMoney(int addNum, bool refresh = true);
    /// Grants a reward, [id, count, hours of validity], whatever it is. The hours count from `propTime`, or from now.
    void AddProp(const List<int>& prop, int propTime = 0);
    void AddProp(const List<List<int>>& propList, int propTime = 0);

    // VIP and the diamond card

    /// Once the time has run out, asking also tries to continue a subscription: do not cache the answer.
    bool IsVip();
    bool isDiamondVip() const;
    /// Both add to a running card; a new one counts from the start of today.
    void SetVip(int days);
    /// The card's purchase is today's claim of its diamonds, dated by the service's time of the payment (0 for now).
    void SetDiamondVip(int days, int paidAt);
    bool IsNewVip() const;
    void SetNewVip();
    bool IsCanGetVipAward();
    bool IsCanGetExperienceVip() const;
    std::string GetVipRemainTimeStr() const;
    /// Whether a guest is to be asked to sign in before buying a card.
    bool IsNeedShowLoginWindow() const;

    // Videos, counted in windows of 24 hours that start with the first reward

    void AddVideoGetCount();
    int GetRealVideoGetCount() const;
    int GetVideoRemainCount() const;
    int GetVideoResetRemainTime() const;
    void AddVideoTicketGetCount();
    int GetRealVideoTicketGetCount() const;
    int GetVideoTicketRemainCount() const;
    int GetVideoTicketResetRemainTime() const;
    int GetBigVideoRemainTime() const;

    // Ticket recovery

    int GetMaxRecoverTicket();
    /// Seconds for one ticket. It can be 0.
    int GetRecoverTimeUtil();
    /// Negative above the cap.
    int GetLeftRecoverTickets();
    /// Seconds until the next ticket, and until the last; negative once overdue.
    int GetRecoverTicketRemainTime();
    int GetAllRecoverTicketRemainTime();

    // Purchases and exchanges; what was never bought gives 0

    /// The sum over these pay ids.
    int GetPayIdBuyCount(const List<int>& payId) const;
    void AddPayIdBuyCount(int payId, bool isDouble);
    int GetBuyGiftTme(int payId) const;
    int GetBuyHasDouble(int payId) const;
    bool IsRechargeFirstDouble(int itemId) const;
    bool IsShowRemoveAd() const;
    int GetRExchagneCount(int itemId) const;
    void AddRExchangeCount(int itemId, int count);

    // The limit gift

    /// On offer, with or without an end.
    bool IsValidLimitGiftTime() const;
    bool IsLimitGiftTime() const;
    bool IsUnlimitGiftTime() const;
    std::string GetLimitGiftTimeStr() const;
    void ClearLimitGift();

    // Which books' base records are cached on this device

    const CacheIndex& GetCacheIndex();
    const BigCacheIndex& GetBigCacheIndex();
    void UpdateCacheIndex(int bookId, const std::string& key);
    void UpdateBigCacheIndex(int bigBookId, const List<int>& list);
    void RemoveCacheIndex(int bookId);
    /// Each adds the entries of those books to the index that a request will carry.
    void AddCacheIndexByBookId(CacheIndex& tempBookCacheIndex, int bookId);
    void AddCacheIndexByBookId(CacheIndex& tempBookCacheIndex, const List<int>& bookIds);
    void AddCacheIndexByBigBookId(CacheIndex& tempBookCacheIndex, int bigBookId);
    void AddCacheIndexByBigBookId(CacheIndex& tempBookCacheIndex, const List<int>& bigBookIds);

    // The rest

    bool NeedAskRateApp() const;
    /// Counts a failed request, and tells whether there have been so many that the game should reload.
    bool NeedRequestErrorReload();
    EBagSortType GetCurrentBagSortType() const;
    void SetCurrentBagSortType(EBagSortType sortType);
    bool Has7DaySignInReward() const;
    bool IsShowSignInWindow() const;
    /// 1 on the day of registration.
    int GetLifeDay() const;
    /// Never empty. Its count starts again at midnight in the player's own time zone.
    Shared<DailyChapter> GetDailyChapter();
    bool IsNewRolePos() const;
    bool IsLobby283() const;
    void InitProfileRedPoint();
    /// Replaces the offers: big book id to [end in milliseconds, 1 if bought].
    void ParseDirectDayPassInfo(const Dict<std::string, List<int64_t>>& info);
    /// Signs out in memory, and stops the heart beat and the push channel. The next sign-in overwrites the rest.
    void ClearData();
    /// Has the host sign out of a social account, which then reloads the game.
    void OnLoginOut();

    // The account
    int m_iUserID = 0; ///< 0 while signed out
    std::string m_sUserToken;
    std::string m_sOpenId;
    std::string m_sOpenKey;
    std::string m_sUserName;
    std::string m_sPassWord;
    int m_iLoginType = 0; ///< an `ELoginType`
    int m_iIsTester = 0;
    int m_iAgentId = 100001;
    int m_iNewer = 0; ///< 1 for a player who has just registered
    int m_iRegDate = 0;
    int m_iRegVersion = 0;
    /// The segment that the player's offers and rules are picked by.
    std::string m_RegCountry;
    std::string m_UserLayer;
    int m_TimeZoneOffset = 0; ///< whole hours east of UTC
    ValueDelegate<ELanguageType> m_curLanguage;
    bool m_iEnableTransferAccount = false;
    List<DataTransferAccountRecord> m_listDataTransferAccountRecords;

    // The profile
    std::string m_sNickName;
    std::string m_sSex;
    std::string m_sIconUrl;
    int m_iHeadFrameId = 0;
    int m_iAvatarId = -1;
    List<int> equipedAchievementList;
    List<AchievementPer> achievementPerList;
    int m_iWardrobeCount = 0; ///< new items
    int m_iInviteCount = 0;
    int isInvited = 0;
    int m_iRatedApp = 0;
    int m_iShowPrivacyContent = 0;

    // This sign-in
    int m_iLastLoginTime = 0;
    int m_iDayFirstLogin = 0;
    int m_iFirstLoginLobby = -1;
    int m_iFirstReturnToLobby = -1;
    bool m_bCheckLoginIntoBook = false; ///< whether to enter a book at once has been decided
    int m_iReturnFromBookEnd = 0;
    int m_requestErrorCount = 0;
    int m_requestErrorFirstTime = 0;

    // Coming back
    int m_iLoginDays = 0;
    int m_iLoginContinueDay = 0;
    int m_iSignDays = 0;
    int m_iLastSignInTime = 0;
    List<int> m_lisMonthSignin;
    List<int> m_lisMonthAccu;
    std::string m_sLoginReward; ///< for binding an account
    int m_iGetLoginReward = 0;
    int m_iLoginRewardDate = 0;
    int64_t m_iDayOnlineTime = 0;
    int64_t m_iTotalOnlineTime = 0;
    Shared<UserCallBack> m_DataUserCallBack; ///< empty but for a returning player
    Shared<UserGuild> m_userGuild;

    // Reading
    int m_iCurBookId = -1;
    int m_iCurChapterId = -1;
    int m_iCurScriptId = -1;
    int m_iFinishChapterNum = 0;
    int m_iFinishBookNum = 0;
    Shared<DailyChapter> m_DailyChapter; ///< read it through `GetDailyChapter`
    int m_iLastFreeTicketTime = 0;       ///< when the ticket now recovering began to
    int m_iCompleteRewardModel = 0;
    int m_iIsClaimChapterEndExtra = 0;
    int m_iIsTriggerChapterEndExtra = 0;
    int m_iNewerBookId = 0; ///< the book that a new player enters first
    List<int> m_arrNewerBook;
    List<std::string> m_iShortChooseBooks;
    int newRolePos = 0;
    int mRoleParamVaro = 0;
    int m_isLobby283 = 0;

    // Day passes
    int m_iFudpBookId = 0; ///< the story of a new player's free pass
    int m_iFudpExpireDate = 0;
    int m_iUniversalResetType = 0;
    int m_iisDayPassGift = 0;
    List<Shared<DataDirectDayPass>> m_listDierectDayPass;

    // Cards
    int m_iEnableVip = 0;
    int m_iVipIapId = 0;
    int m_iMonthCardOver = 0; ///< the end of VIP
    int m_iMonthCardAwardDate = 0;
    int newVip = 0;
    int m_iHaveFreeVip = 0;
    int m_iIsExperienceVipGet = 0;
    bool m_bJudgeVipBuyPopup = false;
    int m_idiscountModel = 0; ///< which books count as finished for the VIP discount
    int m_iMonthDiamondCardOver = 0;
    int m_iDiamondCardLastRewardTime = 0;
    Shared<DiamondCardInfo> m_DiamondCardInfo;
    bool m_diamondCard312 = false;
    Shared<DataDiamondBank> m_DataDiamondBank;

    // Purchases; the maps are keyed by the pay id, or the item id, as text
    int m_iTotalInfullNum = 0;
    int m_iInfullRewardIndex = 0;
    Dict<std::string, int> m_dicInfullJson;   ///< how often
    Dict<std::string, int> m_dicInfullTime;   ///< when last
    Dict<std::string, int> m_dicInfullDouble; ///< 1 once the first-purchase double is used
    Dict<std::string, Shared<DataRExchange>> m_iRExchangeDic;

    // Gifts
    int m_iShowPushGift = 0;
    int m_iGiftFreeRewardLastDate = 0;
    int m_iGiftResetType = 0;
    int m_iGiftPriceLimit = 0;
    int m_iGiftEnableNewer = 0;
    int m_iIsLevelGiftShow = 0;
    int m_iIsNewLevelShow = 0;
    int m_iIsGiftFirstDouble = 0;
    int m_iLimitGiftId = 0;      ///< 0 for none
    int m_iLimitGiftEndTime = 0; ///< 0 for no end
    int m_iLimitGiftShowCount = 0;
    int m_iLimitGiftModel = 0;
    int m_iRepurGiftId = 0;
    int m_iRepurGiftEndTime = 0;
    int m_iRepurGiftRandom = 0;
    int m_iEnableExclusiveGift = 0;
    std::string m_sExclusiveResetTime;
    int m_iLifeGiftStartTime = 0;
    int m_iLifeGiftEndTime = 0;
    int m_iLifeGiftCycleEnable = 0;
    int m_iLifeGiftCycleDays = 0;

    // Videos and ads
    int m_iVideoRewardOpen = 0;
    int m_iVideoRewardGetCount = 0;
    int m_iVideoRewardStartDate = 0;
    int m_iVideoRewardLastDate = 0;
    int m_iVideoBigExpireDate = 0;
    bool m_bNeedJumpBigVideoWindow = false;
    int m_iVideoTicketCount = 0;
    int m_iVideoTicketDate = 0;
    float m_iAdPushProbability = 0;
    int m_iEnableTapjoyOfferWall = 0;
    Shared<AdShop> m_adShop; ///< empty while the ad shop is off
    Shared<NewAdShop> m_newAdShop;
    int m_NewAdShopCount = 0;

    // The battle pass and tasks
    int m_iBpLevel = 0;
    int m_iBpExp = 0;
    int m_iBuyAdvancement = 0;
    List<int> m_BpBaseReward;
    List<int> m_BpAdvancedReward;
    int m_iBpWeekExp = 0;
    int m_iBpWeekMax = 0;
    int enableLimitTask = 0;
    List<Shared<LimitTask>> limitTaskList;
    Shared<LimitTask> curLimitTask;
    int enableAccumOnlineTime = 0;
    int onlineTime = 0;
    int accumulateTimeConf = 0;
    int m_iEnabledBonusRewards = 0;
    std::string m_iHideTaskResetTime;
    List<SlapFaceData> slapFaceList;

    // Comments and pictures
    int m_iOpenCommentUser = 0;
    int m_iCommentSpaceTimeLen = 0; ///< the least time between two comments
    int m_iCommentReportCount = 0;
    int m_iCommentReportMaxCount = 0;
    std::string m_sCommunityIds;
    std::string m_sOssUrl;
    std::string m_wardrobeOssFolder;

    // Notifications
    int m_iNotify = 0;
    int m_iADReward = 0;
    int m_iEnableAndroidLocalPush = 0;
    std::string m_sFireBaseToken;
    int m_NewUserNextDayMinute = 2700;
    int m_NewUserNextWeekMinute = 9900;
    int m_PayUserNextDayMinute = 4200;
    int m_PayUserNextWeekMinute = 9960;
    int m_DiamondCardMinute = 900;
    int m_CallbackMinute = 44340;

    // Red dots
    int m_iMailsCount = 0;
    int m_iNotificationsCount = 0;
    int m_iFeedbackPoint = 0;
    int m_iCommentPoint = 0;
    int m_iUpdatePoint = 0;
    int m_iUpdateCount = 0;
    int m_iFirstShowUpdateRedPoint = 0;
    int m_iActivityPoint = 0;
    int m_iInviteFriend = 0;
    int m_iInviteRewards = 0;
    int m_iProfileRedPoint = 0;

    // Where the install came from
    std::string m_sMediaSource;
    std::string m_sCampaign;
    std::string m_sAFId;
    std::string m_sAFStatus;
    int m_iHaveAFConversionData = 0;
    int m_iDeepLinkBookId = 0;
    int m_iDeepLinkType = 0;
    int m_iDeepLinkOldBack = 0;

private:
    // Until the first user information
    int m_iDiamond = 123;
    int m_iTicket = 456;
    int m_iRMoney = 123;

    // Read from the settings on first use
    std::optional<CacheIndex> m_bookCacheIndex;
    std::optional<BigCacheIndex> m_bigBookCacheIndex;

    bool m_isContinuingSubscription = false;
};

} // namespace Zandrel
