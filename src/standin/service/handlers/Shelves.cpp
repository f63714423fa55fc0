/*
 * Works out which books one player is shown and describes them for the client. Rankings and the
 * lobby's layout hold big book ids; `EditionIds` turns these into editions of the call's language,
 * and only then do they go into a reply. `Layout` fills the lists left open, `Recommendations`
 * converts them, and `DescribeLayout` adds the caller's own editions and describes each edition
 * once. The class keeps a reference to the call, so the call must outlive it and its language must
 * be settled before the first query.
 */
#include "standin/service/handlers/Shelves.h"

#include "engine/io/Crypto.h"
#include "standin/service/handlers/social/CommentStore.h"

namespace Zandrel::Service {
namespace {

constexpr int OfficialSource = 1;
constexpr int BannerLength = 5;
constexpr int ShelfLength = 6;
constexpr int NewUserChoiceCount = 3;

// The smaller of the two sizes is taken because a plain resize would pad a short list with zeros,
// which would pass for book ids.
List<int> First(List<int> ids, int count) {
    ids.resize(std::min(ids.Count(), count));
    return ids;
}

// A tag counts only when a book that is listed and not kept for testers carries it. The result
// holds each tag once, in ascending order.
List<int> TagsOf(const Catalogue& catalogue) {
    List<int> tags;
    for (const auto& [id, book] : catalogue.Books())
        for (int tag : book.tags)
            if (!book.unlisted && !book.testers && !tags.Contains(tag)) tags.push_back(tag);
    tags.Sort();
    return tags;
}

} // namespace

// The stored like count leaves out the player's own like, so it is added here: a book with 41
// likes shows 42 to a player who has it in `likeBookList`.
OfficialBookRes Shelves::Describe(const Edition& edition) const {
    const Book& book = edition.book;
    OfficialBookRes entry{.BookSource = OfficialSource,
                          .BookId = edition.Id(),
                          .BookReading = book.readers,
                          .BookLike = book.likes + (EntryOfBook(m_call.account.likeBookList, book.id) ? 1 : 0),
                          .BookComment = CommentStore::CountOn(m_call.world.store.Sql(), edition.Id()),
                          .MonthRead = book.monthReaders,
                          .isFa = book.favouriteMark};
    // The key is the MD5 of the description's JSON, so a change in any written field gives a new
    // key and the description is sent again. When the client's key matches, both `bookKey` and
    // `bookBase` stay unset and only the counters travel.
    const auto base = MakeShared<BookBase>(edition.Base(m_call.world.foundingTime));
    const std::string key = Hex::Lower(Crypto::Md5(Json::Write(*base)));
    if (m_cached.Get(Concat(edition.Id())) != key) {
        entry.bookKey = key;
        entry.bookBase = base;
    }
    return entry;
}

List<OfficialBookRes> Shelves::Describe(const List<int>& bigBookIds) const {
    List<OfficialBookRes> entries;
    for (int id : EditionIds(bigBookIds)) entries.push_back(Describe(m_call.EditionOf(id)));
    return entries;
}

// Order and duplicates are kept; an id without a book leaves no gap, so the result may be shorter
// than the input.
List<int> Shelves::EditionIds(const List<int>& bigBookIds) const {
    List<int> ids;
    for (int id : bigBookIds)
        if (const Book* book = m_call.world.catalogue.Books().Find(id))
            ids.push_back(Edition(*book, m_call.language).Id());
    return ids;
}

// Both ends are cut to the list's length, and the product is formed in 64 bits so that a huge page
// number cannot overflow. With 25 ids and 10 to a page, page 3 holds the ids from 20 up to 25 and
// page 4 is empty.
List<OfficialBookRes> Shelves::Page(const List<int>& bigBookIds, int page, int count) const {
    if (page < 1 || count < 0) throw Refusal("There is no such page.");
    const auto at = [&](int64_t pages) {
        return bigBookIds.begin() + std::min<int64_t>(pages * count, bigBookIds.Count());
    };
    return Describe(List<int>(at(page - 1), at(page)));
}

Lobby Shelves::Layout() const {
    const Catalogue& catalogue = m_call.world.catalogue;
    Lobby lobby = m_call.world.lobby;
    // A list that the layout sets is kept even when it is empty; only an absent one is filled from
    // the ranking. Ids without a book are dropped afterwards and not replaced, so a set list can
    // come out shorter.
    const auto fill = [&](Lobby::Ids& ids, int Book::*measure, int length) {
        if (!ids) ids = First(OpenBooksBy(measure), length);
        ids->RemoveIf([&](int id) { return !catalogue.Books().Contains(id); });
    };
    fill(lobby.topBanner, &Book::readers, BannerLength);
    fill(lobby.trending, &Book::monthReaders, ShelfLength);
    fill(lobby.recommendedForYou, &Book::comments, ShelfLength);
    fill(lobby.allTimePopular, &Book::readers, ShelfLength);
    fill(lobby.youMayAlsoLike, &Book::likes, ShelfLength);
    fill(lobby.newUserChoices, &Book::readers, NewUserChoiceCount);
    if (!lobby.tags) lobby.tags = TagsOf(catalogue);
    return lobby;
}

// The lists can be dereferenced without a check because `Layout` has filled each of them.
Shared<LobbyRecommend292> Shelves::Recommendations() const {
    const Lobby lobby = Layout();
    const auto block = MakeShared<LobbyRecommend292>();
    block->v = lobby.v;
    block->topBanner = EditionIds(*lobby.topBanner);
    block->trending = EditionIds(*lobby.trending);
    block->recommendedForYou = EditionIds(*lobby.recommendedForYou);
    block->RFY_Newbie = m_call.account.guide.si && m_call.DaysSince(m_call.account.regDate) == 0;
    block->releaseSchedule = Schedule();
    block->allTimePopular = EditionIds(*lobby.allTimePopular);
    block->youMayAlsoLike = EditionIds(*lobby.youMayAlsoLike);
    for (const auto& [module, ids] : lobby.custom) block->custom.Set(module, EditionIds(ids));
    block->freeBookArray = EditionIds(lobby.freeBooks);
    return block;
}

List<OfficialBookRes> Shelves::DescribeLayout(List<int> ids) const {
    const Shared<LobbyRecommend292> block = Recommendations();
    for (const List<int>& shelf : {block->topBanner, block->trending, block->recommendedForYou, block->allTimePopular,
                                   block->youMayAlsoLike, block->freeBookArray})
        ids.Append(shelf);
    for (const auto& [module, shelf] : block->custom) ids.Append(shelf);
    for (const LobbySchedule& entry : block->releaseSchedule) ids.push_back(entry.bookId);

    Dict<int, OfficialBookRes> entries;
    for (int id : ids) {
        // The ids here are edition ids, but `leftOut` holds big book ids, so the check goes
        // through the edition's book. Unknown ids are passed over, and an id named by several
        // shelves is described once.
        const std::optional<Edition> edition = m_call.world.catalogue.FindEdition(id);
        if (edition && !entries.Contains(id) && !m_call.world.lobby.leftOut.Contains(edition->book.id))
            entries.Add(id, Describe(*edition));
    }
    return entries.Values();
}

// The partition is stable, so both groups stay ranked by readers. If A has 900 readers and no
// common tag, while B with 500 and C with 300 share one, the order is B, C, A.
List<int> Shelves::SimilarTo(const Book& book) const {
    List<int> ids = OpenBooksBy(&Book::readers);
    ids.Remove(book.id);
    std::stable_partition(ids.begin(), ids.end(), [&](int id) {
        return m_call.world.catalogue.Books()[id].tags.Any([&](int tag) { return book.tags.Contains(tag); });
    });
    return First(ids, ShelfLength);
}

List<int> Shelves::LikedBesides(const Book& book) const {
    List<int> ids = OpenBooksBy(&Book::likes);
    ids.Remove(book.id);
    return First(ids, ShelfLength);
}

// The id must belong to a book. An opening date of 0 means that none is set and keeps the book
// closed; the first chapter must also exist in the player's language.
bool Shelves::IsOpen(int bigBookId) const {
    const Edition edition(m_call.world.catalogue.Books()[bigBookId], m_call.language);
    const int date = edition.OpenDate(m_call.world.foundingTime);
    return date != 0 && date <= m_call.now && edition.HasChapter(1);
}

List<int> Shelves::OpenBooksBy(int Book::*measure) const {
    return m_call.world.catalogue.RankedBy(measure).Filter([&](int id) { return IsOpen(id); });
}

// A book gets one entry for each of its update days, so days 2 and 5 give two entries, and a book
// without update days gives none.
List<LobbySchedule> Shelves::Schedule() const {
    List<LobbySchedule> schedule;
    for (const auto& [id, book] : m_call.world.catalogue.Books()) {
        if (book.unlisted || book.testers) continue;
        const Edition edition(book, m_call.language);
        const std::string tag = book.tags.empty() ? "" : Concat(book.tags.front());
        for (int day : book.updateDays) schedule.push_back({day, book.name, edition.Id(), edition.texts.title, tag});
    }
    return schedule;
}

} // namespace Zandrel::Service
