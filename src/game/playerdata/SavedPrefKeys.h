/*
 * Holds the texts under which settings are stored, grouped by whose setting it is and by the type
 * it is read as. ISavedPrefs inherits the struct, so callers reach a key and its accessors through
 * one class. For a player's setting ISavedPrefs appends the player id when isUser is passed; a
 * device setting goes by the bare text. The compiler checks neither the group nor a suffix, so the
 * caller has to pass the matching isUser and build the suffix itself. ISavedPrefs.cpp finds the
 * keys to seal or mirror by these same texts.
 */
#pragma once

namespace Zandrel {

/// The names of the settings; reach them through `ISavedPrefs`. They are on players' devices, so a misspelt one stays.
struct SavedPrefKeys {
    // The device's switches
    static constexpr auto MusicSwitch = "musicSwitch";
    // A switch is stored as the integer 1 or 0. Its text must not be shared with an integer
    // setting, because GetBool takes every stored number but 1 for false.
    static constexpr auto SoundSwitch = "soundSwitch";

    // The device's flags
    static constexpr auto AndroidScopedStorage = "AndroidScopedStorage";

    // The device's integers
    static constexpr auto GameLanguage = "game_lang";
    // One of the two integers that are mirrored in LocalStore. RemoveItem leaves that copy alone,
    // so GetInt can still return the last login type after a removal.
    static constexpr auto LoginType = "loginType";
    // The other mirrored integer. Unlike the login type, its copy is blanked by RemoveItem.
    static constexpr auto GoogleGradeTime = "GoogleGradeTime";
    // Both parts of the suffix are needed, so that each figure of each book has a time of its own.
    static constexpr auto fakeBookDataUpdate = "fakeBookDataUpdate"; ///< + figure name + book id
    static constexpr auto perfLevel = "perfLevel";
    static constexpr auto lastReminderNotificationTime = "lastReminderNotificationTime";
    static constexpr auto lastReminderTrackingTime = "lastReminderTrackingTime";
    static constexpr auto reslobbyFirstDownload = "reslobbyFirstDownload";

    // The device's texts
    static constexpr auto GuestUserName = "guestUserName";
    // Sealed before it goes to the store and to the mirror. GetString gives an empty text when
    // neither copy can be opened, which a caller cannot tell from a password that was never
    // stored.
    static constexpr auto GuestUserPwd = "guestPwd";
    static constexpr auto FBAccountName = "fbOpenId";
    static constexpr auto FBAccountPwd = "fbOpenKey";
    static constexpr auto GoogleAccountName = "googleOpenId";
    static constexpr auto GoogleAccountPwd = "googleOpenKey";
    // The Apple settings are not in the mirror lists, so they have no second copy to fall back on.
    // The open key and the code are still sealed, while this name is stored as it is.
    static constexpr auto AppleAccountName = "appleOpenId";
    static constexpr auto AppleAccountPwd = "appleOpenKey";
    static constexpr auto AppleCode = "appleCode";
    static constexpr auto ActBannerKey = "ActBannerKey";
    static constexpr auto ActBannerData = "ActBannerData";
    static constexpr auto ActBannerFestivalName = "ActBannerFestivalName";
    static constexpr auto NoticeKey = "noticeKey";
    static constexpr auto NoticeyData = "noticeyData";
    static constexpr auto SystemVersion = "system_version";
    static constexpr auto ResVersion = "res_version";
    // Mirrored like the guest, Facebook and Google names, and stored unsealed in both places.
    static constexpr auto PhoneImei = "phoneImei";
    static constexpr auto LoginLoadingKey = "LoginLoadingKey";     ///< + language name
    static constexpr auto LoginLoadingArray = "LoginLoadingArray"; ///< + language name
    // A root named "res" gives "FileSystem_res2".
    static constexpr auto FileSystemKey = "FileSystem_";           ///< + root name + "2"

    // Each player's switches
    static constexpr auto ActivityVipPoint = "activityVipPointV5";
    // The version is part of the stored text. Changing it makes a new setting that starts from its
    // default on every device, while the old value stays behind under the old text.
    static constexpr auto ActivityDiamondCardPoint = "activityDiamondCardPointV5";
    static constexpr auto ActivityBattlePassPoint = "activityBattlePassPoint";
    static constexpr auto ProfileHeadFramePoint = "redPointHeadFrame";
    static constexpr auto ProfileHeadSculptruePoint = "ProfileHeadSculptruePoint";
    // AchievementPoint, further down, has the same text, so a write through either name changes
    // both.
    static constexpr auto ProfilePoint = "redPointProfile";
    static constexpr auto DiamondBankActivityPoint = "DiamondBankActivityPoint";
    static constexpr auto DiamondBankBookPoint = "DiamondBankBookPoint";
    static constexpr auto GradientPackagePoint = "GradientPackagePoint";
    static constexpr auto TapjoyPoint = "TapjoyPoint";
    // The player id is joined without a separator: for player 42 the value is kept under
    // "BagRedPoint42".
    static constexpr auto BagRedPoint = "BagRedPoint";

    // Each player's flags
    static constexpr auto MailIsReadIdList = "mail_isRead_id_list"; ///< + notice id
    // The misspelling is in the stored text as well. The constant can be renamed freely, but a new
    // text would lose the values that players already have.
    static constexpr auto PropPriosity = "game_prop_priosity";
    static constexpr auto FirstHeadFrame = "FirstHeadFrame";
    static constexpr auto HeadFrameHit = "HeadFrameHit";
    static constexpr auto DiamondBankBannerHit = "DiamondBankBannerHit";
    static constexpr auto DiamondBankNotFullHit = "DiamondBankNotFullHit";
    static constexpr auto DiamondBankFullHit = "DiamondBankFullHit";
    static constexpr auto FirstRemoveAd = "FirstRemoveAd";
    static constexpr auto InviteCodeRedPoint = "InviteCodeRedPoint";
    static constexpr auto videoRedPoint = "videoRedPoint";
    static constexpr auto bigVideoRedPoint = "bigVideoRedPoint";
    static constexpr auto bindRewardRedPoint = "bindRewardRedPoint";
    static constexpr auto exchangeCodeRedPoint = "exchangeCodeRedPoint";
    static constexpr auto giftNewLimitRedPoint = "giftNewLimitRedPoint";
    static constexpr auto giftNewGiftRedPoint = "giftNewGiftRedPoint";
    static constexpr auto giftNewIceRedPoint = "giftNewIceRedPoint";
    static constexpr auto exclusiveRedPoint = "exclusiveRedPoint";
    static constexpr auto lastAutoIntoBookSuccess = "lastAutoIntoBookSuccess";
    static constexpr auto NoAutoReOrderDebug = "NoAutoReOrderDebug";
    // Begins with the whole text of sevenDaySigninLevel. The two stay apart because that one is
    // followed directly by the digits of the player id: "sevenDaySigninLevel42" against
    // "sevenDaySigninLevelRedpoint42".
    static constexpr auto sevenDaySigninLevelRedpoint = "sevenDaySigninLevelRedpoint";
    static constexpr auto chatroomReport = "chatReport"; ///< + sender id + message time

    // Each player's integers
    static constexpr auto OpenBookUpdateTime = "openBookUpdateTime"; ///< + "_<book id>_<chapter id>_"
    static constexpr auto RedPointTopRMoney = "redPointTopRMoney";
    static constexpr auto PaymentOptionAlert = "PaymentOptionAlert";
    static constexpr auto LastDiamondBankTime = "LastDiamondBankTime";
    static constexpr auto GradientStartTime = "GradientStartTime";
    static constexpr auto MoneyTreeStartTime = "MoneyTreeStartTime";
    static constexpr auto OptionStartTime = "OptionStartTime";
    static constexpr auto GradientHit = "GradientHit";
    static constexpr auto AnniversarySigninHit = "AnniversarySigninHit";
    static constexpr auto AnniversaryGift = "AnniversaryGift";
    static constexpr auto AnniversaryPuzzle = "AnniversaryPuzzle";
    static constexpr auto FreeBookRedPointData = "FreeBookRedPointData";
    static constexpr auto FirstCCDate = "FirstCCDate";
    // The text starts with "First" though the name does not, and MoneyTreeDate is the same. The
    // text is what a search in a device's store has to look for.
    static constexpr auto CollectPuzzle = "FirstCollectPuzzle";
    static constexpr auto MoneyTreeDate = "FirstMoneyTreeDate";
    static constexpr auto FlipCardDate = "FlipCardDate";
    static constexpr auto FirstOpenCover = "FirstOpenCover";
    static constexpr auto ActivityBuyOutRedPoint = "ActivityBuyOutRedPoint";
    static constexpr auto ActivityBuyOutWholeBook = "ActivityBuyOutWholeBook";
    static constexpr auto ActivityBookReward = "ActivityBookReward";
    static constexpr auto FirstTriggerLimitTask = "FirstTriggerLimitTask";
    static constexpr auto UserAccumOnlineTime = "UserAccumOnlineTime";
    static constexpr auto UserAccumOnlineTimeSent = "UserAccumOnlineTimeSent";
    static constexpr auto BonusRewardsDayFirstShow = "BonusRewardsDayFirstShow";
    static constexpr auto ExclusiveGiftDayFirstShow = "ExclusiveGiftDayFirstShow";
    static constexpr auto SendAchievementInfoReq = "SendAchievementInfoReq";
    // This text and that of redKey differ before the activity number, so one activity has two
    // settings that do not touch each other.
    static constexpr auto redPreKey = "ALL_TICKET_FREE_RED_PRE_SHOW"; ///< + activity number
    static constexpr auto redKey = "ALL_TICKET_FREE_RED_SHOW";        ///< + activity number
    static constexpr auto lifeGiftRedPoint = "lifeGiftRedPoint";
    // The text has a capital A where the name has a small one. It must not be "corrected" to
    // match, since keys are compared letter by letter.
    static constexpr auto anniversaryGiftRedPoint = "AnniversaryGiftRedPoint";
    static constexpr auto puzzleGiftRedPoint = "puzzleGiftRedPoint";
    static constexpr auto generalGiftPopup = "generalGiftPopup"; ///< + pop-up id
    // Type 2 and pop-up 15 give "popupTime_2_15", before the player id is added.
    static constexpr auto popupTime = "popupTime";               ///< + "_<pop-up type>_<pop-up id>"
    static constexpr auto sevenDaySigninLevel = "sevenDaySigninLevel";
    static constexpr auto dailyTaskNotShow = "dailyTaskNotShow";
    static constexpr auto wardrobeGuideRoleCount = "wardrobeGuideRoleCount";
    static constexpr auto wardrobeGuideProgress = "wardrobeGuideProgress";

    // Each player's texts
    static constexpr auto LobbyBannerKey = "lobby_banner_key_";
    static constexpr auto OfficialBookInfo = "official_book_infoV3_"; ///< + book id
    static constexpr auto OfficialBookIndex = "official_book_indexV3";
    static constexpr auto OfficialBigBookIndex = "official_big_book_indexV3";
    // The suffix ends in an underscore because the player id comes after it: book 12, chapter 3
    // and player 77 give "openBookScript_12_3_77". Without it, chapter 3 of player 77 and chapter
    // 37 of player 7 would share one text. OpenBookUpdateTime takes the same suffix.
    static constexpr auto OpenBookScript = "openBookScript"; ///< + "_<book id>_<chapter id>_"
    static constexpr auto CustomActivityKey = "customActivityKey";
    static constexpr auto CustomActivityData = "customActivityData";
    static constexpr auto SlapFaceKey = "slapFaceKey";
    // Starts with a capital, unlike the text of SlapFaceKey; each has to stay as it is.
    static constexpr auto SlapFaceData = "SlapFaceData";
    static constexpr auto lastAutoIntoBookInfo = "lastAutoIntoBookInfo";
    static constexpr auto bookLogCollection = "bookLogCollection";

    // Taken, though nothing uses them now
    static constexpr auto NoticeIsReadIdList = "notice_isRead_id_list";
    // A text of this group may still hold a value on some device. A new setting that took it would
    // start there from the old value and not from its default.
    static constexpr auto GuideFitting = "guide_fitting";
    static constexpr auto BindNotice = "bind_notice_time";
    static constexpr auto RecentSearches = "recent_searches";
    // Only the constant's name is misspelt here; the stored text is not.
    static constexpr auto LocalLanuage = "local_language";
    static constexpr auto GameScore = "game_score";
    static constexpr auto VideoNextWatchTime = "Video_Next_Watch_Time_";
    static constexpr auto LastGetLobbyInfoTime = "last_get_lobby_info_time_";
    static constexpr auto LobbyBannerData = "lobby_banner_data_";
    static constexpr auto HaveAppsflyerData = "haveAppsflyerData";
    static constexpr auto LuaSystemVersion = "lua_system_version";
    static constexpr auto ProfileBFPoint = "redPointBF";
    static constexpr auto AchievementPoint = "redPointProfile"; ///< one value with `ProfilePoint`
    static constexpr auto FirstBF = "FirstBF";
    static constexpr auto FreeBookPoint = "FreeBookPoint";
    static constexpr auto WheelPoint = "WheelPoint";
    static constexpr auto OptionStartHit = "OptionStartHit";
    static constexpr auto AchievementHit = "AchievementHit";
    static constexpr auto FreeBookHit = "FreeBookHit";
    static constexpr auto BFGuide = "BFGuide";
    static constexpr auto OpenScreenShowDate = "OpenScreenShowDate";
    static constexpr auto LoginLoadingCover = "LoginLoadingCover";
    static constexpr auto GiftNewIce2 = "GiftNewIce2";
    static constexpr auto FirstReadBook = "FirstReadBook";
    static constexpr auto FirstEnterLobby = "FirstEnterLobby";
    static constexpr auto FashionRoomShowPanel = "FashionRoomShowPanel";
    static constexpr auto FashionRoomRedPoint = "FashionRoomRedPoint";
    static constexpr auto HasOpenFashionRoomWindow = "HasOpenFashionRoomWindow";
    static constexpr auto FashionRoomClothCount = "FashionRoomClothCount";
    static constexpr auto FashionRoomBgCount = "FashionRoomBgCount";
    static constexpr auto FashionRoomClothIconRedPoint = "FashionRoomClothIconRedPoint";
    static constexpr auto FashionRoomBgIconRedPoint = "FashionRoomBgIconRedPoint";
    static constexpr auto MyBookShowPopup = "MyBookShowPopup";
    static constexpr auto ReadingPathFirstShow = "ReadingPathFirstShow";
    static constexpr auto HasOpenAchievementGuid = "HasOpenAchievementGuid";
    static constexpr auto FirstLoadingCover = "FirstLoadingCover";
    static constexpr auto WeeklyTaskEnterTime = "WeeklyTaskEnterTime";
    static constexpr auto WeeklyTaskRedPoint = "WeeklyTaskRedPoint";
    static constexpr auto PathUnlockRedPoint = "PathUnlockRedPoint";
    static constexpr auto PathUnlockNeedAnim = "PathUnlockNeedAnim";
    static constexpr auto FirstBookCollect = "FirstBookCollect";
    static constexpr auto bfShowId = "bfShowId";
    static constexpr auto bfBannerRedPoint = "bfBannerRedPoint";
    static constexpr auto collectPuzzleRedPoint = "collectPuzzleRedPoint";
    // The live fakeBookDataUpdate begins the same way but is a setting of its own, so retiring
    // these three does not affect it.
    static constexpr auto fakeBookDataRate = "fakeBookDataRate";
    static constexpr auto fakeBookDataRecommand = "fakeBookDataRecommand";
    static constexpr auto fakeBookDataRead = "fakeBookDataRead";
    static constexpr auto avatarSculptrueRedPoint = "avatarSculptrueRedPoint";
    static constexpr auto ad_chapter_start = "ad_chapter_start";
    static constexpr auto FORCE_AD_COUNT_CMD_INDEX = "FORCE_AD_COUNT_CMD_INDEX";
    static constexpr auto LikeUserUpdateTime = "like_user_update_time";
};

} // namespace Zandrel
