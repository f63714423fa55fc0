/*
 * Numbers the kinds of book list and gives each a name as text. The values are written out and run
 * from 0 to 28 without a gap, so reordering the lines does not change them. The name list below
 * has to be kept in step with the enumerators by hand.
 */
#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The lobby's shelves and other lists of books.
enum class EBookCoverType {
    Undefined = 0,
    MyBooks = 1,
    _Recommend = 2,
    _WeeklyUpdate = 3,
    _Language = 4,
    _NewBook = 5,
    _CompleteBooks = 6,
    ContinueReading = 7,
    Favorite = 8,
    FinishReading = 9,
    Tag = 10,
    MonthlyRank = 11,
    CommentsRank = 12,
    _EditorPick = 13,
    Banner = 14,
    ReadingSimilar = 15,
    ReadingLike = 16,
    _Special = 17,
    TicketFree = 18,
    EndRecommend = 19,
    _WeeklyFeatured = 20,
    Category = 21,
    Buyout = 22,
    Reading_reward = 23,
    Fashion_Room = 24,
    Top_Tier = 25,
    Vip_Books = 26,
    Popular = 27,
    FirstEndRecommend = 28,
};
// The names carry no numbers and must be spelled exactly as above, including the leading
// underscores.
ENUM_NAMES(EBookCoverType, Undefined, MyBooks, _Recommend, _WeeklyUpdate, _Language, _NewBook, _CompleteBooks,
           ContinueReading, Favorite, FinishReading, Tag, MonthlyRank, CommentsRank, _EditorPick, Banner,
           ReadingSimilar, ReadingLike, _Special, TicketFree, EndRecommend, _WeeklyFeatured, Category, Buyout,
           Reading_reward, Fashion_Room, Top_Tier, Vip_Books, Popular, FirstEndRecommend)

} // namespace Zandrel
