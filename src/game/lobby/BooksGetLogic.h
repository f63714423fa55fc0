#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class DataOfficialBook;
struct OfficialBookRes;

/// Books for lists of ids, and the two recommendation lists that come with an opened book.
class BooksGetLogic : public Object {
public:
    /// Registers the books and keeps their ids, in the reply's order.
    void OnPausePageRecommendListRes(const List<OfficialBookRes>& similarList, const List<OfficialBookRes>& likeList);
    /// One entry an id, in order; an id without a book gives an empty entry.
    List<Shared<DataOfficialBook>> GetBookDatasByIds(const List<int>& ids) const;
    /// The edition in the player's language, else the English one; an empty entry for a big book without either.
    List<Shared<DataOfficialBook>> GetBookDatasByBigIds(const List<int>& bigIds) const;
};

} // namespace Zandrel
