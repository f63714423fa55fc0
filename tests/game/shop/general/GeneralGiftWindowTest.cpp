#include <gtest/gtest.h>

#include <functional>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/particles/Particles.h"
#include "engine/text/RichText.h"
#include "game/activities/EPopUpType.h"
#include "game/kernel/util/UtilTime.h"
#include "game/shop/general/DataGeneralGift.h"
#include "game/shop/general/UIGeneralGiftDetailWindow.h"
#include "game/support/WindowTest.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

class GeneralGiftWindow : public WindowTest {
protected:
    static Shared<DataGeneralGift> Gift(int id, std::string title, int expireTime = 0, std::string bg = "reader",
                                        std::string reward = "1,10|2,2") {
        return MakeShared<DataGeneralGift>(DataGeneralGift{.giftId = id,
                                                           .reward = std::move(reward),
                                                           .payId = 641,
                                                           .title = std::move(title),
                                                           .bg = std::move(bg),
                                                           .role = "reader",
                                                           .expireTime = expireTime});
    }
    Ref<UIGeneralGiftDetailWindow> Open(const List<Shared<DataGeneralGift>>& gifts) {
        const auto window = UI::Get()->GetWindow<UIGeneralGiftDetailWindow>();
        window->ShowWindow(gifts, EPopUpType::Lobby, {this, [this] { ++m_hidden; }});
        Settle();
        return window;
    }
    int m_hidden = 0;
};

TEST_F(GeneralGiftWindow, EachCloseShowsTheNextGiftAndOnlyTheLastHidesItOnce) {
    const auto window = Open({Gift(1, "First parcel"), Gift(2, "Second parcel"), Gift(3, "Third parcel")});
    EXPECT_TRUE(Shows("First parcel"));
    for (const std::string_view next : {"Second parcel", "Third parcel"}) {
        Tap("UIGeneralGiftDetailWindow/m_closeButton");
        Settle();
        EXPECT_TRUE(Shows(next)) << next;
        EXPECT_EQ(m_hidden, 0);
    }
    Tap("UIGeneralGiftDetailWindow/m_closeButton");
    Settle();
    EXPECT_FALSE(window->IsVisible());
    EXPECT_EQ(m_hidden, 1);
}

// Each shown gift's reward cells, once they have slid in, lie between the dividers, never across one: for the first
// gift and for those shown after a close, whose cells the first gift left laid out or never showed.
TEST_F(GeneralGiftWindow, EveryGiftsRewardCellsComeToRestBetweenItsDividers) {
    const auto window =
        Open({Gift(1, "Two rewards"), Gift(2, "Four rewards", 0, "reader", "1,10|2,2|3,1|4,1"), Gift(3, "Two again")});
    const Ref<Node> root = window->GetNode();
    for (const std::string_view title : {"Two rewards", "Four rewards", "Two again"}) {
        RunSeconds(1);
        ASSERT_TRUE(Shows(title)) << title;
        List<float> dividers;
        for (const std::string_view name : {"line1", "line2"}) {
            const Ref<Node> line = root->FindDescendant(name);
            if (line && line->IsActive()) dividers.push_back(Canvas::ScreenRect(*line).Center().y);
        }
        ASSERT_FALSE(dividers.empty()) << title;
        int cells = 0;
        const std::function<void(const Ref<Node>&)> visit = [&](const Ref<Node>& node) {
            if (!node->IsActive()) return;
            if (node->Name() == "btnDetail") {
                ++cells;
                const Rect box = Canvas::ScreenRect(*node);
                for (const float y : dividers) {
                    EXPECT_FALSE(y > box.min.y && y < box.max.y)
                        << title << ": a divider at " << y << " crosses a cell";
                }
            }
            for (const Ref<Node>& child : node->Children()) visit(child);
        };
        visit(root->FindDescendant("mulRewardPanel"));
        EXPECT_EQ(cells, title == "Four rewards" ? 4 : 2) << title;
        Tap("UIGeneralGiftDetailWindow/m_closeButton");
    }
}

// The store's success for a gift that has already left the screen, by its end, moves nothing on.
TEST_F(GeneralGiftWindow, APurchaseMovesOnOnlyWhileItsGiftIsShownAndAnEndedGiftIsLeftAtOnce) {
    const int now = UtilTime::GetServerTime();
    const auto first = Gift(1, "First parcel", now - 1);
    const auto window = Open({first, Gift(2, "Second parcel"), Gift(3, "Third parcel")});
    EXPECT_TRUE(Shows("Second parcel"));
    window->OnGiftBought(first);
    Settle();
    EXPECT_TRUE(Shows("Second parcel"));
    window->OnGiftBought(window->Current());
    Settle();
    EXPECT_TRUE(Shows("Third parcel"));
}

// A theme or role from the tables that would lead out of the lobby's folder is not loaded: the loading ground and
// the default role stay, and the gift is still sold.
TEST_F(GeneralGiftWindow, ANameThatLeavesItsFolderCountsAsMissing) {
    Open({Gift(1, "First parcel", 0, "../../../kept/store")});
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_TRUE(Shows("First parcel"));
    EXPECT_TRUE(Shows("$2.99"));
}

TEST_F(GeneralGiftWindow, ThemesChooseTheirEffectSlotAndTint) {
    EXPECT_EQ(UIGeneralGiftDetailWindow::EffectIndex("blue"), 0);
    EXPECT_EQ(UIGeneralGiftDetailWindow::EffectIndex("orange"), 1);
    EXPECT_EQ(UIGeneralGiftDetailWindow::EffectIndex("midwinter"), 0);
    EXPECT_EQ(UIGeneralGiftDetailWindow::EffectColor("orange"), Color::FromBytes(255, 84, 0));
    EXPECT_FALSE(UIGeneralGiftDetailWindow::EffectColor("blue"));
}

// A red gift shows only the second effect, whose particles take the red; a theme without a tint keeps the template's.
TEST_F(GeneralGiftWindow, AShownGiftTintsTheParticlesOfItsSlotOnly) {
    const auto window = Open({Gift(1, "Red parcel", 0, "red")});
    const List<Ref<Particles>> particles = window->GetNode()->GetAllInChildren<Particles>(true);
    ASSERT_EQ(particles.Count(), 2);
    const Color blueStart = particles[0]->color;
    EXPECT_FALSE(particles[0]->OwnNode().IsActive());
    EXPECT_TRUE(particles[1]->OwnNode().IsActive());
    EXPECT_EQ(particles[1]->color, Color::FromBytes(255, 0, 40, 255));
    EXPECT_EQ(particles[0]->color, blueStart);
}

// The opening brings every part in from nothing: the close button first, the discount last, flashing before it
// settles; a gift shown after a close opens the same way.
TEST_F(GeneralGiftWindow, TheOpeningFadesEveryPartInAndSettlesTheDiscount) {
    const int now = UtilTime::GetServerTime();
    const auto window = UI::Get()->GetWindow<UIGeneralGiftDetailWindow>();
    window->ShowWindow(List<Shared<DataGeneralGift>>{Gift(1, "First parcel", now + 3600), Gift(2, "Second parcel")},
                       EPopUpType::Lobby, {});
    const Ref<Node> root = window->GetNode();
    const auto alpha = [&](std::string_view id) {
        const Ref<Node> node = root->FindDescendant(id);
        if (const Ref<Group> group = node->Get<Group>()) return group->Alpha();
        return node->Get<Label>()->Alpha();
    };
    const List<std::string_view> parts{"titleGroup", "payGroup", "closeGroup", "offGroup", "txtExpire"};
    for (int shown = 0; shown < 2; ++shown) {
        for (const std::string_view id : parts) {
            EXPECT_EQ(alpha(id), 0) << id << " of gift " << shown + 1;
        }
        EXPECT_FLOAT_EQ(root->FindDescendant("offGroup")->LocalScale().x, 0.8f);
        RunSeconds(0.78f);
        EXPECT_GT(root->FindDescendant("offGroup")->LocalScale().x, 1.0f);
        RunSeconds(0.5f);
        for (const std::string_view id : parts) {
            EXPECT_FLOAT_EQ(alpha(id), 1) << id << " of gift " << shown + 1;
        }
        EXPECT_FLOAT_EQ(root->FindDescendant("offGroup")->LocalScale().x, 1);
        EXPECT_FLOAT_EQ(root->FindDescendant("closeGroup")->LocalScale().x, 1);
        if (shown == 0) window->Hide();
    }
}

// A theme's title takes the outline and gradient foot the world parameters give it; a theme without them, black.
TEST_F(GeneralGiftWindow, TheTitleTakesItsThemesColours) {
    const auto window = Open({Gift(1, "Reader parcel"), Gift(2, "Plain parcel", 0, "nowhere")});
    const Ref<Label> title = window->GetNode()->FindDescendant("txtTitle")->Get<Label>();
    EXPECT_EQ(title->OutlineColor(), Color::FromBytes(0x5A, 0x2E, 0x0E, 255));
    EXPECT_EQ(title->Gradient(), Color::FromBytes(0xF2, 0xB3, 0x3D, 255));
    window->Hide();
    Settle();
    EXPECT_TRUE(Shows("Plain parcel"));
    EXPECT_EQ(title->OutlineColor(), Color::FromBytes(0, 0, 0, 255));
    EXPECT_EQ(title->Gradient(), Color::FromBytes(0, 0, 0, 255));
}

// The price before the discount is struck through, every character of it, so that it never reads as a second price.
TEST_F(GeneralGiftWindow, ThePriceBeforeTheDiscountIsStruckThrough) {
    auto gift = Gift(1, "Struck");
    gift->originPrice = Decimal(20);
    const auto window = Open({gift});
    const Ref<Label> origin = window->GetNode()->FindDescendant("txtOriginPrice")->Get<Label>();
    ASSERT_TRUE(origin->OwnNode().IsActive());
    const RichText shown = RichText::Parse(origin->Text());
    ASSERT_GT(shown.Count(), 0);
    for (int i = 0; i < shown.Count(); ++i) EXPECT_TRUE(shown.StyleAt(i).strike) << origin->VisibleText();
    EXPECT_EQ(origin->VisibleText().front(), '$') << "a price: " << origin->Text();
}

} // namespace
} // namespace Zandrel
