// The constants that name a feature's values, defined here since the kernel may not include their headers.

#include "game/kernel/Constant.h"
#include "game/lobby/EBookCoverType.h"

namespace Zandrel {

// Maps a book cover type to the string name used for it. The names are data and do not follow one
// spelling rule: EndRecommend gives "end_recommend" while FirstEndRecommend gives
// "first_endrecommend", so a name has to be looked up here and cannot be built from the
// enumerator. Undefined has a row of its own, "normal". A new cover type needs its row here before
// it can be looked up.
const Dict<EBookCoverType, std::string> Constant::OPEN_SOURCE_INSIDE_ARRAY = {
    {EBookCoverType::Undefined, "normal"},
    {EBookCoverType::MyBooks, "my_book"},
    {EBookCoverType::ContinueReading, "read_books"},
    {EBookCoverType::Favorite, "favorite_books"},
    {EBookCoverType::FinishReading, "complete_books"},
    {EBookCoverType::Tag, "tag"},
    {EBookCoverType::MonthlyRank, "monthly_rank"},
    {EBookCoverType::CommentsRank, "comments_rank"},
    {EBookCoverType::Banner, "top_banner"},
    {EBookCoverType::ReadingSimilar, "reading_similar"},
    {EBookCoverType::ReadingLike, "reading_like"},
    {EBookCoverType::TicketFree, "ticket_free"},
    {EBookCoverType::EndRecommend, "end_recommend"},
    {EBookCoverType::Buyout, "buy_out"},
    {EBookCoverType::Fashion_Room, "fashion_room"},
    {EBookCoverType::Top_Tier, "top_tier"},
    {EBookCoverType::Vip_Books, "vip_books"},
    {EBookCoverType::FirstEndRecommend, "first_endrecommend"},
};

} // namespace Zandrel
