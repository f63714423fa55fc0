/*
 * Answers the lobby's questions about the catalogue (layout, single books, tags, charts, search)
 * and keeps the player's favourites. The list handlers rank and filter ids over the whole
 * catalogue first, and then let Shelves cut out and describe the page asked for; filtering after
 * the cut would leave pages short. The two favourite handlers change the account in memory, and
 * the dispatcher saves it once they return.
 */
#include "game/net/records/books/BookListRecords.h"
#include "standin/service/handlers/Shelves.h"
#include "standin/service/handlers/activities/Banners.h"

namespace Zandrel::Service {
namespace {

constexpr int AllTimeChart = 5;
// Maps the client's chart number to the count that ranks it. Charts 4 and 5 rank by the same
// count; they differ only in that ListChart puts the lobby's own list at the head of 5.
const Dict<int, int Book::*> s_measureOfChart{
    {1, &Book::comments}, {3, &Book::monthReaders}, {4, &Book::readers}, {AllTimeChart, &Book::readers}};

/// The most read first. A tester is also told of the books kept for testers.
template <class Test>
List<int> BooksThat(const Call& call, Test test) {
    // The test gets each book as an edition in the asker's language, so a test on texts, such as
    // the title in Search, sees that language.
    const Catalogue& catalogue = call.world.catalogue;
    return catalogue.RankedBy(&Book::readers, call.account.tester).Filter([&](int id) {
        return test(Edition(catalogue.Books()[id], call.language));
    });
}

// Drops the books that are shown elsewhere and leaves the rest in their ranked order.
List<int> Without(const List<int>& ids, const List<int>& others) {
    return ids.Filter([&](int id) { return !others.Contains(id); });
}

GetLobbyInfoControlRes TellLayout(Call& call, const GetLobbyInfoControlReq& request) {
    const Shelves shelves(call);
    const Banners::Answer banners = Banners::For(call, request.actBannerKey);
    return {.bannerKey = banners.key,
            .bannerList = banners.banners,
            .festivalName = banners.festivalName,
            .recommend292 = shelves.Recommendations(),
            .bookList = shelves.DescribeLayout()};
}

GetOfficalBookInfoResDef TellBook(Call& call, const GetOfficalBookInfoReqDef& request) {
    // A bookId names one edition, whose own language is kept. With a bookId of 0 the bigBookId is
    // looked up instead, and only its book is used, described in the asker's language.
    const Edition edition = request.bookId != 0 ? call.EditionOf(request.bookId)
                                                : Edition(call.EditionOf(request.bigBookId).book, call.language);
    return {.bookInfo = MakeShared<OfficialBookRes>(Shelves(call, request.bookCacheIndex).Describe(edition))};
}

OfficalGetBooksResDef TellBooks(Call& call, const OfficalGetBooksReqDef& request) {
    const Shelves shelves(call, request.bookCacheIndex);
    OfficalGetBooksResDef reply{.bookList = shelves.Describe(request.bigBookIds)};
    // An id that is unknown, or a testers' book asked for by someone else, is left out instead of
    // refusing the whole list as EditionOf would. The reply can thus hold fewer books than were
    // asked for.
    for (int id : request.bookIds)
        if (const std::optional<Edition> edition = call.world.catalogue.FindEdition(id))
            if (!edition->book.testers || call.account.tester) reply.bookList.push_back(shelves.Describe(*edition));
    return reply;
}

OfficalGetRecommendListResDef ListByTag(Call& call, const OfficalGetRecommendListReqDef& request) {
    // A tag below 1 means no filter, so every ranked book passes.
    const List<int> ids = BooksThat(call, [&](const Edition& edition) {
        return request.BookTag < 1 || edition.book.tags.Contains(request.BookTag);
    });
    return {.bookList = Shelves(call, request.bookCacheIndex).Page(ids, request.page, request.count)};
}

OfficalGetRankListResDef ListChart(Call& call, const OfficalGetRankListReqDef& request) {
    // Has to come before the table is indexed with the client's number; chart 2, for one, has no
    // entry.
    if (!s_measureOfChart.Contains(request.orderType)) throw Refusal("There is no such chart.");
    const Shelves shelves(call, request.bookCacheIndex);
    // The lobby shows the head of this chart already.
    List<int> ids = request.orderType == AllTimeChart ? *shelves.Layout().allTimePopular : List<int>();
    // The head is taken out of the ranking before the two are joined, so no book appears twice: a
    // head of 9, 4 and a ranking of 4, 7, 9, 2 give 9, 4, 7, 2.
    ids.Append(Without(call.world.catalogue.RankedBy(s_measureOfChart[request.orderType], call.account.tester), ids));
    return {.bookList = shelves.Page(ids, request.page, request.count)};
}

GetYouMayAlsoLikeListResDef ListMore(Call& call, const GetYouMayAlsoLikeListReqDef& request) {
    const Shelves shelves(call, request.bookCacheIndex);
    // The books that the layout already shows are removed before paging, so the first page starts
    // with new ones.
    const List<int> ids = Without(call.world.catalogue.RankedBy(&Book::likes), *shelves.Layout().youMayAlsoLike);
    return {.bookList = shelves.Page(ids, request.page, request.count)};
}

SearchBookResDef Search(Call& call, const SearchBookReqDef& request) {
    // Both sides are compared in lower case, and a match anywhere in the title counts. Only blanks
    // around the search text are trimmed; those inside it must match the title's.
    const std::string wanted = Strings::ToLower(Strings::Trim(request.bookName));
    const List<int> ids = BooksThat(
        call, [&](const Edition& edition) { return Strings::Contains(Strings::ToLower(edition.texts.title), wanted); });
    return {.bookList = Shelves(call, request.bookCacheIndex).Page(ids, request.page, request.count)};
}

BookGiveLikeResDef AddFavourite(Call& call, const BookGiveLikeReqDef& request) {
    Account& account = call.account;
    // The book's id is stored, not the requested edition's, so a favourite holds for all languages
    // of the book.
    const int id = call.EditionOf(request.bookId).book.id;
    // Liking a book again keeps the existing entry with its first time.
    if (!EntryOfBook(account.likeBookList, id)) account.likeBookList.push_back({id, call.now});
    // Kept apart from the favourites because RemoveFavourite does not shorten it: a book that is
    // removed and liked again is not reported as a first time.
    const bool isFirst = !account.everLiked.Contains(id);
    if (isFirst) account.everLiked.push_back(id);
    return {.firstCollect = isFirst};
}

ResHeadDef RemoveFavourite(Call& call, const BookCancelLikeReqDef& request) {
    const int id = call.EditionOf(request.bookId).book.id;
    // Removing a book that is not a favourite changes nothing and still succeeds.
    call.account.likeBookList.RemoveIf([&](const LikeBookRes& favourite) { return favourite.bookId == id; });
    return {};
}

const bool s_registeredLobbyHandlers = Handler::Register({
    {HttpMsgId::GET_LOBBY_INFO_CONTROL, TellLayout},
    {HttpMsgId::HANDLE_OFFICAL_GET_BOOK_INFO, TellBook},
    {HttpMsgId::OFFICAL_GET_BOOKS, TellBooks},
    {HttpMsgId::OFFICAL_GET_RECOMMEND_LIST, ListByTag},
    {HttpMsgId::OFFICAL_GET_RANK_LIST, ListChart},
    {HttpMsgId::GET_YOU_MAY_ALSO_LIKE_LIST, ListMore},
    {HttpMsgId::BOOK_SEARCH, Search},
    {HttpMsgId::HANDLE_BOOK_GIVE_LIKE, AddFavourite},
    {HttpMsgId::HANDLE_BOOK_CANCEL_LIKE, RemoveFavourite},
});

} // namespace
} // namespace Zandrel::Service
