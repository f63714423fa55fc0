#include <gtest/gtest.h>

#include "engine/canvas/pointer/PointerEvent.h"
#include "engine/canvas/text/Label.h"
#include "engine/text/RichText.h"
#include "game/config/shop/ConfigRMoneyShop.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/UIRShopWindow.h"
#include "game/shop/shops/UIRShopExchangeWindow.h"
#include "game/shop/shops/UIRShopGiftWindow.h"
#include "game/shop/shops/UIRShopPropWindow.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

class RShopWindows : public WindowTest {
protected:
    static Ref<UIRShopGiftWindow> OpenPack(std::string awardStr) {
        const auto config = MakeShared<ConfigRMoneyShop>();
        config->itemId = 99;
        config->itemName = "Test pack";
        config->showType = 2;
        config->awardStr = std::move(awardStr);
        config->rmoneyPrice = 400;
        const auto window = UI::Get()->GetWindow<UIRShopGiftWindow>();
        window->ShowWindow({}, config);
        Settle();
        return window;
    }
    static List<Ref<UIRShopGiftItem>> ShownSlots(const Ref<UIRShopGiftWindow>& window) {
        List<Ref<UIRShopGiftItem>> shown;
        for (const auto& slot : window->GetNode()->GetAllInChildren<UIRShopGiftItem>(true))
            if (slot->OwnNode().IsActive()) shown.push_back(slot);
        return shown;
    }
    static bool NoteShown(const Ref<UIRShopGiftWindow>& window) {
        return window->GetNode()->FindDescendant("panelNote")->IsActive();
    }
};

// A card without a limit line, as the rose's, keeps its count at the height of the others' and its price on the same
// floor: the column of a shorter card used to sit lower in it.
TEST_F(RShopWindows, EveryCardsCountAndPriceStandAtOneHeight) {
    UI::Get()->GetWindow<UIRShopWindow>()->ShowWindow(EShopShort::DIAMOND, {}, EVipSourceType::Lobby);
    Settle();
    const auto place = [](const Ref<Node>& card, std::string_view id) {
        const Rect box = card->WorldRect(), part = card->FindDescendant(id)->WorldRect();
        return (box.max.y - (part.min.y + part.max.y) / 2) / card->WorldScale().y;
    };
    bool withoutLimit = false, withLimit = false;
    std::optional<float> count, price;
    for (const auto& card : UI::Get()->GetWindow<UIRShopWindow>()->GetNode()->GetAllInChildren<UIRShopItem_New>()) {
        const Ref<Node> node = card->GetNode();
        (node->FindDescendant("txtRemain")->IsActive() ? withLimit : withoutLimit) = true;
        if (!count) count = place(node, "txtCount"), price = place(node, "txtPrice");
        EXPECT_NEAR(place(node, "txtCount"), *count, 0.5f) << card->m_config->itemName;
        EXPECT_NEAR(place(node, "txtPrice"), *price, 0.5f) << card->m_config->itemName;
    }
    EXPECT_TRUE(withLimit && withoutLimit) << "the shop's rows no longer hold both kinds of card";
}

// A card's old price is struck through and its discount named only when the old price is the higher: one at or below
// the price read as a discount of "0%" or "-25%".
TEST_F(RShopWindows, ACardShowsItsOldPriceStruckAndItsDiscountOnlyWhenItIsOne) {
    UI::Get()->GetWindow<UIRShopWindow>()->ShowWindow(EShopShort::DIAMOND, {}, EVipSourceType::Lobby);
    Settle();
    const auto cards = UI::Get()->GetWindow<UIRShopWindow>()->GetNode()->GetAllInChildren<UIRShopItem_New>();
    ASSERT_FALSE(cards.empty());
    const Ref<UIRShopItem_New> card = cards.front();
    const auto shown = [&](const char* id) { return card->GetNode()->FindDescendant(id)->IsActive(); };
    card->m_config->rmoneyPrice = 300;
    for (const int origin : {400, 300, 240, 0}) {
        card->m_config->origonPrice = origin;
        card->RefreshUI();
        EXPECT_EQ(shown("objDiscount"), origin > 300) << origin;
        EXPECT_EQ(shown("txtOrigin"), origin > 300) << origin;
    }
    card->m_config->origonPrice = 400;
    card->RefreshUI();
    const Ref<Label> old = card->GetNode()->FindDescendant("txtOrigin")->Get<Label>();
    EXPECT_EQ(old->VisibleText(), "400");
    EXPECT_TRUE(RichText::Parse(old->Text()).StyleAt(0).strike);
    EXPECT_EQ(card->GetNode()->FindDescendant("txtDiscount")->Get<Label>()->VisibleText(), "25%");
}

// The tickets' row (2,2) starts again each day, the pass's (3,2) each week and the day pass's (4,1) each month, by the
// player's records as by the service; a label naming another period promised the wrong number.
TEST_F(RShopWindows, ACountedRowsLabelNamesThePeriodItsCountStartsAgainIn) {
    UI::Get()->GetWindow<UIRShopWindow>()->ShowWindow(EShopShort::DIAMOND, {}, EVipSourceType::Lobby);
    Settle();
    Dict<int, std::string> labels;
    for (const auto& card : UI::Get()->GetWindow<UIRShopWindow>()->GetNode()->GetAllInChildren<UIRShopItem_New>())
        labels.Set(card->m_config->itemId, card->GetCountLimitStr());
    EXPECT_EQ(labels.Get(1), "2 a day");
    EXPECT_EQ(labels.Get(2), "2 a week");
    EXPECT_EQ(labels.Get(3), "1 a month");
    EXPECT_EQ(labels.Get(4), "");
}

TEST_F(RShopWindows, APackShowsAtMostThreeOfItsProps) {
    EXPECT_EQ(ShownSlots(OpenPack("1,20|2,3")).Count(), 2);
    EXPECT_EQ(ShownSlots(OpenPack("1,20|2,3|104,1|508,2")).Count(), 3);
    EXPECT_EQ(ShownSlots(OpenPack("104,1")).Count(), 1);
}

// A held prop of the prop table says what it is until it is let go; a currency has no note.
TEST_F(RShopWindows, AHeldPropShowsItsNoteOnlyWhenThePropTableKnowsIt) {
    const auto window = OpenPack("1,20|104,1");
    const auto slots = ShownSlots(window);
    ASSERT_EQ(slots.Count(), 2);
    EXPECT_FALSE(NoteShown(window));
    slots[1]->OnPointerDown({});
    Settle();
    EXPECT_TRUE(NoteShown(window));
    EXPECT_TRUE(Shows("Half-Price Pass"));
    EXPECT_TRUE(Shows("How to use it"));
    slots[1]->OnPointerUp({});
    EXPECT_FALSE(NoteShown(window));
    slots[0]->OnPointerDown({});
    EXPECT_FALSE(NoteShown(window));
}

struct ExchangeCase {
    int diamonds;
    int maxCount;
    bool canExchange;
};

TEST_F(RShopWindows, TheExchangeStartsAtOneDiamondAndMaxTakesAllOrOne) {
    LogicMgr::Get()->m_ShopLogic->DiamondExchangeRCoinRate = 50;
    for (const ExchangeCase c : {ExchangeCase{3, 3, true}, ExchangeCase{0, 1, false}}) {
        UserData().SetDiamond(c.diamonds, false);
        const auto window = Show<UIRShopExchangeWindow>();
        const Ref<Node> node = window->GetNode();
        EXPECT_TRUE(Shows("1 Diamond = 50 R coins")) << c.diamonds;
        EXPECT_EQ(node->FindDescendant("txtPrice")->Get<Label>()->Text(), "1") << c.diamonds;
        EXPECT_EQ(node->FindDescendant("txtBuyCount")->Get<Label>()->Text(), "50") << c.diamonds;
        window->OnClickMax();
        EXPECT_EQ(node->FindDescendant("txtPrice")->Get<Label>()->Text(), Concat(c.maxCount)) << c.diamonds;
        EXPECT_EQ(node->FindDescendant("txtBuyCount")->Get<Label>()->Text(), Concat(c.maxCount * 50)) << c.diamonds;
        EXPECT_EQ(node->FindDescendant("btnClaim")->IsActive(), c.canExchange) << c.diamonds;
        EXPECT_EQ(node->FindDescendant("objNotEnough")->IsActive(), !c.canExchange) << c.diamonds;
        window->Hide();
        Settle();
    }
}

// The rate names one diamond and as many coins as the service gives for it, each worded for its count: it read
// "1 Diamonds = 50 R coins", with the name of the currency, which is plural.
TEST_F(RShopWindows, TheRateNamesOneDiamondAndItsCoinsWordedForTheirCount) {
    struct Case {
        ELanguageType language;
        int rate;
        std::string_view tip;
    };
    UserData().SetDiamond(3, false);
    for (const Case& c :
         {Case{ELanguageType::EN, 50, "1 Diamond = 50 R coins"}, Case{ELanguageType::EN, 1, "1 Diamond = 1 R coin"},
          Case{ELanguageType::FR, 50, "1 Diamant = 50 pièces R"},
          Case{ELanguageType::FR, 1, "1 Diamant = 1 pièce R"}}) {
        User().m_curLanguage.SetValue(c.language);
        LogicMgr::Get()->m_ShopLogic->DiamondExchangeRCoinRate = c.rate;
        const auto window = Show<UIRShopExchangeWindow>();
        EXPECT_EQ(window->GetNode()->FindDescendant("txtTip")->Get<Label>()->VisibleText(), c.tip);
        window->Hide();
        Settle();
    }
}

// A row of diamonds or tickets counts them in the word for its count: "1 Ticket", "5 Tickets", where one read
// "1 Tickets" and more found no text at all.
TEST_F(RShopWindows, ARowOfACurrencyNamesItInTheWordForItsCount) {
    UI::Get()->GetWindow<UIRShopWindow>()->ShowWindow(EShopShort::DIAMOND, {}, EVipSourceType::Lobby);
    Settle();
    Ref<UIRShopItem_New> tickets;
    for (const auto& card : UI::Get()->GetWindow<UIRShopWindow>()->GetNode()->GetAllInChildren<UIRShopItem_New>())
        if (card->m_config->awardStr == "2,1") tickets = card;
    ASSERT_TRUE(tickets) << "the shop no longer sells a ticket";
    const std::pair<const char*, const char*> cases[] = {
        {"2,1", "1 Ticket"}, {"2,5", "5 Tickets"}, {"1,1", "1 Diamond"}, {"1,20", "20 Diamonds"}};
    for (const auto& [award, note] : cases) {
        // The row's own, as the table would give it.
        tickets->m_config->awardStr = award;
        const auto window = UI::Get()->GetWindow<UIRShopPropWindow>();
        window->ShowWindow(tickets, tickets->m_config);
        Settle();
        EXPECT_EQ(window->GetNode()->FindDescendant("txtPropCount")->Get<Label>()->VisibleText(), note);
        window->Hide();
        Settle();
    }
    EXPECT_THAT(TakeErrors(), testing::Not(testing::Contains(testing::HasSubstr("^text"))));
}

// Both count windows hold their arrows the same way: the first step half a second after the press, then one
// every 50 ms of the service's clock, none after the release; a new press waits its half second again.
TEST_F(RShopWindows, AHeldArrowStepsAfterHalfASecondThenEveryFiftyMillisecondsUntilLetGo) {
    LogicMgr::Get()->m_ShopLogic->DiamondExchangeRCoinRate = 50;
    UserData().SetDiamond(100, false);
    const auto window = Show<UIRShopExchangeWindow>();
    const Ref<Label> count = window->GetNode()->FindDescendant("txtPrice")->Get<Label>();
    const auto hold = [&](float seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            window->OnClickRightDowning();
        }
    };
    const auto shown = [&] { return Numbers::ParseInt(count->Text()).value_or(0); };
    window->OnClickRightDown();
    hold(0.45f);
    EXPECT_EQ(shown(), 1);
    hold(0.07f);
    EXPECT_EQ(shown(), 2);
    // Ten more steps in the next half second, give or take the frame that a step falls on.
    hold(0.5f);
    EXPECT_NEAR(shown(), 12, 1);
    const int held = shown();
    window->OnClickRightUp();
    hold(0.5f);
    EXPECT_EQ(shown(), held);
    window->OnClickLeftDown();
    hold(0.45f);
    EXPECT_EQ(shown(), held);
}

} // namespace
} // namespace Zandrel
