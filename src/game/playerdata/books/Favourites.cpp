// Favourites: the catalogue's list, an edition's toggle, and the service's replies.

#include "game/activities/TaskLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/books/BookListRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/platform/TATools.h"
#include "game/platform/ThirdSDK.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"

namespace Zandrel {
namespace {

/// Stands for the reply's code when the request ended without one.
constexpr int NoReply = -1;

void ReportCollected(int firstCollect) {
    // Any value but 1 leaves the task alone, so paths that pass 0 cannot advance it.
    if (firstCollect == 1) LogicMgr::Get()->m_TaskLogic->UpdateBookTask(ETaskKey::CollectionBooksKey, 1);
}

bool IsGiven(const Shared<DataOfficialBook>& book) {
    if (!book) Log::Error("book数据为空");
    return bool(book);
}

void HandleBookGiveLikeRes(const BookGiveLikeResDef& res, const DataCenterBook::LikeCallback& callback) {
    BookData().LikeBookFinished(callback, res.code, res.firstCollect);
}
REPLY_HANDLER(HANDLE_BOOK_GIVE_LIKE, HandleBookGiveLikeRes)

void HandleBookCancelLikeRes(const BookCancelLikeResDef& res, const DataCenterBook::LikeCallback& callback) {
    // Cancelling is no first collection, hence the 0.
    BookData().LikeBookFinished(callback, res.code, 0);
}
REPLY_HANDLER(HANDLE_BOOK_CANCEL_LIKE, HandleBookCancelLikeRes)

} // namespace

void DataCenterBook::AddToFavoritesList(const Shared<DataOfficialBook>& book, int firstCollect) {
    if (!IsGiven(book)) return;
    // The list holds story ids, newest first. A story already in it is neither moved nor sent to
    // analytics again, but the task report and the event below still go out.
    if (!m_listFavoriteBooks.Contains(book->m_iBigBookId)) {
        ThirdSDK::Get()->AFSendEvent("like_book", {book->m_sGlobalName});
        m_listFavoriteBooks.Insert(0, book->m_iBigBookId);
    }
    ReportCollected(firstCollect);
    EventComponent::Get()->Fire(this, BookFavoriteEventArgs::Create(book, true));
}

void DataCenterBook::RemoveToFavoritesList(const Shared<DataOfficialBook>& book) {
    if (!IsGiven(book)) return;
    m_listFavoriteBooks.Remove(book->m_iBigBookId);
    // Fired even if the story was not in the list.
    EventComponent::Get()->Fire(this, BookFavoriteEventArgs::Create(book, false));
}

void DataCenterBook::LikeBook(int bookId, bool isGiveLike, LikeCallback cb) {
    const auto send = isGiveLike ? HttpMsgReq::SendBookGiveLikeReq : HttpMsgReq::SendBookCancelLikeReq;
    // The callback is run on either path: a reply reaches it through LikeBookFinished, a failed
    // request through this lambda, with the failure's code or NoReply.
    send(bookId, cb).OnFailure({this, [cb](std::optional<int> code) { cb(code.value_or(NoReply), 0); }});
}

void DataCenterBook::LikeBookFinished(const LikeCallback& callback, int result, int firstCollect) {
    callback(result, firstCollect);
}

bool DataOfficialBook::IsLike() const {
    // Asks the shared list by story id, so all editions of a story agree without a flag of their
    // own.
    return BookData().m_listFavoriteBooks.Contains(m_iBigBookId);
}

void DataOfficialBook::SetFavorite(bool like) {
    // The count moves by one on each call, whether or not the list changes, so a caller that
    // undoes something checks IsLike first. The sum is made in 64 bits to keep it from
    // overflowing.
    m_iBookLike = Numbers::Narrow(int64_t{m_iBookLike} + (like ? 1 : -1));
    if (like)
        BookData().AddToFavoritesList(shared_from_this());
    else
        BookData().RemoveToFavoritesList(shared_from_this());
}

void DataOfficialBook::OnClickFavoritesAsync(FavouriteChannel favouriteChannel) {
    const bool wasLiked = IsLike();
    // Remembers the state before the first tap; further taps leave it alone. The tap shows at
    // once, and the request waits for ConfirmFavoritesAsync.
    if (m_iBeforeLike == NoLikePending) m_iBeforeLike = wasLiked;
    SetFavorite(!wasLiked);
    if (wasLiked)
        TATools::SendCancelFavouriteBook(m_sName, m_iId);
    else
        TATools::SendAddFavouriteBook(m_sName, m_iId, favouriteChannel);
}

void DataOfficialBook::ConfirmFavoritesAsync() {
    const bool like = IsLike();
    // Two taps bring the state back to where it began, so there is nothing to send. After one tap
    // on an unliked story, 0 is remembered and IsLike gives 1, so a like is sent. NoLikePending
    // has to differ from both 0 and 1.
    if (m_iBeforeLike == like) m_iBeforeLike = NoLikePending;
    if (m_iBeforeLike == NoLikePending) return;
    const auto finished = like ? &DataOfficialBook::GiveLikeFinishedAsync : &DataOfficialBook::CancelLikeFinishedAsync;
    BookData().LikeBook(m_iId, like, {this, finished});
}

void DataOfficialBook::GiveLikeFinishedAsync(int result, int firstCollect) {
    // Undoes the like that was shown early. If the player has taken it back meanwhile, a second
    // undo would lower the count once too often.
    if (result != HttpResultCode::SUCCESS && IsLike()) SetFavorite(false);
    ReportCollected(firstCollect);
    m_iBeforeLike = NoLikePending;
}

void DataOfficialBook::CancelLikeFinishedAsync(int result, int firstCollect) {
    // The mirror case: puts the story back unless it has been liked again since.
    if (result != HttpResultCode::SUCCESS && !IsLike()) SetFavorite(true);
    m_iBeforeLike = NoLikePending;
}

void DataOfficialBook::GiveLikeFinishedSync(int result, int firstCollect, FavouriteChannel favouriteChannel) {
    // Nothing was shown in advance here, so a failure needs no undoing.
    if (result == HttpResultCode::SUCCESS) {
        SetFavorite(true);
        TATools::SendAddFavouriteBook(m_sName, m_iId, favouriteChannel);
    }
    ReportCollected(firstCollect);
}

void DataOfficialBook::CancelLikeFinishedSync(int result, int firstCollect) {
    if (result != HttpResultCode::SUCCESS) return;
    SetFavorite(false);
    TATools::SendCancelFavouriteBook(m_sName, m_iId);
}

void DataOfficialBook::SyncCommonData() {
    for (int bookId : m_listOLBookIds) {
        const auto edition = BookData().GetBookDataById(bookId, true);
        // An edition that is not found is passed over, and the others still get the numbers. The
        // favourite state needs no copying, as IsLike reads it by story.
        if (!edition) continue;
        edition->m_iCommentCount = m_iCommentCount;
        edition->m_iBookLike = m_iBookLike;
        edition->m_iBookReading = m_iBookReading;
    }
}

} // namespace Zandrel
