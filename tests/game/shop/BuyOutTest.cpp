#include <gtest/gtest.h>

#include "game/kernel/LogicMgr.h"
#include "game/net/records/books/BookRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/shop/UIBuyOutLogic.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

class BuyOut : public GameTest {
protected:
    /// A finished book of the player's library.
    static Shared<DataOfficialBook> FinishedBook() {
        constexpr int Id = 41;
        auto book = MakeShared<DataOfficialBook>();
        book->m_iId = Id;
        book->m_iIsUpdate = EBookUpdateType::TheEnd;
        BookData().m_dicOfficialBookList.Set(Id, book);
        return book;
    }
};

// The price list, then the whole-book flag and its rate; without the second part the prices stay unset.
TEST_F(BuyOut, TheActivitysPricesGiveTheWholeBookItsRate) {
    LogicMgr::Get()->InitCustomActivityLogicDic();
    UIBuyOutLogic& logic = *LogicMgr::Get()->m_BuyOutLogic;
    const auto book = FinishedBook();
    ASSERT_TRUE(book);
    logic.ParseBuyOutBook({{.bookId = book->m_iId, .buyoutPrice = "10,10,12#1,80", .sourcePrice = "15,15,18"},
                           {.bookId = 999999, .buyoutPrice = "1,1#1,50"}});
    EXPECT_EQ(BookData().m_listActivityBuyOutBooks, List<int>{book->m_iId});
    EXPECT_EQ(book->m_ActivityBuyOutPrice, (List<int>{10, 10, 12}));
    EXPECT_EQ(book->m_iShowWholeBuyOut, 1);
    EXPECT_FLOAT_EQ(book->m_fWholeBuyOutRate, 0.8f);

    book->m_ActivityBuyOutPrice.clear();
    logic.ParseBuyOutBook({{.bookId = book->m_iId, .buyoutPrice = "10,10,12"}});
    EXPECT_TRUE(book->m_ActivityBuyOutPrice.empty());
    // No activity runs, so no book is the activity's.
    EXPECT_FALSE(logic.IsActvityBuyOutBook(book));

    logic.BoughtWholeBook(book->m_iId);
    logic.BoughtWholeBook(book->m_iId);
    EXPECT_EQ(logic.m_BoughtBooks, List<int>{book->m_iId});
    EXPECT_EQ(UIBuyOutLogic::GetParams({4, 5}, 2), 0);
}

} // namespace
} // namespace Zandrel
