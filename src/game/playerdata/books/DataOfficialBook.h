#pragma once

#include "game/kernel/Prelude.h"
#include "game/playerdata/ELanguageType.h"

namespace Zandrel {

enum class FavouriteChannel;
class DataOfficialBookRead;
struct BookBase;
struct BookExposureData;
struct ChoiceDayPassRes;
struct DayPassRes;
struct HideOptionConfigInfo;
struct OfficialBookRes;

enum class EBookUpdateType { Update, TheEnd };
enum class EBuyoutConfigType { CurrentPrice, OriginPrice, PayChoice };

/// Where a day pass came from. Only the service grants the numbered ones.
enum class EDayPassSource {
    SOURCE_BUY = 1,
    SOURCE_PROP = 6,
    SOURCE_MASTER_PROP = 7,
    SOURCE_GIFT = 8,
    SOURCE_NEW_CHOICE = 9,
    // clang-format off
    SOURCE_31 = 31, SOURCE_32, SOURCE_33, SOURCE_34, SOURCE_35, SOURCE_36, SOURCE_37, SOURCE_38, SOURCE_39,
    SOURCE_51 = 51, SOURCE_52, SOURCE_53, SOURCE_54, SOURCE_55, SOURCE_56, SOURCE_57, SOURCE_58,
    // clang-format on
};

struct DataChapter {
    int m_iId = 1;
    std::string m_sName = "m1";
    std::string m_sUpdateTime;
    uint8_t m_iIsReadPreface = 0;
    /// The teaser of the chapter after it.
    std::string m_sNextTitle;
    std::string m_sNextDiscribe;
    std::string m_sScript;
    /// The signs of the options paid for; "_ad" follows one that a video paid for.
    std::optional<List<std::string>> m_buyItems;
};

/// One language edition of a story. A book id names an edition and a big book id the story; a chapter's id is its
/// number, from 1. How far the player has read is the story's, and lies in `DataOfficialBookRead`.
///
/// Always held by a `Shared`. The catalogue makes one for each book id, and updates it in place until the next login.
class DataOfficialBook : public Object, public std::enable_shared_from_this<DataOfficialBook> {
public:
    static constexpr int NoLikePending = -10;

    /// A reply without a `bookKey` takes the base record from the cache; one with a key renews the cache.
    void ParseOfficialBook(const OfficialBookRes& res);
    void ParseBaseInfo(const BookBase& bookBase);

    // Genres; empty texts when there are none

    std::string GetBookMainGenre() const;
    /// The first one for an index that is not there.
    std::string GetBookGenreByIndex(int index) const;
    /// All of them, apart by commas.
    std::string GetBookGenre() const;
    /// Makes the tag of this id the only genre.
    void SetGenre(const std::string& mainGenre);

    // Reading

    /// Empty for a story that the player never opened.
    Shared<DataOfficialBookRead> GetReadRecord() const;
    bool Readed() const;
    bool IsRead() const;
    int GetCurChapterOrderNum() const;
    /// 1 once the current chapter is completed.
    int GetCurChapterState() const;
    /// Whether this edition has the chapter that the player is at.
    bool IsCanRead() const;
    /// The last chapter was completed at some time; is completed now.
    bool IsHistoryFinish() const;
    bool IsReadFinish() const;
    /// With `isOpenBookReq`, a completed chapter gives way to the next one of the chapter list.
    int GetCurChapterId(bool isOpenBookReq = false) const;
    Shared<DataChapter> GetCurChapter(bool isOpenBookReq = false) const;
    /// The number that the details page shows.
    int GetShowCurChapterId() const;
    /// From 0 to 1; that of the edition being read when the player is beyond this one's end.
    float GetChapterProgress() const;
    /// For analytics: 1 buy-out, 2 controlled prices, 3 video choices, 0 plain, -1 never opened.
    int GetBookType() const;

    // Chapters; empty when there is no such one

    Shared<DataChapter> GetChapter(int chapterId) const;
    Shared<DataChapter> GetChapterByIndex(int index) const;
    Shared<DataChapter> GetChapterByNum(int num) const;

    // Whether the writing is finished

    bool IsFinishCurrentLanguage() const;
    bool isFinishEn() const;
    bool IsFinishEnAfterTwoWeek() const;
    /// Finished enough for the VIP discount, by the player's discount model.
    bool IsFinish() const;

    // What is paid for: options in the current chapter, items in the whole book

    bool IsPayOption(const std::string& optionSign) const;
    bool IsAdOption(const std::string& optionSign) const;
    void AddPayOption(const std::string& optionSign);
    void AddAdOption(const std::string& optionSign);
    /// Ignores case, and blanks around the name.
    bool IsBuyItem(const std::string& itemName) const;
    void AddPayItem(const std::string& payItemId);

    // Passes, which hold for every edition of the story

    bool HasDayPass() const;
    /// An `EDayPassSource`; 0 without a running pass.
    int GetDayPassSource() const;
    void AddDayPass(int expireTime, EDayPassSource source);
    void AddChoiceDayPass(int expireTime, int discountNum);
    bool HasChoiceDiscount() const;

    // Buying chapters out; 0 or empty for a book that is not sold so

    bool IsActivityBuyOutBook() const;
    bool IsChaperBuyOut() const;
    /// Chapter 0 stands for the current one.
    bool IsUnlockChapterBuyOut(int chapterId = 0) const;
    List<int> GetSourcePrice() const;
    List<int> GetCostCount() const;
    int GetChapterOriginPrice(int chapterId) const;
    /// Chapters beyond the list take its last value.
    int GetChapterBuyoutConfig(int chapterId, EBuyoutConfigType type) const;
    /// The chapter that a buy-out would unlock next.
    int GetCurrentUnlockChapterId() const;
    int GetCurrentChapterConfig(EBuyoutConfigType type) const;
    /// For all remaining chapters at once, with the discount that this earns.
    int GetWholeBookConfig(EBuyoutConfigType type) const;

    // Hidden options

    bool HasHideOption() const;
    bool IsChoiceTask() const;

    // Favourites. `result` is the reply's code, and `firstCollect` is 1 for the player's first time with this book.

    bool IsLike() const;
    /// Toggles at once and sends nothing. `ConfirmFavoritesAsync` sends the outcome, and a refusal takes it back.
    void OnClickFavoritesAsync(FavouriteChannel favouriteChannel);
    void ConfirmFavoritesAsync();
    void GiveLikeFinishedAsync(int result, int firstCollect);
    void CancelLikeFinishedAsync(int result, int firstCollect);
    /// For a caller that sent the request first, and changes nothing until the reply.
    void GiveLikeFinishedSync(int result, int firstCollect, FavouriteChannel favouriteChannel);
    void CancelLikeFinishedSync(int result, int firstCollect);
    /// Copies the counts of readers, likes and comments to the story's other editions.
    void SyncCommonData();

    int m_iId = 0;
    int m_iBigBookId = 0;
    ELanguageType m_language{};
    std::string m_sName;
    std::string m_sSummary;
    std::string m_sSlogan;
    std::string m_sPreface;
    std::string m_sSign; ///< the line under the preface
    std::string m_sTags; ///< tag ids joined by "#"
    int m_iReadDuration = 0;
    int m_isAdult = 0;
    int isFa = 0;

    // Resources
    std::string m_sGlobalName; ///< names the book's folder and files
    std::string m_sBGM;
    int m_titlePos = 0;
    int m_iScriptType = 0;
    int m_iRoleResType = 0; ///< 1 for layered roles

    // Release
    int m_iOpenDate = 0;
    int m_iBookRemind = 0;       ///< 1 shows the new-chapter mark
    int m_iRemindExpireTime = 0; ///< 0 for no end
    int m_iIsRecommend = 0;
    int m_iChapterCount = 0;
    EBookUpdateType m_iIsUpdate{};
    int m_iEngChapterCount = 0;
    EBookUpdateType m_iEngIsUpdate{};
    int m_iEngCompleteDate = 0;

    // The story's editions, in parallel lists
    List<int> m_listOLBookIds;
    List<int> m_listOpenLanguages;
    List<int> m_listOLChapterCount;
    List<int> m_listOLFinishState;

    int m_iBookReading = 0;
    int m_iBookLike = 0;
    int m_iCommentCount = 0;
    int m_iMonthRead = 0;
    /// Whether the book was a favourite before the toggles that are not confirmed yet.
    int m_iBeforeLike = NoLikePending;

    /// Empty until the chapter list has been fetched.
    List<Shared<DataChapter>> m_listChapter;
    List<std::string> m_payItems;
    Shared<DayPassRes> m_dayPass;
    Shared<ChoiceDayPassRes> m_choiceDayPass;

    // Buy-out values for each chapter, as usual and during an activity; an empty list is one that was not given
    List<int> m_BuyoutPrice;
    List<int> m_SourcePrice;
    List<int> m_CostChoiceCount;
    List<int> m_ActivityBuyOutPrice;
    List<int> m_ActivitySourcePrice;
    List<int> m_ActivityCostChoiceCount;
    int m_iShowWholeBuyOut = 0;
    float m_fWholeBuyOutRate = 0;

    int m_bHasHideOption = 0;
    Shared<HideOptionConfigInfo> m_hideOptionConfigInfo;

    // For the reports on how the player got here
    int m_iInitSource = 0;
    float m_iInitSourceStartTime = 0;
    int lastReportShowFaceTime = 0;
    Shared<BookExposureData> m_exposureData;
    int m_linkFirstRead = 0;

private:
    void LoadCachedBaseInfo();
    void ParseEditions(const BookBase& bookBase);
    List<int> BuyoutValues(EBuyoutConfigType type) const;
    /// Changes the mark and the count of likes together.
    void SetFavorite(bool like);

    List<std::string> m_bookGenres;
};

} // namespace Zandrel
