#include "game/lobby/BooksGetLogic.h"

#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"

namespace Zandrel {

void BooksGetLogic::OnPausePageRecommendListRes(const List<OfficialBookRes>& similarList,
                                                const List<OfficialBookRes>& likeList) {
    BookData().m_listPausePageSimilarBooks = BookData().ParseOfficialBookRetId(similarList);
    BookData().m_listPausePageLikeBooks = BookData().ParseOfficialBookRetId(likeList);
}

} // namespace Zandrel
