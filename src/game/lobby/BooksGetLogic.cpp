/*
 * Looks up books by id and stores the recommendations for the pause page. Both lookups go through
 * the shared book data and change nothing in this class. The recommendation reply replaces two id
 * lists kept there.
 */
#include "game/lobby/BooksGetLogic.h"

#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"

namespace Zandrel {

void BooksGetLogic::OnPausePageRecommendListRes(const List<OfficialBookRes>& similarList,
                                                const List<OfficialBookRes>& likeList) {
    BookData().m_listPausePageSimilarBooks = BookData().ParseOfficialBookRetId(similarList);
    BookData().m_listPausePageLikeBooks = BookData().ParseOfficialBookRetId(likeList);
}

List<Shared<DataOfficialBook>> BooksGetLogic::GetBookDatasByIds(const List<int>& ids) const {
    List<Shared<DataOfficialBook>> books;
    // An empty result is pushed too, so that position i in the result always belongs to position i
    // in `ids`.
    for (int id : ids) books.push_back(BookData().GetBookDataById(id));
    return books;
}

List<Shared<DataOfficialBook>> BooksGetLogic::GetBookDatasByBigIds(const List<int>& bigIds) const {
    List<Shared<DataOfficialBook>> books;
    for (int id : bigIds) books.push_back(BookData().GetBookDataByBigId(id, true));
    return books;
}

} // namespace Zandrel
