// The book lists that the store's pages fetch a page at a time: by tag, by rank and the feed. Each handler calls its
// sender back only on success; a sender hears of anything else through its failure notice.

#include "game/kernel/LogicMgr.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/HttpResultCode.h"
#include "game/net/records/books/BookListRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"

namespace Zandrel {
namespace {

using BooksCallback = Action<const List<Shared<DataOfficialBook>>&>;
using FeedCallback = Action<const GetYouMayAlsoLikeListReqDef&, const GetYouMayAlsoLikeListResDef&, const List<int>&>;

void HandleOfficalGetRecommendList(const OfficalGetRecommendListResDef& res, const BooksCallback& callback) {
    if (res.code != HttpResultCode::SUCCESS) return;
    callback(BookData().ParseOfficialBookRetBook(res.bookList));
}
REPLY_HANDLER(OFFICAL_GET_RECOMMEND_LIST, HandleOfficalGetRecommendList)

// The pages of a ranking add up in the order they come; a book on two pages counts once.
void HandleOfficalGetRankList(const OfficalGetRankListResDef& res, const OfficalGetRankListReqDef& req,
                              const Action<>& callback) {
    constexpr int CommentsOrder = 1, MonthlyOrder = 3, TotalOrder = 4, AllTimeOrder = 5;
    if (res.code != HttpResultCode::SUCCESS) return;
    const List<int> ids = BookData().ParseOfficialBookRetId(res.bookList);
    List<int>* ranking = req.orderType == MonthlyOrder    ? &BookData().m_listMonthlyRankBooks
                         : req.orderType == CommentsOrder ? &BookData().m_listCommentsRankBooks
                         : req.orderType == TotalOrder    ? &BookData().m_listTotalRankBooks
                                                          : nullptr;
    if (ranking)
        for (const int id : ids)
            if (!ranking->Contains(id)) ranking->push_back(id);
    if (req.orderType == AllTimeOrder) LogicMgr::Get()->m_newLobbyLogic->AddAllTimePopular(ids);
    callback();
}
REPLY_HANDLER(OFFICAL_GET_RANK_LIST, HandleOfficalGetRankList)

void HandleGetYouMayAlsoLikeListRes(const GetYouMayAlsoLikeListResDef& res, const GetYouMayAlsoLikeListReqDef& req,
                                    const FeedCallback& callback) {
    if (res.code != HttpResultCode::SUCCESS) return;
    callback(req, res, BookData().ParseOfficialBookRetId(res.bookList));
}
REPLY_HANDLER(GET_YOU_MAY_ALSO_LIKE_LIST, HandleGetYouMayAlsoLikeListRes)

} // namespace
} // namespace Zandrel
