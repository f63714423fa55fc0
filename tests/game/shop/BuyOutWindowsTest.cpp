#include <gtest/gtest.h>

#include "engine/canvas/text/Label.h"
#include "game/activities/DataCenterActivity.h"
#include "game/activities/ECustomActivity.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/shop/buyout/UIChapterBuyOutWindow.h"
#include "game/shop/buyout/UIWholeBookBuyOutWindow.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

class BuyOutWindows : public WindowTest {
protected:
    static Shared<DataOfficialBook> PricedBook() {
        constexpr int Id = 41;
        auto book = MakeShared<DataOfficialBook>();
        book->m_iId = Id;
        book->m_iChapterCount = 3;
        book->m_iIsUpdate = EBookUpdateType::TheEnd;
        book->m_ActivityBuyOutPrice = {10, 10, 12};
        book->m_iShowWholeBuyOut = 1;
        book->m_fWholeBuyOutRate = 0.8f;
        BookData().m_dicOfficialBookList.Set(Id, book);
        return book;
    }

    static std::string Diamonds(const UIWindow& window) {
        return window.GetNode()->FindDescendant("txtDiamond")->Get<Label>()->VisibleText();
    }
};

// Diamonds topped up from the offer's own diamond button reach its count while it stays open; it used to keep the
// wallet it was opened with, so a player who had just paid still read too few.
TEST_F(BuyOutWindows, BothOffersShowTheWalletAsItChangesWhileOpen) {
    LogicMgr::Get()->InitCustomActivityLogicDic();
    User().SetDiamond(5, false);
    const auto book = PricedBook();
    const auto chapter = UI::Get()->GetWindow<UIChapterBuyOutWindow>();
    chapter->ShowWindow(book, nullptr, "");
    const auto whole = UI::Get()->GetWindow<UIWholeBookBuyOutDetailWindow>();
    whole->ShowWindow(book);
    Settle();
    ASSERT_EQ(Diamonds(*chapter), "5");
    ASSERT_EQ(Diamonds(*whole), "5");
    User().AddDiamond(120);
    Settle();
    EXPECT_EQ(Diamonds(*chapter), "125");
    EXPECT_EQ(Diamonds(*whole), "125");
}

// The whole story saves what its chapters are worth less its price, "You save 24" where it read "-24"; a price above
// their worth saves nothing rather than a negative sum, in the chapter offer's chip as much as in the detail.
TEST_F(BuyOutWindows, TheWholeStorySavesItsChaptersWorthLessItsPriceAndNeverLessThanNothing) {
    LogicMgr::Get()->InitCustomActivityLogicDic();
    // Priced by the book's own buy-out, which needs no sale running: the sums are the same.
    const auto book = PricedBook();
    book->m_BuyoutPrice = book->m_ActivityBuyOutPrice;
    const auto detail = UI::Get()->GetWindow<UIWholeBookBuyOutDetailWindow>();
    const auto chapter = UI::Get()->GetWindow<UIChapterBuyOutWindow>();
    const auto text = [](const UIWindow& window, const char* id) {
        return window.GetNode()->FindDescendant(id)->Get<Label>()->VisibleText();
    };
    struct Case {
        List<int> worth;
        bool saves;
    };
    for (const Case& c : {Case{{14, 14, 22}, true}, Case{{5, 5, 5}, false}}) {
        book->m_SourcePrice = c.worth;
        const int price = book->GetWholeBookConfig(EBuyoutConfigType::CurrentPrice),
                  worth = book->GetWholeBookConfig(EBuyoutConfigType::OriginPrice);
        ASSERT_EQ(worth > price, c.saves);
        const std::string saving = Concat(c.saves ? worth - price : 0);
        detail->ShowWindow(book);
        chapter->ShowWindow(book, nullptr, "");
        Settle();
        EXPECT_EQ(text(*detail, "txtSaveCost"), saving);
        EXPECT_EQ(text(*chapter, "txtSave"), Text("^text_buyout_save", saving));
        detail->Hide();
        chapter->Hide();
        Settle();
    }
}

// The sale's list shows its time left from the moment it opens, where its clock stood alone for a second; and a sale
// already over does not open it at all.
TEST_F(BuyOutWindows, TheWholeStoryListShowsItsTimeLeftAsItOpens) {
    LogicMgr::Get()->InitCustomActivityLogicDic();
    const auto sale = [](int endsIn) {
        const int now = UtilTime::GetServerTime();
        DataCenter::Get()->m_dataCenterActivity->LoginInit("test-buyout",
                                                           {{.actiId = 220,
                                                             .actiType = int(ECustomActivity::BUYOUT_BOOK),
                                                             .showTime = now - 60,
                                                             .startTime = now - 60,
                                                             .endTime = now + endsIn,
                                                             .hideTime = now + endsIn + UtilTime::DAY_SECOND}},
                                                           {}, {});
    };
    const auto list = UI::Get()->GetWindow<UIWholeBookBuyOutWindow>();
    sale(6 * UtilTime::DAY_SECOND);
    list->ShowWindow();
    EXPECT_FALSE(list->GetNode()->FindDescendant("txtLeftTime")->Get<Label>()->VisibleText().empty());
    list->Hide();
    Settle();

    sale(-60);
    list->ShowWindow();
    Settle();
    EXPECT_FALSE(list->IsVisible());
}

} // namespace
} // namespace Zandrel
