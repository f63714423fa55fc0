#pragma once

#include "game/platform/AnalyticsEnums.h"

namespace Zandrel {

enum class EGiftSourceType;
enum class ELoginProcess;
enum class EVipSourceType;
class BookScriptCmd;
class DataOfficialBook;

/// The one way to report analytics: a sender for each event. No call fails towards its caller.
class TATools {
public:
    using Properties = Dict<std::string, Json>;

    /// A text, or the name of an `EActivityType`, an `ECustomActivity` or a `GiftName`.
    struct ActivityName {
        ActivityName(std::string name) : text(std::move(name)) {}
        ActivityName(const char* name) : text(name) {}
        template <class Enum>
        requires std::is_enum_v<Enum> ActivityName(Enum value) : text(EnumName(value)) {}

        std::string text;
    };

    // Start-up and identities

    /// Once a run; further calls do nothing.
    static void Init();
    static std::string GetAppId();
    /// "3.1.2" for the bundle version "V3.1.2.0".
    static const std::string& MyVersion();
    /// Names the device, by the package's own id if this one is empty, and turns the automatic events on.
    static void EnaleAllAutoTrack(const std::string& deviceId);
    static void Identify(const std::string& distinctId);
    static void Login(int userId);

    // What the senders are made of

    /// Without any properties, not even the common ones.
    static void Track(TAEventName event);
    /// Sends the map, then `more`, then the nine common properties.
    static void Track(TAEventName event, Properties map, const Properties& more = {});
    /// For patch scripts: exactly this map, to the default project.
    static void LuaTrack(TAEventName event, const Properties& map);
    static void UserAdd(const Properties& map);
    static void UserSet(const Properties& map);
    /// "yes" or "no".
    static std::string GetNewUser();
    static Properties GetBaseBookEvent(const std::string& bookName, int bookId);
    /// Of the current book; empty without one.
    static Properties GetBaseBookEvent(bool addBookType, bool addOption);

    // What later events carry

    /// Without a source the gift pop-ups report nothing.
    static void SetPopupWindowSource(const std::string& source, const std::string& secondSource = {});
    static void SetPopupWindowSource(GiftSource source, const std::string& secondSource = {});
    static void ClearPopupWindowSource();
    static void TrackBasePopupWindowEvent(TAEventName event, const std::string& actName, int goodsId);
    /// Where the player is in a story, for purchases. It is kept for each user, across runs.
    static void SetTAChargeInfo(int bookId, int chapterId, int scriptId, int cmdIndex, const std::string& optionName);

    // The account, the boot and the user's properties

    static void SendLogin(int userId);
    static void SendBindAccount(BindAccountType type, const std::string& userName = {});
    static void SendLoginOutAccount(BindAccountType type);
    static void SendSwitchLanguage(const std::string& before, const std::string& after);
    static void SendAppLoadingStep(ELoginProcess step, float duration);
    static void SendLocalPushSet();
    static void SendLocalPushClick();
    static void SendUserActive();
    static void SendUserDeepLinkBookId(int bookId);
    static void SendAddReadTime(int seconds);
    static void SendAddWardrobeTime(int seconds);
    static void SendWardrobeClothNum(int count);
    static void SendNormalEvent(TAEventName event);

    // The lobby and a book's details

    static void SendOpenBookCover(int bookId, OpenBookCoverSource& source);
    static void SendAddFavouriteBook(const std::string& bookName, int bookId, FavouriteChannel channel);
    static void SendCancelFavouriteBook(const std::string& bookName, int bookId);
    static void SendGotoComment(const std::string& bookName, int bookId);
    static void SendResetBtn(const std::string& bookName, int bookId);
    static void SendResetBook(const std::string& bookName, int bookId);
    static void SendReadBookInfo(const std::string& bookName, int bookId);
    static void SendGoHomeFromCover(const std::string& bookName, int bookId);
    static void SendResetChapter(const std::string& bookName, int bookId, int chapterId);
    static void SendClickCategoryTag(int tagId);
    static void SendDayPass(int dayPassType, int bookId);

    // Reading. Most of these describe the current book, whatever their arguments name

    static void SendOpenChapter(const std::string& bookName, int bookId, int chapterId, int firstRead,
                                int dayPassSource, const std::string& openSource);
    static void SendChapterLoading(const std::string& bookName, int bookId, int chapterId, int scriptId, Json step);
    static void SendChapterLoadingFeedBack(const std::string& bookName, int bookId, int chapterId, int scriptId);
    static void SendChapterStart();
    static void SendOpenNextChapter();
    static void SendBookHomeBtn();
    static void SendBookSettingBtn();
    static void SendBookQuitChapter(const std::string& quitScene);
    static void SendBookCompleteChapter(bool bookComplete, bool firstCompletion);
    static void SendBookMusicOperation(const std::string& musicType, const std::string& switchStatus);
    static void SendBookShare();
    static void SendViewOption(const std::string& optionId, int plotLocation);
    static void SendChooseOption(const std::string& optionId, int plotLocation, const std::string& selected,
                                 int success);
    static void SendErrorBookChoice();
    static void SendClockBranchPlot(int bookId, int plotCount);
    static void SendBranchPlotReward(int bookId);
    static void SendOldBookSave(int count);
    static void SendSaveError(int bookId, int chapterId);

    // Buttons, banners and pop-ups

    static void SendBtnClick(const std::string& button, const Properties& extra = {});
    static void SendBtnClick(BtnName button, const Properties& extra = {});
    static void SendBtnClick(TAButtonType button, const Properties& extra = {});
    static void SendBtnClick(TAButtonType button, const std::string& key, Json value);
    static void SendPopupWindow(int popupId, Json second = "");
    static void SendClickBanner(int bannerId, const std::string& imageName);
    static void SendClickSlapFace(const std::string& imageName, int type, const std::string& jumpId);

    // The shop, gifts and ads

    static void SendChargePageInfo(float stayTime, ShopType pageType, EVipSourceType source);
    static void SendEnterTicketFree(EVipSourceType source);
    static void SendShowGift(int goodsId, EGiftSourceType source);
    static void SendShowGradientPack(int label);
    static void SendOrderSuccessSource(int goodsId, EVipSourceType source);
    static void SendOrderSuccessSource(int goodsId, EGiftSourceType source, bool first);
    static void SendReadingRecharge(int bigBookId, int bookId, int chapterId, int scriptId, const std::string& optionId,
                                    int specialGoodsId, int giftModel, int openRecharge);
    static void SendChargeSuccessNew(int goodsId, const std::string& orderId, int first, EVipSourceType source);
    static void SendBuyRecommendItem(int goodsId);
    static void NewGiftShowWindow(const ActivityName& activity, int goodsId);
    static void NewGiftClickBuyBtn(const ActivityName& activity, int goodsId);
    static void NewGiftBuySucess(const ActivityName& activity, int goodsId);
    static void SendWatchAd(const std::string& adType, Json second = "");
    static void SendEndWatchAd(const std::string& adType, int result, Json second = "");
    static void SendLimitAd(const std::string& optionName);

    // Tasks and events

    static void SendCompleteTask(int taskType, int taskId, int completed);
    static void SendTaskReward(TaskType taskType, int taskId, int rewardCount);
    static void SendLimitTask(int taskId);
    static void SendSignin(int signInType, int day);
    static void SendCaculateSignReward(int signInType, int day);
    static void SendCollectCardReward(int rewardType, int exchangeCount);
    static void SendBattlePassReward(int rewardType, int level);
    static void SendBonusRewardsClick(int type);
    static void SendBonusRewardsClaim(int taskId, int type);
    static void SendBonusRewardsComplete(int taskId, int type);

    // The wardrobe

    static void SendWardrobeShare(const std::string& kind);
    static void SendOpenFashionRoomCloth(int clothesId);
    static void SendOpenFashionRoomBg(int backgroundId);
    static void SendUnlockFashionRoomCloth(int clothesId, int unlockType);
    static void SendFashionRoomLoading(int step, float duration);
    static void SendBFLoading(int step, float duration);

private:
    static std::string APP_ID_OFFICIAL();
    static std::string APP_TA_URL();
    static Json ServerDateTime();
    static void AddCommonProperties(Properties& map);
    static void AddReadingContext(Properties& map, std::string_view prefix, std::string_view optionKey);
    static Shared<DataOfficialBook> CurrentBook();
    static Shared<BookScriptCmd> CurrentCommand();
    static Properties PlaceInBook();
    static Properties GetAdEvent(const std::string& adType);

    static constexpr auto UI_SOURCE = "ui_source";
    static constexpr auto UI_SECOND_SOURCE = "ui_second_source";
    static inline std::string myVersion;
    static inline Dict<std::string, std::string> popupSourceDic;
    static const bool s_forgetsOnReset;
};

} // namespace Zandrel
