#include "engine/io/Settings.h"
#include "game/kernel/Constant.h"
#include "game/kernel/FeatureCalls.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/account/ReportRecords.h"
#include "game/net/records/books/BookListRecords.h"
#include "game/net/records/books/BookSaveRecords.h"
#include "game/net/records/books/ChapterRecords.h"
#include "game/net/records/books/ChoiceRecords.h"
#include "game/net/records/books/ReadLogRecords.h"
#include "game/net/records/events/TaskRecords.h"
#include "game/net/records/shop/CurrencyRecords.h"
#include "game/net/records/social/FriendRecords.h"
#include "game/net/requests/Sending.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

using namespace HttpMsgId;
using namespace Sending;

namespace {

/// The index entries of just these books, and of every edition of these big books.
Dict<std::string, std::string> CacheIndexOf(const List<int>& bookIds, const List<int>& bigBookIds) {
    Dict<std::string, std::string> index;
    User().AddCacheIndexByBookId(index, bookIds);
    User().AddCacheIndexByBigBookId(index, bigBookIds);
    return index;
}

} // namespace

SentRequest HttpMsgReq::SendGetOfficalBookInfoReq(int bookId, int bigBookId, Action<Shared<DataOfficialBook>> callback,
                                                  bool isDebugOpenBook) {
    return SendLocked(HANDLE_OFFICAL_GET_BOOK_INFO,
                      GetOfficalBookInfoReqDef{.bookId = bookId,
                                               .bigBookId = bigBookId,
                                               .bookCacheIndex = CacheIndexOf({bookId}, {bigBookId}),
                                               .isDebugOpenBook = isDebugOpenBook},
                      std::move(callback));
}

SentRequest HttpMsgReq::SendOfficalGetBooksReq(const List<int>& bookIds, const List<int>& bigBookIds,
                                               Action<> callback) {
    return SendLocked(
        OFFICAL_GET_BOOKS,
        OfficalGetBooksReqDef{
            .bookIds = bookIds, .bigBookIds = bigBookIds, .bookCacheIndex = CacheIndexOf(bookIds, bigBookIds)},
        std::move(callback));
}

SentRequest HttpMsgReq::SendGetChapterScriptListReq(int bookId, Action<const GetChapterScriptListResDef&> callback) {
    return SendUnlocked(HANDLE_OFFICAL_GET_CHAPTER_CONTENT, GetChapterScriptListReqDef{.bookId = bookId},
                        std::move(callback));
}

SentRequest HttpMsgReq::SendOpenOfficalBookReq(int bookId, int chapterId, int type, const std::string& openSource,
                                               bool tester, int initSource, int buyoutType, int buyoutPrice) {
    return SendLocked(HANDLE_OPEN_BOOK,
                      OpenOfficalBookReqDef{.bookId = bookId,
                                            .chapterId = chapterId,
                                            .updateTime = FeatureCalls::Get().scriptUpdateTime(bookId, chapterId),
                                            .autoCollectionType = 2,
                                            .Tester = tester,
                                            .openSource = openSource,
                                            .getPayItem = 1,
                                            .initSource = initSource,
                                            .ticketType = type,
                                            .v = 2,
                                            .bookCacheIndex = WholeCacheIndex(),
                                            .buyoutType = buyoutType,
                                            .buyoutPrice = buyoutPrice,
                                            .guideSelectItem = FeatureCalls::Get().guideSelection()});
}

SentRequest HttpMsgReq::SendBookChoiceReq(int bookId, int chapterId, const std::string& title,
                                          const std::string& choiceItem, int price, int v, int propId, int expireTime,
                                          bool isVideoChoice, int priceFrom, int newAd) {
    const bool isAuto = User().m_iIsTester == 1 && Constant::autoPlayType == EAutoPlay::All;
    BookChoiceReq request{.bookId = bookId,
                          .chapterId = chapterId,
                          .title = title,
                          .choiceItem = choiceItem,
                          .price = price,
                          .isAuto = isAuto ? 1 : 0,
                          .v = v,
                          .propId = propId,
                          .expireTime = expireTime,
                          .discountModel = User().m_idiscountModel,
                          .videoChoice = isVideoChoice ? 1 : 0,
                          .f = priceFrom,
                          .newAd = newAd};
    request.s = BookChoiceRequestMD5(request);
    return HttpSendMsg(HANDLE_BOOK_CHOICE, std::move(request), price > 0 && !isAuto);
}

std::string HttpMsgReq::BookChoiceRequestMD5(const BookChoiceReq& request) {
    return UtilString::MD5Encode(Concat(request.bookId, request.chapterId, request.title, request.choiceItem,
                                        request.price, User().m_sUserToken, Settings::Text("choiceRequestCheck")));
}

SentRequest HttpMsgReq::SendOfficalCompleteChapterReq(int bookId, int chapterId, int64_t readTime, int isWatch,
                                                      const std::string& LocalSave,
                                                      const std::string& progressPercentInter, int first) {
    return SendLocked(HANDLE_COMPLETE_CHAPTER,
                      OfficalComplateChapterReq{.bookId = bookId,
                                                .chapterId = chapterId,
                                                .chapterReadTime = readTime,
                                                .watchVideo = isWatch,
                                                .v = 2,
                                                .clientTime = UtilTime::GetLocalTime(),
                                                .LocalSave = LocalSave,
                                                .progressPercentInter = progressPercentInter,
                                                .first = first,
                                                .clientZeroTime = UtilTime::GetLocalDayZeroHourSecond()});
}

SentRequest HttpMsgReq::SendCloseBookReq(int closeType, int bookId) {
    const int64_t openTime = int64_t{UtilTime::GetServerTime()} - FeatureCalls::Get().bookReadTime();
    return SendLocked(CLOSE_BOOK,
                      CloseBookReqDef{.openTime = Numbers::Narrow(openTime), .closeType = closeType, .bookId = bookId});
}

SentRequest HttpMsgReq::SendOfficalGetRecommendListReq(int englishBookSupplement, int bookTag, int bookRemindPerfer,
                                                       int page, int count,
                                                       Action<const List<Shared<DataOfficialBook>>&> callback) {
    return SendLocked(OFFICAL_GET_RECOMMEND_LIST,
                      OfficalGetRecommendListReqDef{.englishBookSupplement = englishBookSupplement,
                                                    .BookTag = bookTag,
                                                    .BookRemindPerfer = bookRemindPerfer,
                                                    .page = page,
                                                    .count = count,
                                                    .bookCacheIndex = WholeCacheIndex()},
                      std::move(callback));
}

SentRequest HttpMsgReq::SendOfficalGetRankListReq(int orderType, int page, int count, Action<> callback) {
    return SendLocked(OFFICAL_GET_RANK_LIST,
                      OfficalGetRankListReqDef{
                          .orderType = orderType, .page = page, .count = count, .bookCacheIndex = WholeCacheIndex()},
                      std::move(callback));
}

SentRequest HttpMsgReq::SendGetYouMayAlsoLikeListReq(
    int page, int count,
    Action<const GetYouMayAlsoLikeListReqDef&, const GetYouMayAlsoLikeListResDef&, const List<int>&> callback) {
    return SendUnlocked(GET_YOU_MAY_ALSO_LIKE_LIST,
                        GetYouMayAlsoLikeListReqDef{.page = page, .count = count, .bookCacheIndex = WholeCacheIndex()},
                        std::move(callback));
}

SentRequest HttpMsgReq::SendSearchBookReq(const std::string& name, int page, int count,
                                          Action<const SearchBookResDef&> onHistorySearchBooks) {
    return SendLocked(
        BOOK_SEARCH,
        SearchBookReqDef{.bookName = name, .page = page, .count = count, .bookCacheIndex = WholeCacheIndex()},
        std::move(onHistorySearchBooks));
}

SentRequest HttpMsgReq::SendOfficalShowBookFaceReq(const std::string& openSource, int bookId, bool readed) {
    return SendUnlocked(
        OFFICAL_SHOW_BOOK_FACE,
        OfficalShowBookFaceReqDef{.openSource = openSource, .bookId = bookId, .firstOpen = readed ? 0 : 1});
}

SentRequest HttpMsgReq::SendGetOfficalChapterListReq(int bookId, int page, int count) {
    return SendLocked(HANDLE_OFFICAL_GET_CHAPTER_LIST,
                      GetOfficalBookChapterListReqDef{.bookId = bookId, .page = page, .count = count});
}

SentRequest HttpMsgReq::SendOpenOfficalBookFinishReq(int bookId, int chapterId, int initSource, int initSourceTime) {
    return SendUnlocked(
        HANDLE_OPEN_BOOK_FINISH,
        OpenOfficalBookFinishReq{
            .bookId = bookId, .chapterId = chapterId, .initSource = initSource, .initSourceTime = initSourceTime});
}

SentRequest HttpMsgReq::SendGetBookSaveReq(int bookId, int chapterId) {
    return SendLocked(HANDLE_GET_BOOK_SAVE, GetBookSaveReqDef{.bookId = bookId, .chapterId = chapterId});
}

SentRequest HttpMsgReq::SendSyncBookSaveReq(int bookId, const List<int>& chapterIdArr,
                                            const List<std::string>& saveRecordArr,
                                            const std::string& progressPercent) {
    return SendUnlocked(HANDLE_SYNC_BOOK_SAVE, SyncBookSaveReqDef{.bookId = bookId,
                                                                  .chapterIdArray = chapterIdArr,
                                                                  .LocalSaveArray = saveRecordArr,
                                                                  .progressPercentInter = progressPercent});
}

SentRequest HttpMsgReq::SendOfficalShowChoiceReq(int bookId, int chapterId, const std::string& title) {
    return SendUnlocked(HANDLE_SHOW_CHOICE,
                        OfficalShowChoiceReq{.bookId = bookId, .chapterId = chapterId, .title = title});
}

SentRequest HttpMsgReq::SendOfficalBookBuyItemReq(int bookId, const std::string& payItemId, int price) {
    return SendLocked(HANDLE_BOOK_BUY_ITEM,
                      OfficalBookBuyItemReq{.bookId = bookId, .payItemId = payItemId, .price = price});
}

SentRequest HttpMsgReq::SendOfficalResetBookReq(int bookId, Action<> callback) {
    return SendLocked(HANDLE_RESET_BOOK, OfficalResetBookReq{.bookId = bookId}, std::move(callback));
}

SentRequest HttpMsgReq::SendOfficalResetChapterReq(int bookId, int chapterId, int type, Action<> callback) {
    return SendLocked(HANDLE_RESET_CHAPTER,
                      OfficalResetChapterReq{.bookId = bookId, .chapterId = chapterId, .ticketType = type, .v = 1},
                      std::move(callback));
}

SentRequest HttpMsgReq::SendReadBookExceptionReq(int type, const std::string& content) {
    return SendUnlocked(READ_BOOK_EXCEPTION, ReadBookExceptionReqDef{.type = type, .content = content});
}

SentRequest HttpMsgReq::SendRecoverTicketReq() {
    return SendUnlocked(RECOVER_TICKET, RecoverTicketReqDef{});
}

SentRequest HttpMsgReq::SendSaveReadLinkLogReq(const List<UserReadLinkLog>& logs) {
    return SendUnlocked(SAVE_READ_LINK_LOG, SaveReadLinkLogReqDef{.logs = logs});
}

SentRequest HttpMsgReq::SendClearReadBook() {
    return SendUnlocked(CLEAR_READ_BOOK, ClearReadBookReq{});
}

SentRequest HttpMsgReq::SendBookGiveLikeReq(int bookId, Action<int, int> callback) {
    return SendUnlocked(HANDLE_BOOK_GIVE_LIKE, BookGiveLikeReqDef{.bookId = bookId}, std::move(callback));
}

SentRequest HttpMsgReq::SendBookCancelLikeReq(int bookId, Action<int, int> callback) {
    return SendUnlocked(HANDLE_BOOK_CANCEL_LIKE, BookCancelLikeReqDef{.bookId = bookId}, std::move(callback));
}

SentRequest HttpMsgReq::SendBookShareReq(int bookId, int chapterId) {
    return SendUnlocked(BOOK_SHARE, BookShareReqDef{.bookId = bookId, .chapterId = chapterId});
}

SentRequest HttpMsgReq::SendClaimHideOptionReward(int bigBookId) {
    return SendLocked(UNLOCK_TASK_GET_REWARD, ClaimHideOptionRewardReq{.bigBookId = bigBookId});
}

SentRequest HttpMsgReq::SendHighQualityChoiceGetAward(int type, int step) {
    return SendLocked(HIGH_QUALITY_CHOICE_GET_AWARD, HighQualityChoiceGetAwardReq{.type = type, .step = step});
}

} // namespace Zandrel
