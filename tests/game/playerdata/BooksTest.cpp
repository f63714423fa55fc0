/*
 * Checks the book side of the player data: base records kept between sign-ins, option and chapter
 * prices, favourites, day passes and chapter restarts. Prices are computed locally from the user,
 * the props and the reading record, so those tests set fields and ask again. Actions that need the
 * service go through Exchange, often first with code 1 and then with code 0, to show that a
 * refusal changes nothing for good.
 */
#include "game/net/HttpMsgReq.h"
#include "game/net/records/books/ChoiceRecords.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/PlayerDataTest.h"
#include "game/playerdata/props/DataCenterProp.h"

namespace Zandrel {
namespace {

using BooksTest = PlayerDataTest;
using Prices = std::pair<int, int>;

// The amount to pay starts equal to the cost, so a price that no rule touches comes back as the
// same number twice.
Prices PricesOf(int cost, int highest = 0) {
    int paid = cost;
    BookData().GetItemPrice(UserData().m_iCurBookId, cost, paid, highest);
    return {cost, paid};
}

TEST_F(BooksTest, BaseRecordsComeFromTheCacheAndDamageOnlyCostsARefetch) {
    Restart();
    SignIn(100, true);
    // The cached sign-in brings no base records, so these values come from what the fixture's
    // first sign-in stored. "B" is the middle part of the preface "A|B|C".
    EXPECT_EQ(Book()->m_sSign, "B");
    EXPECT_EQ(Book(Spanish)->m_iChapterCount, 2);
    EXPECT_TRUE(Book(Spanish)->isFinishEn() && !Book(Spanish)->IsFinishCurrentLanguage());

    ISavedPrefs::SetString(Concat(ISavedPrefs::OfficialBookInfo, Spanish), "{junk", true);
    SignIn(100, true);
    // Damage to the Spanish record drops that edition from the index and leaves the English one in
    // place.
    EXPECT_EQ(User().GetCacheIndex().Keys(), List<std::string>{"1201"});

    ISavedPrefs::SetString(ISavedPrefs::OfficialBookIndex, "[junk", true);
    User().ClearData();
    SignIn(100, true);
    EXPECT_TRUE(User().GetCacheIndex().empty());
    EXPECT_EQ(Book()->m_sName, "Title 1201");
}

TEST_F(BooksTest, DiscountsRoundUpAndTakeAtLeastOneOff) {
    // The product is rounded up, then held to at least one below the cost and never under 1: 15
    // gives 10.5 and so 11, while 3 gives 2.1, which would round to 3 and becomes 2.
    for (const auto& [cost, paid] : {Prices{10, 7}, {0, 1}, {1, 1}, {2, 1}, {3, 2}, {15, 11}, {20, 14}})
        EXPECT_EQ(DataCenterBook::GetFinalCost(0.7f, cost), paid) << cost;
    EXPECT_EQ(PricesOf(20), Prices(20, 20));
    // A free option stays free, although GetFinalCost would turn 0 into 1.
    EXPECT_EQ(PricesOf(0), Prices(0, 0));
    User().SetVip(30);
    User().m_idiscountModel = 1;
    EXPECT_EQ(PricesOf(20), Prices(20, 14));
    User().AddProp(List<int>{104, 1});
    Exchange(0, [] { HttpMsgReq::SendUsePropReq(*PropData().FindProp(104), 1, Story); });
    // The pass works on top of the VIP price: 20 becomes 14, then 7.
    EXPECT_EQ(PricesOf(20), Prices(20, 7));
}

TEST_F(BooksTest, TheServiceControlsPrices) {
    Record().highPrice = 30;
    // The high price replaces the block's highest cost, so 25 becomes 30 while 10 stays as it is.
    // The low price then lifts 10 to 15.
    EXPECT_EQ(PricesOf(25, 25).second, 30);
    EXPECT_EQ(PricesOf(10, 25).second, 10);
    Record().lowPrice = 15;
    EXPECT_EQ(PricesOf(10, 25).second, 15);
    // The first list holds thresholds and the second the prices for them: 22 reaches 20 and costs
    // 15, 35 reaches 30 and costs 25, and 5 is below them all and takes the last price, 8, even
    // under the low price of 15.
    Record().pcPrice = MakeShared<PCPriceControl>(PCPriceControl{{30, 20, 10}, {25, 15, 8}});
    for (const auto& [cost, paid] : {Prices{22, 15}, {35, 25}, {5, 8}}) EXPECT_EQ(PricesOf(cost).second, paid);
}

TEST_F(BooksTest, ThreeLockedChaptersEarnTheWholeBookDiscount) {
    using enum EBuyoutConfigType;
    // Chapters past the end of the list take its last price. All three cost 18, and 0.7 of that is
    // 12.6, rounded up to 13. With the single price 5 they cost 15, so 10.5 becomes 11. Once one
    // is unlocked, the other two cost the full 10.
    Book()->m_BuyoutPrice = {5, 6, 7};
    EXPECT_EQ(Book()->GetChapterBuyoutConfig(9, CurrentPrice), 7);
    EXPECT_EQ(Book()->GetChapterBuyoutConfig(0, CurrentPrice), 0);
    EXPECT_EQ(Book()->GetWholeBookConfig(CurrentPrice), 13);
    Book()->m_BuyoutPrice = {5};
    EXPECT_EQ(Book()->GetWholeBookConfig(CurrentPrice), 11);
    Record().UnlockChapter(EUnLockType::Chapter, English);
    EXPECT_EQ(Book()->GetWholeBookConfig(CurrentPrice), 10);
}

TEST_F(BooksTest, OnlyTheOutcomeOfFavouriteTogglesIsSentAndARefusalTakesItBack) {
    // Two taps cancel out, so confirming sends nothing; the two calls counted at the end both come
    // from the loop below.
    for (int tap = 0; tap < 2; ++tap) Book()->OnClickFavoritesAsync(FavouriteChannel::cover);
    Book()->ConfirmFavoritesAsync();
    EXPECT_EQ(Book()->m_iBeforeLike, DataOfficialBook::NoLikePending);
    for (const int code : {1, 0}) {
        Book()->OnClickFavoritesAsync(FavouriteChannel::cover);
        Exchange(code, [] { Book()->ConfirmFavoritesAsync(); });
        EXPECT_EQ(Book(Spanish)->IsLike(), code == 0);
        EXPECT_EQ(Book()->m_iBookLike, code == 0 ? 11 : 10);
    }
    EXPECT_EQ(m_service.Calls().Count(), 2);
}

TEST_F(BooksTest, ADayPassIsSpentOnlyOnSuccessAndHoldsForEveryEdition) {
    User().AddProp(List<int>{101, 2});
    for (const int code : {1, 0}) {
        Exchange(code, [] { HttpMsgReq::SendUsePropReq(*PropData().FindProp(101), 1, Story); });
        EXPECT_EQ(PropData().GetPropCount(101), code == 0 ? 1 : 2);
        EXPECT_EQ(Book(Spanish)->HasDayPass(), code == 0);
    }
    Time::Skip(UtilTime::DAY_SECOND);
    EXPECT_FALSE(Book()->HasDayPass());
}

TEST_F(BooksTest, RestartingAChapterCostsATicketAndStartsTheClock) {
    User().SetTicket(2);
    Record().m_iCurChapterId = 2;
    Record().m_iCurChapterOrderNum = 2;
    Exchange(0, [] { BookData().RestartChapter(Book(), 2, 0, nullptr); });
    EXPECT_EQ(User().GetTicket(), 1);
    // Spending a ticket starts a recovery of 7200 seconds; the margin of 1 covers the time that
    // Exchange itself lets pass.
    EXPECT_NEAR(User().GetRecoverTicketRemainTime(), 7200, 1);
    User().SetVip(1);
    EXPECT_EQ(User().GetMaxRecoverTicket(), 3);
    EXPECT_EQ(User().GetRecoverTimeUtil(), 3600);
}

} // namespace

} // namespace Zandrel
