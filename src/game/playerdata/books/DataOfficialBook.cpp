/*
 * Turns the service's replies into the fields of one language edition, and answers questions about
 * its genres, the player's position and whether the writing is finished. A reply brings either a
 * fresh base record, which is cached for later, or none, and then the cached one is used; counts
 * and passes follow. The base record has to come first because it sets the big book id, by which
 * the passes and the reading record are found in the catalogue. The reading position is looked up
 * there on each call and shared by the story's editions.
 */
#include "game/playerdata/books/DataOfficialBook.h"

#include "game/config/Config.h"
#include "game/config/lobby/ConfigBookTag.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/books/ChoiceRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/BarPair.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"

namespace Zandrel {
namespace {

constexpr int TwoWeeks = 14 * UtilTime::DAY_SECOND;

/// Which books count as finished for the VIP discount.
enum class EDiscountModel { Finished = 1, FinishedForTwoWeeks = 2 };
// `GetBookType` hands these out as plain numbers for analytics, so renumbering them would change
// what the reports mean.
enum EBookType { NeverOpened = -1, Plain = 0, BuyOut = 1, ControlledPrices = 2, VideoChoices = 3 };

// The saving and the loading of a base record must build the same key, so both go through here. It
// takes the edition's id, not the story's.
std::string BaseInfoKey(int bookId) {
    return Concat(ISavedPrefs::OfficialBookInfo, bookId);
}

// The edition lists may differ in length; a missing entry reads as 0, which as a finish state
// means `Update`, still being written.
int EntryOr0(const List<int>& list, int index) {
    return list.HasIndex(index) ? list[index] : 0;
}

} // namespace

void DataOfficialBook::ParseOfficialBook(const OfficialBookRes& res) {
    // The id is set before anything else because the cache key is built from it.
    m_iId = res.BookId;
    if (res.bookKey.empty() || !res.bookBase) {
        LoadCachedBaseInfo();
    } else {
        // The record is saved before its key enters the index, so that the index does not name a
        // record that is not stored yet.
        ISavedPrefs::SetString(BaseInfoKey(m_iId), Json::Write(*res.bookBase), true);
        ParseBaseInfo(*res.bookBase);
        UserData().UpdateCacheIndex(m_iId, res.bookKey);
        // Has to follow `ParseBaseInfo`, which sets both the big book id and the list of editions.
        UserData().UpdateBigCacheIndex(m_iBigBookId, m_listOLBookIds);
    }
    m_iBookReading = res.BookReading;
    m_iBookLike = res.BookLike;
    m_iCommentCount = res.BookComment;
    m_iMonthRead = res.MonthRead;
    // An edition parsed after its story got a pass picks up the shared object here. One that
    // already holds a pass keeps it, as the catalogue updates that object in place.
    if (!m_dayPass) m_dayPass = BookData().m_dayPassList.Get(m_iBigBookId);
    if (!m_choiceDayPass) m_choiceDayPass = BookData().m_choiceDayPassList.Get(m_iBigBookId);
    isFa = res.isFa;
}

// Missing and damaged text end alike: the book leaves the index and the base fields keep their
// earlier values, so a new edition still has big book id 0.
void DataOfficialBook::LoadCachedBaseInfo() {
    const std::string text = ISavedPrefs::GetString(BaseInfoKey(m_iId), true);
    Shared<BookBase> cached;
    try {
        if (!text.empty()) cached = Json::Read<Shared<BookBase>>(text);
    } catch (const JsonError& error) {
        Log::Warning("The cached record of book {} is damaged: {}", m_iId, error.what());
    }
    // Once the book is out of the index, the next request brings its whole record.
    if (cached)
        ParseBaseInfo(*cached);
    else
        UserData().RemoveCacheIndex(m_iId);
}

void DataOfficialBook::ParseBaseInfo(const BookBase& bookBase) {
    m_sName = bookBase.BookName;
    m_sSummary = bookBase.BookSummary;
    m_sGlobalName = bookBase.BookResource;
    m_iReadDuration = bookBase.BookTime;
    ReadBarPair(bookBase.Preface, m_sPreface, m_sSign);
    m_iOpenDate = bookBase.OpenDate;
    m_iBookRemind = bookBase.Remind;
    m_iRemindExpireTime = bookBase.RemindExpire;
    m_language = ELanguageType(bookBase.Language);
    m_iBigBookId = bookBase.BigBookId;
    m_sSlogan = bookBase.slogan;
    // Needs `m_language` from above, since it picks this edition's chapter count and state by
    // language.
    ParseEditions(bookBase);
    m_iScriptType = bookBase.ScriptType;
    m_sTags = bookBase.BookTags;
    m_sBGM = bookBase.coverMusic;
    m_titlePos = bookBase.titlePos;
    m_iEngCompleteDate = bookBase.CompleteDate;
    m_iRoleResType = bookBase.RoleResType;
    m_isAdult = bookBase.IsAdult;
    m_BuyoutPrice = UtilString::SplitToInt(bookBase.buyoutPrice, ',');
    m_CostChoiceCount = UtilString::SplitToInt(bookBase.costChoiceCount, ',');
    m_SourcePrice = UtilString::SplitToInt(bookBase.sourcePrice, ',');
    m_hideOptionConfigInfo = bookBase.unlockTask;
    m_bHasHideOption = bookBase.hasHideOption;

    // Without tags the genres from before stay, such as one from `SetGenre`. This return ends the
    // method, so a new field must be read above it. With tags "3#8" the genres are the names of
    // tags 3 and 8, and 3 gives the main one.
    if (m_sTags.empty()) return;
    m_bookGenres.clear();
    for (int tagId : UtilString::SplitToInt(m_sTags, '#'))
        m_bookGenres.push_back(Config::Get()->book_tag->GetTagName(tagId));
}

// A language's place in the list of open languages is its place in the other lists too. With
// languages {1, 4} and chapter counts {30, 12}, an edition in language 4 is at index 1 and has 12
// chapters.
void DataOfficialBook::ParseEditions(const BookBase& bookBase) {
    m_listOLBookIds = bookBase.olBookId;
    m_listOpenLanguages = bookBase.OpenLanguages;
    m_listOLChapterCount = bookBase.olChapterCount;
    m_listOLFinishState = bookBase.olFinishState;
    const auto take = [&](ELanguageType language, int& chapterCount, EBookUpdateType& state) {
        const int index = m_listOpenLanguages.IndexOf(int(language));
        // A language that is not listed leaves count and state as they were: 0 and `Update` in a
        // new object.
        if (index < 0) return;
        chapterCount = EntryOr0(m_listOLChapterCount, index);
        state = EBookUpdateType(EntryOr0(m_listOLFinishState, index));
    };
    // The English values are kept whatever the edition's language, because the VIP finish rules
    // and the chapter number on the details page rest on them.
    take(ELanguageType::EN, m_iEngChapterCount, m_iEngIsUpdate);
    take(m_language, m_iChapterCount, m_iIsUpdate);
}

std::string DataOfficialBook::GetBookMainGenre() const {
    return m_bookGenres.empty() ? "" : m_bookGenres[0];
}

std::string DataOfficialBook::GetBookGenreByIndex(int index) const {
    return m_bookGenres.HasIndex(index) ? m_bookGenres[index] : GetBookMainGenre();
}

std::string DataOfficialBook::GetBookGenre() const {
    std::string text;
    for (int i = 0; i < m_bookGenres.Count(); ++i)
        if (!m_bookGenres[i].empty()) text += m_bookGenres[i] + (m_bookGenres.HasIndex(i + 1) ? ", " : "");
    while (text.ends_with(',')) text.pop_back();
    return text;
}

// Text that is no number counts as tag 0. The genre lasts until a base record with tags is parsed.
void DataOfficialBook::SetGenre(const std::string& mainGenre) {
    m_bookGenres = {Config::Get()->book_tag->GetTagName(Numbers::ParseInt(mainGenre).value_or(0))};
}

Shared<DataOfficialBookRead> DataOfficialBook::GetReadRecord() const {
    return BookData().GetOfficialBookReadById(m_iBigBookId);
}

bool DataOfficialBook::Readed() const {
    return IsRead();
}

bool DataOfficialBook::IsRead() const {
    return bool(GetReadRecord());
}

int DataOfficialBook::GetCurChapterOrderNum() const {
    const auto record = GetReadRecord();
    return record ? record->m_iCurChapterOrderNum : 1;
}

int DataOfficialBook::GetCurChapterState() const {
    const auto record = GetReadRecord();
    return record ? record->m_iCurChapterStatus : 0;
}

// The player may have got further in another language: at chapter 13, an edition of 12 chapters
// cannot be read on, while at chapter 12 it can. An unopened story passes whatever its chapter
// count.
bool DataOfficialBook::IsCanRead() const {
    return !IsRead() || m_iChapterCount >= GetCurChapterOrderNum();
}

bool DataOfficialBook::IsHistoryFinish() const {
    const auto record = GetReadRecord();
    return record && record->m_iHistoryChapterId >= m_iChapterCount;
}

// Uses "at least" because the position may come from a longer edition. Without a record the state
// is 0, so the answer is false.
bool DataOfficialBook::IsReadFinish() const {
    return GetCurChapterState() == 1 && GetCurChapterOrderNum() >= m_iChapterCount;
}

int DataOfficialBook::GetCurChapterId(bool isOpenBookReq) const {
    const auto record = GetReadRecord();
    if (!record) return m_listChapter.empty() ? 1 : m_listChapter[0]->m_iId;
    const bool movesOn = isOpenBookReq && record->m_iCurChapterStatus == 1;
    // The order number counts from 1 and the index from 0, so the number itself points at the
    // following chapter: order 5 gives index 5, the sixth entry. After the last chapter, or before
    // the list is fetched, nothing is found and the current id stands.
    const auto next = movesOn ? GetChapterByIndex(record->m_iCurChapterOrderNum) : nullptr;
    return next ? next->m_iId : record->m_iCurChapterId;
}

Shared<DataChapter> DataOfficialBook::GetCurChapter(bool isOpenBookReq) const {
    return GetChapter(GetCurChapterId(isOpenBookReq));
}

// Works without the chapter list, by the English count. With 20 English chapters, a completed
// chapter 5 shows 6, and a completed chapter 20 still shows 20.
int DataOfficialBook::GetShowCurChapterId() const {
    const auto record = GetReadRecord();
    if (!record) return 1;
    const bool showsNext = record->m_iCurChapterStatus == 1 && record->m_iCurChapterId < m_iEngChapterCount;
    return record->m_iCurChapterId + (showsNext ? 1 : 0);
}

float DataOfficialBook::GetChapterProgress() const {
    const auto record = GetReadRecord();
    if (!record) return 0;
    if (IsCanRead()) return record->GetCurrentProgress(m_iId);
    // The record's language is turned into a book id through the parallel lists; a language that
    // is not among them gives 0.
    const int edition = m_listOpenLanguages.IndexOf(record->m_iCurLanguage);
    return m_listOLBookIds.HasIndex(edition) ? record->GetCurrentProgress(m_listOLBookIds[edition]) : 0;
}

// The order of the checks decides when several apply: buy-out wins even for a story never opened,
// and controlled prices win over video choices.
int DataOfficialBook::GetBookType() const {
    if (IsChaperBuyOut()) return BuyOut;
    const auto record = GetReadRecord();
    if (!record) return NeverOpened;
    if (record->highPrice > 0 || record->lowPrice > 0 || record->pcPrice) return ControlledPrices;
    return record->m_allowVideoChoice ? VideoChoices : Plain;
}

Shared<DataChapter> DataOfficialBook::GetChapter(int chapterId) const {
    return m_listChapter.Find([&](const auto& chapter) { return chapter->m_iId == chapterId; });
}

Shared<DataChapter> DataOfficialBook::GetChapterByIndex(int index) const {
    return m_listChapter.HasIndex(index) ? m_listChapter[index] : nullptr;
}

Shared<DataChapter> DataOfficialBook::GetChapterByNum(int num) const {
    return num > 0 ? GetChapterByIndex(num - 1) : nullptr;
}

bool DataOfficialBook::IsFinishCurrentLanguage() const {
    return m_iIsUpdate == EBookUpdateType::TheEnd;
}

bool DataOfficialBook::isFinishEn() const {
    return m_iEngIsUpdate == EBookUpdateType::TheEnd;
}

bool DataOfficialBook::IsFinishEnAfterTwoWeek() const {
    // Widened to 64 bits so that the subtraction cannot overflow. The book counts from the very
    // second the two weeks are up.
    return isFinishEn() && int64_t{UtilTime::GetServerTime()} - m_iEngCompleteDate >= TwoWeeks;
}

// Both models judge the English edition, whatever the language of this one. Any other model number
// counts no book as finished.
bool DataOfficialBook::IsFinish() const {
    switch (EDiscountModel(UserData().m_idiscountModel)) {
        case EDiscountModel::Finished: return isFinishEn();
        case EDiscountModel::FinishedForTwoWeeks: return IsFinishEnAfterTwoWeek();
    }
    return false;
}

} // namespace Zandrel
