#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

enum class ELanguageType;
class DataOfficialBook;
class DataOfficialBookRead;
struct ChoiceDayPassRes;
struct DayPassRes;
struct LikeBookRes;
struct ReadBookRes;
struct LobbyBannerInfo;
struct OfficialBookRes;
struct UserInfoResDef;
struct WeeklyUpdateBook;

/// The catalogue: every edition that the service has described since the login, the player's reading records, lists
/// and passes, and the prices of paid choices. A look-up gives an empty handle for what is not there.
class DataCenterBook : public Object {
public:
    using BookCallback = Action<Shared<DataOfficialBook>>;
    /// Given the reply's code, and 1 if this was the player's first time with the book.
    using LikeCallback = Action<int, int>;

    static constexpr float VipDiscount = 0.7f;

    // Filling it

    /// Adds the edition, or updates it in place.
    Shared<DataOfficialBook> ParseOfficialBook(const OfficialBookRes& res);
    void ParseOfficialBook(const List<OfficialBookRes>& list);
    List<int> ParseOfficialBookRetId(const List<OfficialBookRes>& list);
    List<Shared<DataOfficialBook>> ParseOfficialBookRetBook(const List<OfficialBookRes>& list);
    /// The two halves of the user information: passes, editions and tags; then, once the buy-out activity's books are
    /// known, reading records, story lists and favourites.
    void ParseUserBooks(const UserInfoResDef& res);
    void ParseUserReading(const UserInfoResDef& res);
    /// A story has one pass object of each kind: these update it, and hand it to all its editions.
    void AddDayPass(const DayPassRes& dayPass);
    void AddChoiceDayPass(const ChoiceDayPassRes& choiceDayPass);

    // Look-ups

    Shared<DataOfficialBook> GetBookDataById(int bookId, bool isCloseLog = false) const;
    /// The edition in the player's language, or else, if allowed, the English one.
    Shared<DataOfficialBook> GetBookDataByBigId(int bigBookId, bool isSupplementEng = true) const;
    Shared<DataOfficialBook> GetBookByIdAndLanguage(int bigBookId, ELanguageType language) const;
    /// Both call back at once for a known book, and ask the service for any other.
    void GetLocalBookAndServerBookByBigid(int bigBookId, BookCallback call) const;
    void GetLocalBookAndServerBookById(int bookId, BookCallback call) const;
    Shared<DataOfficialBookRead> GetOfficialBookReadById(int bigBookId) const;
    /// Both give 1 for an unknown book.
    int GetChapterOrderNumByBookId(int bookId) const;
    int GetCurChapterIdById(int bookId) const;
    /// Among the editions in the player's language.
    Shared<DataOfficialBook> GetLastReadBook() const;
    int GetCompleteBookCount() const;
    int GetReadBookCount() const;
    bool HasUnfinishedMyBook() const;
    bool IsHotTag(int tagId) const;
    const List<int>& GetBuyOutBooks() const;
    /// Of the books with something left to read, the one whose day pass ends first.
    Shared<DataOfficialBook> GetNearestDayPassBook() const;

    // Favourites

    void AddToFavoritesList(const Shared<DataOfficialBook>& book, int firstCollect = 0);
    void RemoveToFavoritesList(const Shared<DataOfficialBook>& book);
    /// Only sends: the lists are the callback's to change.
    void LikeBook(int bookId, bool isGiveLike, LikeCallback cb);
    void LikeBookFinished(const LikeCallback& callback, int result, int firstCollect);

    // Restarts. Nothing changes, and nobody is called back, until the service has agreed.

    void RestartBook(const Shared<DataOfficialBook>& book, Action<> cb);
    void RestartBookFinished(int bookId, const Action<>& callback);
    /// `type` is 0 to pay with a ticket and 1 with a video.
    void RestartChapter(const Shared<DataOfficialBook>& book, int chapterId, int type, Action<> cb);
    void RestartChapterFinished(int bookId, int type, const Action<>& callback);

    // Prices

    /// `defaultPrice` comes in as the option's cost in the script and leaves as the list price; `finalPrice` is what
    /// the player pays. `highPrice` is the highest cost in the option's choice, or 0 outside a choice.
    /// For an unknown book neither is written, so start `finalPrice` at the cost.
    void GetItemPrice(int bookId, int& defaultPrice, int& finalPrice, int highPrice = 0) const;
    bool IsPriceControl(int bigBookId, int highPrice) const;
    /// What the story's price table makes of a price; 0 without a table.
    int IsPriceControl310(int bigBookId, int defaultPrice) const;
    /// A discount takes at least 1 off, and nothing costs less than 1.
    static int GetFinalCost(float discount, int defaultCost);
    /// Whether the VIP discount applies to the book being read.
    bool IsVipDis() const;
    bool IsAllowVideoChoice(const Shared<DataOfficialBook>& book, const std::string& optionSign) const;

    /// By book id.
    Dict<int, Shared<DataOfficialBook>> m_dicOfficialBookList;
    // By big book id
    Dict<int, Shared<DataOfficialBookRead>> m_dicOfficialBookReadingList;
    Dict<int, Shared<DayPassRes>> m_dayPassList;
    Dict<int, Shared<ChoiceDayPassRes>> m_choiceDayPassList;

    // Big book ids
    List<int> m_listContinueReadingBooks; ///< the last read comes last
    List<int> m_listFinishReadingBooks;
    List<int> m_listFavoriteBooks; ///< newest first

    // Book ids
    List<int> m_listMonthlyRankBooks;
    List<int> m_listPausePageSimilarBooks;
    List<int> m_listPausePageLikeBooks;
    List<int> m_listChapterEndBook;
    List<int> m_listActivityBuyOutBooks;

    List<int> m_listBookTags;
    List<int> m_listBookHotTags;

    // The service sends none of these at present
    List<int> m_listCommentsRankBooks;
    List<int> m_listTotalRankBooks;
    List<int> hotRead;
    List<int> newFinished;
    List<int> comeSoon;
    List<Shared<LobbyBannerInfo>> m_listNewsBannerInfo;
    List<Shared<WeeklyUpdateBook>> m_weekBookList;

private:
    void ParseReadBooks(List<ReadBookRes> list);
    void ParseLikeBooks(List<LikeBookRes> list);
    /// Warns when there is no book at all.
    bool HasBooks() const;
};

} // namespace Zandrel
