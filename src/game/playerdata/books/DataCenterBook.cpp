/*
 * Keeps the player's books, reading records, passes and the lists of big book ids built from them,
 * and answers lookups on them. Server records come in through the Parse methods, which update the
 * dictionaries; the Get methods then search those. Books are stored by their own id, one per
 * language edition, while records, passes and the id lists go by the big book id that the editions
 * share. ParseUserBooks has to run before ParseUserReading, because a book that is not yet known
 * is left out of the reading and favourite lists.
 */
#include "game/playerdata/books/DataCenterBook.h"

#include "game/kernel/LogicMgr.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/account/UserInfoRecords.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/shop/UIBuyOutLogic.h"

namespace Zandrel {
namespace {

// Stores a pass under its big book id and points every edition already loaded at that one object.
// The field argument selects which kind of pass is set.
template <class Pass>
void SharePass(const Pass& pass, Dict<int, Shared<Pass>>& passes, const Dict<int, Shared<DataOfficialBook>>& books,
               Shared<Pass> DataOfficialBook::*field) {
    Shared<Pass>& shared = passes.GetOrAdd(pass.bookId);
    // The object is made once and then overwritten in place, so whoever already holds the pointer
    // sees the new values.
    if (!shared) shared = MakeShared<Pass>();
    *shared = pass;
    for (const auto& [bookId, book] : books)
        if (book->m_iBigBookId == pass.bookId) (*book).*field = shared;
}

void AddOnce(List<int>& list, int id) {
    if (!list.Contains(id)) list.push_back(id);
}

} // namespace

Shared<DataOfficialBook> DataCenterBook::ParseOfficialBook(const OfficialBookRes& res) {
    // A reference to the dictionary's slot, so assigning a new book below also stores it. A known
    // book is refilled and not replaced, which keeps pointers held elsewhere current.
    Shared<DataOfficialBook>& book = m_dicOfficialBookList.GetOrAdd(res.BookId);
    if (!book) book = MakeShared<DataOfficialBook>();
    book->ParseOfficialBook(res);
    return book;
}

void DataCenterBook::ParseOfficialBook(const List<OfficialBookRes>& list) {
    for (const OfficialBookRes& res : list) ParseOfficialBook(res);
}

// Keeps the server's order, and an id that comes twice is returned twice.
List<int> DataCenterBook::ParseOfficialBookRetId(const List<OfficialBookRes>& list) {
    List<int> ids;
    for (const OfficialBookRes& res : list) ids.push_back(ParseOfficialBook(res)->m_iId);
    return ids;
}

List<Shared<DataOfficialBook>> DataCenterBook::ParseOfficialBookRetBook(const List<OfficialBookRes>& list) {
    List<Shared<DataOfficialBook>> books;
    for (const OfficialBookRes& res : list) books.push_back(ParseOfficialBook(res));
    return books;
}

void DataCenterBook::ParseUserBooks(const UserInfoResDef& res) {
    for (const DayPassRes& pass : res.dayPassList) AddDayPass(pass);
    for (const ChoiceDayPassRes& pass : res.choiceDayPassList) AddChoiceDayPass(pass);
    ParseOfficialBook(res.bookList);
    // An empty tag list leaves the old tags. The hot tags are optional instead, so a list that is
    // present but empty does clear them.
    if (!res.bookTagList.empty()) m_listBookTags = res.bookTagList;
    if (res.hotTagList) m_listBookHotTags = *res.hotTagList;
}

void DataCenterBook::ParseUserReading(const UserInfoResDef& res) {
    // Cleared before the reading records are parsed, so that no purchases of an earlier login
    // remain in the list.
    if (const auto buyOut = LogicMgr::Get()->m_BuyOutLogic) buyOut->m_BoughtBooks.clear();
    ParseReadBooks(res.readBookList);
    ParseLikeBooks(res.likeBookList);
    const auto gift = res.fudpBookId != 0 ? GetBookDataByBigId(res.fudpBookId) : nullptr;
    if (gift && gift->HasDayPass()) TATools::SendDayPass(gift->GetDayPassSource(), gift->m_iId);
}

// The list is taken by value because it is sorted here. Oldest goes first, so newly added ids end
// with the latest read; ids already listed keep their place.
void DataCenterBook::ParseReadBooks(List<ReadBookRes> list) {
    list.Sort([](const ReadBookRes& a, const ReadBookRes& b) { return a.lastReadTime < b.lastReadTime; });
    for (const ReadBookRes& res : list) {
        const auto record = MakeShared<DataOfficialBookRead>();
        record->ParseReadBook(res);
        m_dicOfficialBookReadingList.Set(res.bookId, record);
        // The record is kept even when the book is not loaded, so the counts of read and completed
        // books include it, while the two id lists do not.
        if (!GetBookDataByBigId(res.bookId)) continue;
        AddOnce(m_listContinueReadingBooks, res.bookId);
        if (res.firstCompletedTime > 0) AddOnce(m_listFinishReadingBooks, res.bookId);
    }
}

// Sorted the other way round from the read books: the latest favourite comes first among those
// newly added.
void DataCenterBook::ParseLikeBooks(List<LikeBookRes> list) {
    list.Sort([](const LikeBookRes& a, const LikeBookRes& b) { return a.collectTime > b.collectTime; });
    for (const LikeBookRes& res : list) {
        if (GetBookDataByBigId(res.bookId))
            AddOnce(m_listFavoriteBooks, res.bookId);
        else
            Log::Error("获取收藏书籍数据失败 id{}", res.bookId);
    }
}

void DataCenterBook::AddDayPass(const DayPassRes& dayPass) {
    SharePass(dayPass, m_dayPassList, m_dicOfficialBookList, &DataOfficialBook::m_dayPass);
}

void DataCenterBook::AddChoiceDayPass(const ChoiceDayPassRes& choiceDayPass) {
    SharePass(choiceDayPass, m_choiceDayPassList, m_dicOfficialBookList, &DataOfficialBook::m_choiceDayPass);
}

bool DataCenterBook::HasBooks() const {
    if (m_dicOfficialBookList.empty()) Log::Warning("总书籍字典为空");
    return !m_dicOfficialBookList.empty();
}

// Null when the id is unknown. isCloseLog silences only the warning about that book, not the one
// about an empty dictionary.
Shared<DataOfficialBook> DataCenterBook::GetBookDataById(int bookId, bool isCloseLog) const {
    if (!HasBooks()) return nullptr;
    auto book = m_dicOfficialBookList.Get(bookId);
    if (!book && !isCloseLog) Log::Warning("未找到指定小书 bookId = {}", bookId);
    return book;
}

// Looks for the edition in the current language and, with isSupplementEng, falls back to the
// English one. A caller that needs the current language must then check the result's language.
Shared<DataOfficialBook> DataCenterBook::GetBookDataByBigId(int bigBookId, bool isSupplementEng) const {
    if (!HasBooks()) return nullptr;
    auto book = GetBookByIdAndLanguage(bigBookId, UserData().m_curLanguage.value());
    if (!book && isSupplementEng) book = GetBookByIdAndLanguage(bigBookId, ELanguageType::EN);
    if (!book) Log::Warning("error: No books found, bigId ={}", bigBookId);
    return book;
}

Shared<DataOfficialBook> DataCenterBook::GetBookByIdAndLanguage(int bigBookId, ELanguageType language) const {
    if (!HasBooks()) return nullptr;
    Shared<DataOfficialBook> last;
    // The loop does not stop at a match, so among several editions of one language the last in the
    // dictionary's order is returned.
    for (const auto& [bookId, book] : m_dicOfficialBookList)
        if (book->m_iBigBookId == bigBookId && book->m_language == language) last = book;
    return last;
}

// For a loaded book the callback runs before this method returns; otherwise it is handed to the
// request. Callers must be ready for both.
void DataCenterBook::GetLocalBookAndServerBookByBigid(int bigBookId, BookCallback call) const {
    if (const auto book = GetBookDataByBigId(bigBookId))
        call(book);
    else
        HttpMsgReq::SendGetOfficalBookInfoReq(0, bigBookId, std::move(call));
}

// The same for a book's own id. The id that is not being searched by is sent as 0.
void DataCenterBook::GetLocalBookAndServerBookById(int bookId, BookCallback call) const {
    if (const auto book = GetBookDataById(bookId))
        call(book);
    else
        HttpMsgReq::SendGetOfficalBookInfoReq(bookId, 0, std::move(call));
}

Shared<DataOfficialBookRead> DataCenterBook::GetOfficialBookReadById(int bigBookId) const {
    return m_dicOfficialBookReadingList.Get(bigBookId);
}

// An unknown book counts as being at the first chapter, so 1 is returned and not 0.
int DataCenterBook::GetChapterOrderNumByBookId(int bookId) const {
    const auto book = GetBookDataById(bookId);
    return book ? book->GetCurChapterOrderNum() : 1;
}

int DataCenterBook::GetCurChapterIdById(int bookId) const {
    const auto book = GetBookDataById(bookId);
    return book ? book->GetCurChapterId() : 1;
}

// Compares the read times themselves and does not rely on the order of the list, since ids seen
// again are not moved to its end. A record with time 0 is never chosen, and on a tie the earlier
// id stays.
Shared<DataOfficialBook> DataCenterBook::GetLastReadBook() const {
    Shared<DataOfficialBook> last;
    int lastTime = 0;
    for (int bigBookId : m_listContinueReadingBooks) {
        const auto book = GetBookDataByBigId(bigBookId);
        const auto record = GetOfficialBookReadById(bigBookId);
        if (!book || !record || book->m_language != UserData().m_curLanguage.value()) continue;
        if (record->m_iLastReadTime <= lastTime) continue;
        last = book;
        lastTime = record->m_iLastReadTime;
    }
    return last;
}

int DataCenterBook::GetCompleteBookCount() const {
    int count = 0;
    // The comparison adds 1 for a completed book and 0 for any other.
    for (const auto& [bigBookId, record] : m_dicOfficialBookReadingList) count += record->m_iFirstCompletedTime > 0;
    return count;
}

int DataCenterBook::GetReadBookCount() const {
    return m_dicOfficialBookReadingList.Count();
}

// A listed book without a record counts as unfinished. With an empty list the answer is false.
bool DataCenterBook::HasUnfinishedMyBook() const {
    return m_listContinueReadingBooks.Any([this](int bigBookId) {
        const auto record = GetOfficialBookReadById(bigBookId);
        return !record || record->m_iFirstCompletedTime == 0;
    });
}

bool DataCenterBook::IsHotTag(int tagId) const {
    return m_listBookHotTags.Contains(tagId);
}

const List<int>& DataCenterBook::GetBuyOutBooks() const {
    return m_listActivityBuyOutBooks;
}

// Finds the pass that runs out first, leaving out books that are finished or waiting for more
// chapters. HasDayPass is tested first because the expiry date is read through m_dayPass. Null
// when no book qualifies.
Shared<DataOfficialBook> DataCenterBook::GetNearestDayPassBook() const {
    Shared<DataOfficialBook> nearest;
    for (const auto& [bookId, book] : m_dicOfficialBookList) {
        if (!book->HasDayPass()) continue;
        const EBookState state = LogicMgr::Get()->m_LobbyBookInfoLogic->GetBookState(book);
        if (state == EBookState::ToBeContinue || state == EBookState::Finished) continue;
        if (!nearest || book->m_dayPass->expireDate < nearest->m_dayPass->expireDate) nearest = book;
    }
    return nearest;
}

} // namespace Zandrel
