/*
 * Tests the money tree's window on a client whose activity and state are set by hand. A test first
 * puts both on the MoneyTreeLogic, then shows the window, lets some frames pass so that it
 * settles, and reads nodes by their ids. Covered are the place of the diamond inside the tip, the
 * switch between offering a draw and having none, and the way from a shaking tree to the result
 * window.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/ECustomActivity.h"
#include "game/events/moneytree/MoneyTreeLogic.h"
#include "game/events/moneytree/UIChristmasTreePopups.h"
#include "game/events/moneytree/UIChristmasTreeWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/EventData.h"
#include "game/support/WindowTest.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

/// The money tree's window over a running activity of the given state.
class MoneyTreeWindow : public WindowTest {
protected:
    // Replaces the activity and the state on the shared logic, so it has to run before the window
    // is shown. The hide time is always two days ahead: a negative `endsIn` such as -60 gives an
    // event that ended a minute ago but may still be seen.
    void Run(DataMoneyTree state, int endsIn = UtilTime::DAY_SECOND) {
        LogicMgr::Get()->InitCustomActivityLogicDic();
        MoneyTreeLogic& tree = *LogicMgr::Get()->m_MoneyTreeLogic;
        const int now = UtilTime::GetServerTime();
        tree.activity =
            MakeShared<DataCustomActivity>(DataCustomActivity{.actiId = 6,
                                                              .actiType = int(ECustomActivity::TYPE_MONEY_TREE),
                                                              .showTime = now - 60,
                                                              .startTime = now - 60,
                                                              .endTime = now + endsIn,
                                                              .hideTime = now + 2 * UtilTime::DAY_SECOND});
        tree.m_DataMoneyTree = MakeShared<DataMoneyTree>(state);
    }
    static Ref<Node> Find(const Ref<UIWindow>& window, std::string_view id) {
        return window->GetNode()->FindDescendant(id);
    }
};

// "Pay 50 <diamond> to shake the tree for diamonds.": the blanks that stand for the diamond are wider than it in our
// type, so it must stand in their middle, not against the price with a hole after it.
TEST_F(MoneyTreeWindow, TheTipsDiamondStandsMidwayBetweenThePriceAndTheNextWord) {
    LogicMgr::Get()->InitCustomActivityLogicDic();
    MoneyTreeLogic& tree = *LogicMgr::Get()->m_MoneyTreeLogic;
    const int now = UtilTime::GetServerTime();
    tree.activity = MakeShared<DataCustomActivity>(DataCustomActivity{.actiId = 6,
                                                                      .actiType = int(ECustomActivity::TYPE_MONEY_TREE),
                                                                      .showTime = now - 60,
                                                                      .startTime = now - 60,
                                                                      .endTime = now + UtilTime::DAY_SECOND,
                                                                      .hideTime = now + UtilTime::DAY_SECOND});
    tree.m_DataMoneyTree = MakeShared<DataMoneyTree>(DataMoneyTree{.cost = 50, .max = 120});
    const Ref<UIChristmasTreeWindow> window = Show<UIChristmasTreeWindow>();
    // The label and the icon are measured below, so the layout gets a few frames to place them
    // first.
    RunFrames(3);
    const Ref<Node> tipsNode = window->GetNode()->FindDescendant("textTips");
    const Ref<Node> icon = window->GetNode()->FindDescendant("imageIcon");
    ASSERT_TRUE(tipsNode && icon && icon->IsActive());
    const Label& tips = *tipsNode->Get<Label>();
    ASSERT_TRUE(tips.VisibleText().starts_with("Pay 50 ")) << tips.VisibleText();
    // The icon's bounds are taken relative to the label's node, so they can be compared with the
    // label's own text boxes.
    const Rect drawn = Canvas::RelativeBounds(*tipsNode, *icon, false);
    const float priceEnd = tips.BoxesOf("50").back().max.x;
    const float wordStart = tips.BoxesOf("to").front().min.x;
    const float before = drawn.min.x - priceEnd, after = wordStart - drawn.max.x;
    // Both gaps must be positive before they are compared: an icon that overlapped the text by 3
    // on either side would have equal gaps too.
    EXPECT_GT(before, 0);
    EXPECT_GT(after, 0);
    EXPECT_NEAR(before, after, 4) << "before " << before << ", after " << after;
    // The icon must also sit on the price's line, with its centre off by no more than half its own
    // height.
    EXPECT_NEAR(drawn.Center().y, tips.BoxesOf("50").back().Center().y, icon->Size().y / 2);
}

// The draw is offered while a price is left and the activity runs; its most is shrunk once it has four digits.
TEST_F(MoneyTreeWindow, OffersADrawWhileOneIsLeftAndShrinksAFourDigitMost) {
    struct Case {
        const char* what;
        int cost, max, endsIn;
        bool offered;
        float scale;
    } cases[] = {
        {"three digits", 50, 999, UtilTime::DAY_SECOND, true, 1},
        {"four digits", 50, 1000, UtilTime::DAY_SECOND, true, 0.8f},
        {"no draw left", -1, 1000, UtilTime::DAY_SECOND, false, 1},
        {"ended, still shown", 50, 999, -60, false, 1},
    };
    for (const Case& c : cases) {
        Run({.cost = c.cost, .max = c.max}, c.endsIn);
        const Ref<UIChristmasTreeWindow> window = Show<UIChristmasTreeWindow>();
        RunFrames(2);
        EXPECT_EQ(Find(window, "showFrame")->IsActive(), c.offered) << c.what;
        // The two frames exclude each other, so checking both catches a window that shows the two
        // at once or neither.
        EXPECT_EQ(Find(window, "hideFrame")->IsActive(), !c.offered) << c.what;
        // The most is only looked at where a draw is offered, so the scale given for the other
        // cases is never compared.
        if (c.offered) {
            EXPECT_EQ(Find(window, "textUpto")->LocalScale().x, c.scale) << c.what;
        }
        // The window is closed after each case, so that the next one opens it anew on its own
        // state.
        window->Hide();
        RunFrames(1);
    }
}

// The result names the VIP part only when there is one; while the tree shakes for an award, the back key keeps it.
TEST_F(MoneyTreeWindow, TheResultShowsAVipPartOnlyWhenThereIsOneAndTheShakeHoldsTheWindow) {
    Run({.cost = 50, .max = 120});
    const Ref<UIChristmasTreeWindow> window = Show<UIChristmasTreeWindow>();
    RunFrames(2);
    window->GetReward(70, 0, 0);
    RunFrames(1);
    // Back is pressed one frame after the award arrives, while the tree is still shaking, and the
    // window must stay open.
    PressBack();
    RunFrames(1);
    EXPECT_TRUE(window->IsVisible());
    // This outlasts the shake, after which the result window is expected to be up.
    RunSeconds(3.5f);
    const auto result = UI::Get()->FindVisibleWindow<UIChristmasTreeCongratulationsWindow>();
    ASSERT_TRUE(result);
    EXPECT_EQ(Find(result, "textBase2")->Get<Label>()->VisibleText(), "70");
    // Each node's own switch is read, so a hidden parent cannot make a part look switched off.
    for (const char* id : {"imageAdd", "textVip", "imageVip"}) EXPECT_FALSE(Find(result, id)->IsActiveSelf()) << id;
    // The result is hidden before the second award, so its being visible later proves that it was
    // shown again.
    result->Hide();
    RunFrames(1);

    // The first number is the whole award and the second the VIP part within it: 90 - 20 leaves
    // the 70 shown as the base.
    window->GetReward(90, 20, 0);
    RunSeconds(3.5f);
    ASSERT_TRUE(result->IsVisible());
    EXPECT_EQ(Find(result, "textBase2")->Get<Label>()->VisibleText(), "70");
    EXPECT_EQ(Find(result, "textVip")->Get<Label>()->VisibleText(), "20");
    // The same window first appeared without a VIP part, so these three nodes have to be switched
    // back on.
    for (const char* id : {"imageAdd", "textVip", "imageVip"}) EXPECT_TRUE(Find(result, id)->IsActiveSelf()) << id;
}

} // namespace
} // namespace Zandrel
