/*
 * Exercises the store's recommendation page and the ranking charts against a service that Control
 * commands steer. A test tells the service which replies to fail or which request it must have
 * received, runs frames until the client's own state shows that the reply is in, and then checks
 * the feed, the book or the ranking lists. Waiting on state keeps the tests free of fixed reply
 * times.
 */
#include "game/kernel/LogicMgr.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/bookcase/YouMayAlsoLike.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/books/BookRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/resources/ResLoader.h"
#include "game/support/ServiceTest.h"

namespace Zandrel {
namespace {

using StoreFeed = ServiceTest;

TEST_F(StoreFeed, AFailedPageIsAskedForAgainOnceTheRestIsOver) {
    const Ref<YouMayAlsoLike> feed = ResLoader::LoadInstance<YouMayAlsoLike>(
        ResLoader::LoadBlueprint("Blueprint/UI/YouMayAlsoLike/YouMayAlsoLike"), Node::Create("page"));
    ASSERT_TRUE(feed);
    ASSERT_TRUE(feed->CanRequestNextPage());
    int successes = 0;
    // Both requests below are answered with code 1, so neither may count as a success or add a
    // book.
    Control("fault 76 code 1 times 2");
    feed->RequestNextPage({this, [&] { ++successes; }});
    // While a page is on its way no second one may be asked for; the flag turning true again is
    // what shows that the request is over.
    EXPECT_FALSE(feed->CanRequestNextPage());
    ASSERT_TRUE(RunUntil([&] { return feed->CanRequestNextPage(); }, 5));
    EXPECT_EQ(feed->NextPage(), 1);

    feed->RequestNextPage({this, [&] { ++successes; }});
    // A failed page does not move the feed on, so the second request names page 1 again.
    Control("expect sent 76 page=1 count=6 times=1");
    ASSERT_TRUE(RunUntil([&] { return feed->CanRequestNextPage(); }, 5));
    EXPECT_EQ(feed->NextPage(), 1);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(feed->Books()->empty());
    TakeErrors();
}

TEST_F(StoreFeed, AFavouriteTappedOnACardThatGoesIsSentAtOnce) {
    OfficialBookRes edition;
    edition.BookId = 1002;
    edition.bookKey = "1002";
    edition.bookBase = MakeShared<BookBase>();
    edition.bookBase->BigBookId = 1002;
    edition.bookBase->BookResource = "en_salt_letter";
    // The book must be known before AddBooks names its id; the tap on the card is read back
    // through this same object.
    const Shared<DataOfficialBook> book = BookData().ParseOfficialBook(edition);
    const Ref<YouMayAlsoLike> feed = ResLoader::LoadInstance<YouMayAlsoLike>(
        ResLoader::LoadBlueprint("Blueprint/UI/YouMayAlsoLike/YouMayAlsoLike"), Node::Create("page"));
    feed->AddBooks({1002});
    const Ref<YouMayAlsoLikeItem> card = feed->GetNode()->GetInChildren<YouMayAlsoLikeItem>();
    ASSERT_TRUE(card);
    RunFrames(2);

    card->OnClickLike();
    EXPECT_TRUE(book->IsLike());
    RunSeconds(0.5f);
    // The page is rebuilt before the second is over: the tap must not be lost with the card.
    feed->GetNode()->Destroy();
    RunFrames(2);
    Control("expect sent 96 bookId=1002");
    TakeErrors();
}

TEST_F(StoreFeed, EachRankingKeepsItsOwnBooksOnceAcrossPages) {
    HttpMsgReq::SendLoginReq("chart-guest", "chart-password");
    ASSERT_TRUE(RunUntil([] { return User().m_iUserID != 0; }));
    DataCenterBook& books = BookData();
    const struct {
        int orderType;
        const List<int>* ranking;
    } charts[] = {
        {1, &books.m_listCommentsRankBooks}, {3, &books.m_listMonthlyRankBooks}, {4, &books.m_listTotalRankBooks}};
    for (const auto& [orderType, ranking] : charts) {
        int pages = 0;
        // The first page twice, as after a refresh, then the second.
        for (const int page : {1, 1, 2}) {
            // Remembering the count makes the wait below end on this request's own reply, not on
            // one from an earlier round.
            const int before = pages;
            HttpMsgReq::SendOfficalGetRankListReq(orderType, page, 2, {this, [&] { ++pages; }});
            Control("expect sent 108 code=0");
            ASSERT_TRUE(RunUntil([&] { return pages > before; }, 10)) << orderType << " page " << page;
        }
        ASSERT_FALSE(ranking->empty()) << orderType;
        List<int> once;
        for (const int id : *ranking) {
            EXPECT_FALSE(once.Contains(id)) << orderType << ": " << id;
            once.push_back(id);
        }
        // With two books a page, pages 1 and 2 bring at most four; the repeated first page must
        // add none.
        EXPECT_LE(ranking->Count(), 4) << orderType;
    }
    EXPECT_TRUE(LogicMgr::Get()->m_newLobbyLogic->GetAllTimePopular().empty()) << "only the all-time chart goes there";
}

} // namespace
} // namespace Zandrel
