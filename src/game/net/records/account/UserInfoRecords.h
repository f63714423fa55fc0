/*
 * One exchange that loads the player's state in bulk. The request reports the music state, the
 * content keys and the book cache index; the reply mixes plain values, typed lists, shared handles
 * and strings that hold JSON or joined ids. Those strings need a second decoding step after the
 * reply itself is read. Book data also has to be joined by id across several lists, and these use
 * two kinds of id: one for a language edition and one for the big book shared by its editions.
 */
#pragma once

// The request that follows the login, and the reply that fills the whole player model.

#include "game/net/records/MessageHeads.h"
#include "game/net/records/account/UserStateRecords.h"
#include "game/net/records/books/BookRecords.h"
#include "game/net/records/books/LobbyRecords.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/events/LuckRecords.h"
#include "game/net/records/events/SignInRecords.h"
#include "game/net/records/shop/CurrencyRecords.h"
#include "game/net/records/shop/GiftRecords.h"
#include "game/net/records/shop/PassRecords.h"
#include "game/net/records/shop/PropRecords.h"
#include "game/net/records/social/AchievementRecords.h"
#include "game/net/records/social/ProfileRecords.h"

namespace Zandrel {

struct UserInfoReqDef : ReqHeadDef {
    int v = 0;
    int musicState = 0; ///< 1 music on, 2 music off, 0 when no sound manager exists yet
    // This key and slapFaceKey also exist in UserInfoResDef under the same names, so keep the
    // request's values and the reply's apart when handling both.
    std::string activityKey;
    std::string slapFaceKey;
    int listCount = 0;
    std::string bannerKey;
    // The book list requests carry the same map. An OfficialBookRes may come back with an empty
    // bookKey when the client's cached BookBase still holds, so look in the cache before treating
    // such a book as incomplete.
    Dict<std::string, std::string> bookCacheIndex;
    int loadingBookId = 0; ///< the book whose cover the loading screen showed, or 0
    // Optional, so no key at all stays distinct from an empty one.
    std::optional<std::string> fcmLocalKey;
    std::string actBannerKey;
    FIELDS(UserInfoReqDef, v, musicState, activityKey, slapFaceKey, listCount, bannerKey, bookCacheIndex, loadingBookId,
           fcmLocalKey, actBannerKey)
};

/// The reply to `HANDLE_USER_INFO`.
struct UserInfoResDef : ResHeadDef {
    int userId = 0;
    std::string nickName;
    int firstLogin = 0; ///< 1 on the first login of the day
    // A number here, while the bind replies that have a sexType hold it as text.
    int sexType = 0;
    std::string iconUrl;
    int newUser = 0;       ///< 1 for a newly registered player
    // Counts seconds, whereas GetInitResDef::serverTime counts milliseconds. Divide that one by
    // 1000 before comparing: 1700000000000 becomes 1700000000.
    int regDate = 0;       ///< registration time, Unix seconds
    int lastLoginTime = 0; ///< previous login time, Unix seconds
    int diamond = 0;
    int ticket = 0;
    int rMoney = 0;
    int signinDays = 0;
    int lastSigninTime = 0;
    int MonthCardAwardDate = 0;
    int MonthCardOver = 0;
    int LastFreeTicketTime = 0;
    int TotalInfullNum = 0;
    int pMail = 0;
    int pInfo = 0;
    int pFeedback = 0;
    int pComment = 0;
    int pUpdate = 0;
    int pActivity = 0;
    // SyncGameSettingReqDef sends this pair under the same names and its reply is empty, so the
    // values held by the service come back here.
    int receiveNotify = 0;
    int receiveReminder = 0;
    std::string keyTester; ///< equals the tester key for a tester
    int RatedApp = 0;
    int CompleteChapterCount = 0;
    int openCommentUser = 0;
    int commentSpaceTimelen = 0;
    int commentReportCount = 0;
    int commentReportMaxCount = 0;
    int language = 0;
    int videoRewardGetCount = 0;
    int videoRewardStartDate = 0;
    int videoRewardLastDate = 0;
    int videoRewardOpen = 0;
    int loginDays = 0;
    // A single string despite its name, so it can't be walked like the List members.
    std::string communityList;
    std::string ossUrl;
    std::string wardrobeOssFolder;
    int videoBigExpireDate = 0;
    int videoTicketCount = 0;
    int videoTicketDate = 0;
    int newUserIntoBookId = 0;
    // Json elements, because a typed list could not hold pairs of mixed types. Check the type of
    // the second value before converting it.
    List<Json> newUserChooseBook; ///< pairs of mixed types, each starting with a book id
    int readingBookId = 0;
    int readingChapterId = 0;
    // Keys are text even where they look like numbers, so format a numeric id as a string before
    // looking it up. The same goes for the next two maps.
    Dict<std::string, int> infullJson;
    Dict<std::string, int> infullTimeJson;
    Dict<std::string, int> infullDoubleJson;
    int show099Gift = 0;
    // Compare with BookBase::BigBookId, not with OfficialBookRes::BookId, which names only one
    // language edition.
    int fudpBookId = 0; ///< big book id of the free day pass of a new player
    int fudpExpireDate = 0;
    std::string activityKey;
    int enableVip = 0;
    int giftFreeRewardLastDate = 0;
    int giftResetType = 0;
    int giftPriceLimit = 0;
    int isLevelGiftShow = 0;
    int isNewLevelShow = 0;
    int isGiftFirstDouble = 0;
    int limitGiftId = 0;
    int limitGiftEndTime = 0;
    int limitGiftCount = 0;
    int limitGiftModel = 0;
    int repurGiftId = 0;
    int repurGiftEndTime = 0;
    int repurGiftRandom = 0;
    int diamondCardOver = 0;
    int haveFreeVip = 0;
    List<DataUserCustomActivity> userActivityList;
    List<DataCustomActivity> activityList;
    List<DataCustomExtendConfig> activityConfigList;
    List<DataProp> propList;
    List<DataRExchange> rExchangeList;
    List<int> monthSignin;
    List<int> monthAccu;
    int testMsiMonth = 0;
    int testMsiDay = 0;
    int bpExp = 0;
    int bpBuyAdvanced = 0;
    List<int> bpBaseReward;
    List<int> bpAdvancedReward;
    int bpWeekExp = 0;
    int bpWeekMax = 0;
    int picFrame = 0;
    // The other numbers in this reply start at 0. Starting at -1 keeps icon 0 distinct from a
    // value that was never filled in.
    int headIcon = -1;
    List<DataUserAchievement> achievementList;
    List<AchievementPer> achievementPerList;
    // Must be parsed before use. The default empty string is not valid JSON, so test for it first;
    // the same holds for the other JSON strings below.
    std::string achievementEq; ///< JSON array of equipped achievement ids
    int gradientGiftNum = 0;
    int gradientBuyDate = 0;
    int gradientGiftStartDate = 0;
    int gradientGiftCycleDays = 0;
    // Same form as GetPushServerAddressResDef::address, so one parser serves both.
    std::string pushServer; ///< the push server "ip:port"
    int enableAccumulateTimeTask = 0;
    int enableLimitTimeTask = 0;
    std::string limitTimeTask;
    std::string accumulateTimeTask;
    int accumulateTimeConf = 0;
    // These six delays are in minutes, while times such as regDate are in seconds. Multiply by 60
    // before adding them: 1440 minutes is 86400 seconds.
    int fcmPushParam1 = 0; ///< minutes until the next-day notification of a new player
    int fcmPushParam2 = 0; ///< new-player next-week minutes
    int fcmPushParam3 = 0; ///< paying-player next-day minutes
    int fcmPushParam4 = 0; ///< paying-player next-week minutes
    int fcmPushParam5 = 0; ///< diamond-card notification minutes
    int fcmPushParam6 = 0; ///< call-back notification minutes
    int discountModel = 0;
    int vipIapId = 0;
    int giftEnableNewer = 0;
    // An id, not an amount. The charge is in bankCount.
    int bankNum = 0;   ///< diamond bank id
    int bankCount = 0; ///< diamond bank charge
    int bankTime = 0;
    int bankUpDay = 0;
    int enableTapjoyOfferWall = 0;
    int enableAndroidLocalPush = 0;
    std::string adPushParam;
    int isInvited = 0;
    int pInviteFriends = 0;
    int pInviteRewards = 0;
    List<SlapFaceData> slapFaceImageInfos;
    std::string slapFaceKey;
    // Parse into a UserCallBack only when the text isn't empty, as an empty string is no JSON
    // object.
    std::string userCallBack; ///< JSON of a `UserCallBack`
    List<int> languageList;
    List<int> bookTagList;
    // Optional, unlike the two lists above: no list sent is not the same as a list with no tags.
    std::optional<List<int>> hotTagList;
    // One entry per language edition, so two entries can belong to the same big book. Their
    // bookBase is a handle and needs a check before use.
    List<OfficialBookRes> bookList;
    List<int> freeBookArray;
    // Here bookId is the big book id. To find the progress for an entry of bookList, go through
    // its BookBase::BigBookId: editions 101 and 102 that share big book 10 both look for bookId
    // 10.
    List<ReadBookRes> readBookList;
    List<LikeBookRes> likeBookList; ///< the player's favourite books
    List<DayPassRes> dayPassList;
    List<ChoiceDayPassRes> choiceDayPassList;
    int universalResetType = 0;
    int isDayPassGift = 0;
    // Read the array values as 64-bit integers, since narrowing them to int could cut them off.
    std::string dayPassGift; ///< JSON object of int64 arrays by key
    // Each entry repeats three texts of BookBase for one book: buyoutPrice, sourcePrice and
    // costChoiceCount.
    List<BuyOutConfigInfo> activityBuyouList;
    // Test that a value is present before walking it; an empty list is a separate case.
    std::optional<List<BookWheelData>> activityWheelList;
    std::string fashionRoom;
    int myBookTop = 0;
    bool enableTransferAccount = false;
    // "12,40,7" stands for three books. Handle the empty string before splitting, or an empty
    // piece may be read as an id.
    std::string shortChooseBooks; ///< book ids joined by ","
    // Test single bits with a mask, not with ==. A value of 5 has bits 0 and 2 set: the
    // chapter-end extra was triggered and claimed, while the free gift, worth 2, is unclaimed.
    int onetime = 0;              ///< bits: 0 chapter-end extra claimed, 1 free gift claimed, 2 extra triggered
    std::string limitGift;
    int enableWeeklyTask = 0;
    std::string weeklyTaskProgress;
    std::string weeklyTaskGetted;
    int sevenTaskEnable = 0;
    std::string sevenTaskProgress;
    std::string sevenTaskState;
    int enabledHideTask = 0;
    std::string hideTaskResetTime;
    std::string hideTask;
    std::string exclusiveGift;
    int exclusiveGiftEnable = 0;
    std::string exclusiveGiftResetTime;
    std::string lifeGift;
    int lifeGiftStartTime = 0;
    int lifeGiftEndTime = 0;
    int lifeGiftCycleEnable = 0;
    int lifeGiftCycleDays = 0;
    int lobby283 = 0;
    int adjustPayRewardIndex = 0;
    int challengeTaskEnable = 0;
    std::string challengeTaskProgress;
    std::string challengeTaskState;
    std::string challengeParma;
    std::string adShop;   ///< JSON of the ad shop
    int adShopEnable = 0; ///< 1 switches the ad shop on
    std::string adGlobal;
    std::string regCountry;
    std::string layerTag;
    std::string newAdShop; ///< JSON of the new ad shop
    // In the parsed record gd has two meanings: the diamonds on offer, or 1 once they are taken.
    // Don't show a 1 as an offer.
    std::string userGuild; ///< JSON of a `UserGuild`
    List<GeneralGift> generalGift;
    std::string activityBannerKey;
    List<ActivityBanner> activityBanner;
    std::string festivalName;
    // A handle that can be empty, like the other Shared members further down. Check each one
    // before following it.
    Shared<LobbyRecommend292> recommend292;
    Shared<AppLoadingCover> appLoadingCover;
    int clearCacheRes = 0;
    int delUserExeDate = 0; ///< above 0 when the account is due for deletion
    std::string playerLevelRes;
    Shared<SevenDaySignIn> sevenDaySignIn;
    Shared<PlayerInfoData> playerInfo;
    std::string dailyTask;
    int regVersion = 0;
    std::string achievementNew;
    int follow = 0;
    int fan = 0;
    int newVip = 0;
    int loginContinueDay = 0;
    // DailyChapter::AddChapterCount() adds to today's count without looking at the date, so a new
    // day must be dealt with before it is called. Its time is in milliseconds, unlike regDate.
    Shared<DailyChapter> dailyChapter;
    int finishBookCount = 0;
    int wardrobeCount = 0;
    int inviteCount = 0;
    // 64 bits wide, as is the total below, so keep sums of them in int64_t too.
    int64_t dayOnlineTime = 0;
    int64_t totalOnlineTime = 0;
    int loginRewardDate = 0;
    int newRolePos = 0;
    int wardrobeGuideFinished = 0;
    int roleParamVaro = 0;
    Shared<MonthlyAccum> monthlyAccum;
    Shared<MonthlyAccumConfig> monthlyAccumConfig;
    int diamondCardLastRewardTime = 0;
    std::string diamondCardInfo; ///< JSON text of the diamond card
    // A real bool, as is enableTransferAccount; other switches such as adShopEnable are ints.
    bool diamondCard312 = false;
    int dailyWatchBookAd = 0;
    int diamondExchangeRCoin = 0;
    // Names the members in declaration order. When adding, renaming or removing one, change this
    // list in the same place.
    FIELDS(UserInfoResDef, userId, nickName, firstLogin, sexType, iconUrl, newUser, regDate, lastLoginTime, diamond,
           ticket, rMoney, signinDays, lastSigninTime, MonthCardAwardDate, MonthCardOver, LastFreeTicketTime,
           TotalInfullNum, pMail, pInfo, pFeedback, pComment, pUpdate, pActivity, receiveNotify, receiveReminder,
           keyTester, RatedApp, CompleteChapterCount, openCommentUser, commentSpaceTimelen, commentReportCount,
           commentReportMaxCount, language, videoRewardGetCount, videoRewardStartDate, videoRewardLastDate,
           videoRewardOpen, loginDays, communityList, ossUrl, wardrobeOssFolder, videoBigExpireDate, videoTicketCount,
           videoTicketDate, newUserIntoBookId, newUserChooseBook, readingBookId, readingChapterId, infullJson,
           infullTimeJson, infullDoubleJson, show099Gift, fudpBookId, fudpExpireDate, activityKey, enableVip,
           giftFreeRewardLastDate, giftResetType, giftPriceLimit, isLevelGiftShow, isNewLevelShow, isGiftFirstDouble,
           limitGiftId, limitGiftEndTime, limitGiftCount, limitGiftModel, repurGiftId, repurGiftEndTime,
           repurGiftRandom, diamondCardOver, haveFreeVip, userActivityList, activityList, activityConfigList, propList,
           rExchangeList, monthSignin, monthAccu, testMsiMonth, testMsiDay, bpExp, bpBuyAdvanced, bpBaseReward,
           bpAdvancedReward, bpWeekExp, bpWeekMax, picFrame, headIcon, achievementList, achievementPerList,
           achievementEq, gradientGiftNum, gradientBuyDate, gradientGiftStartDate, gradientGiftCycleDays, pushServer,
           enableAccumulateTimeTask, enableLimitTimeTask, limitTimeTask, accumulateTimeTask, accumulateTimeConf,
           fcmPushParam1, fcmPushParam2, fcmPushParam3, fcmPushParam4, fcmPushParam5, fcmPushParam6, discountModel,
           vipIapId, giftEnableNewer, bankNum, bankCount, bankTime, bankUpDay, enableTapjoyOfferWall,
           enableAndroidLocalPush, adPushParam, isInvited, pInviteFriends, pInviteRewards, slapFaceImageInfos,
           slapFaceKey, userCallBack, languageList, bookTagList, hotTagList, bookList, freeBookArray, readBookList,
           likeBookList, dayPassList, choiceDayPassList, universalResetType, isDayPassGift, dayPassGift,
           activityBuyouList, activityWheelList, fashionRoom, myBookTop, enableTransferAccount, shortChooseBooks,
           onetime, limitGift, enableWeeklyTask, weeklyTaskProgress, weeklyTaskGetted, sevenTaskEnable,
           sevenTaskProgress, sevenTaskState, enabledHideTask, hideTaskResetTime, hideTask, exclusiveGift,
           exclusiveGiftEnable, exclusiveGiftResetTime, lifeGift, lifeGiftStartTime, lifeGiftEndTime,
           lifeGiftCycleEnable, lifeGiftCycleDays, lobby283, adjustPayRewardIndex, challengeTaskEnable,
           challengeTaskProgress, challengeTaskState, challengeParma, adShop, adShopEnable, adGlobal, regCountry,
           layerTag, newAdShop, userGuild, generalGift, activityBannerKey, activityBanner, festivalName, recommend292,
           appLoadingCover, clearCacheRes, delUserExeDate, playerLevelRes, sevenDaySignIn, playerInfo, dailyTask,
           regVersion, achievementNew, follow, fan, newVip, loginContinueDay, dailyChapter, finishBookCount,
           wardrobeCount, inviteCount, dayOnlineTime, totalOnlineTime, loginRewardDate, newRolePos,
           wardrobeGuideFinished, roleParamVaro, monthlyAccum, monthlyAccumConfig, diamondCardLastRewardTime,
           diamondCardInfo, diamondCard312, dailyWatchBookAd, diamondExchangeRCoin)
};

} // namespace Zandrel
