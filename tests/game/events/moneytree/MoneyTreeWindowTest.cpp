#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/ECustomActivity.h"
#include "game/events/moneytree/MoneyTreeLogic.h"
#include "game/events/moneytree/UIChristmasTreeWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/EventData.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

using MoneyTreeWindow = WindowTest;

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
    RunFrames(3);
    const Ref<Node> tipsNode = window->GetNode()->FindDescendant("textTips");
    const Ref<Node> icon = window->GetNode()->FindDescendant("imageIcon");
    ASSERT_TRUE(tipsNode && icon && icon->IsActive());
    const Label& tips = *tipsNode->Get<Label>();
    ASSERT_TRUE(tips.VisibleText().starts_with("Pay 50 ")) << tips.VisibleText();
    const Rect drawn = Canvas::RelativeBounds(*tipsNode, *icon, false);
    const float priceEnd = tips.BoxesOf("50").back().max.x;
    const float wordStart = tips.BoxesOf("to").front().min.x;
    const float before = drawn.min.x - priceEnd, after = wordStart - drawn.max.x;
    EXPECT_GT(before, 0);
    EXPECT_GT(after, 0);
    EXPECT_NEAR(before, after, 4) << "before " << before << ", after " << after;
    EXPECT_NEAR(drawn.Center().y, tips.BoxesOf("50").back().Center().y, icon->Size().y / 2);
}

} // namespace
} // namespace Zandrel
