/*
 * Puts the money tree's windows into the gallery with data made on the spot. Every entry goes
 * through ShowTree, which logs the activity in, then sets the tree's data and shows the main
 * window last. The other entries then alter that data or open a further window. Both sets of data
 * live in shared singletons, so each entry writes them afresh instead of relying on what an
 * earlier one left.
 */
#include "game/activities/DataCenterActivity.h"
#include "game/activities/ECustomActivity.h"
#include "game/events/moneytree/MoneyTreeLogic.h"
#include "game/events/moneytree/UIChristmasTreePopups.h"
#include "game/events/moneytree/UIChristmasTreeWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/EventData.h"
#include "game/ui/UI.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// The tree running for a week, its next draw at 50 diamonds for up to 120.
void ShowTree(Driver&) {
    const int now = UtilTime::GetServerTime();
    // Both start times lie a minute back, so the activity is already running at now. It ends after
    // seven days and hides after eight, in that order.
    DataCenter::Get()->m_dataCenterActivity->LoginInit("gallery-tree",
                                                       {{.actiId = 6,
                                                         .actiType = int(ECustomActivity::TYPE_MONEY_TREE),
                                                         .showTime = now - 60,
                                                         .startTime = now - 60,
                                                         .endTime = now + 7 * UtilTime::DAY_SECOND,
                                                         .hideTime = now + 8 * UtilTime::DAY_SECOND}},
                                                       {}, {});
    LogicMgr::Get()->m_MoneyTreeLogic->m_DataMoneyTree =
        MakeShared<DataMoneyTree>(DataMoneyTree{.cost = 50, .max = 120, .vipMax = 30});
    UI::Get()->GetWindow<UIChristmasTreeWindow>()->Show();
}

// The cost must change after ShowTree, which replaces the whole data object and would put 50 back
// over the -1. The window is already showing by then, hence the explicit refresh.
void ShowOver(Driver& driver) {
    ShowTree(driver);
    LogicMgr::Get()->m_MoneyTreeLogic->m_DataMoneyTree->cost = -1;
    UI::Get()->GetWindow<UIChristmasTreeWindow>()->OnRefresh();
}

void ShowResult(Driver& driver) {
    ShowTree(driver);
    const auto result = UI::Get()->GetWindow<UIChristmasTreeCongratulationsWindow>();
    // Show takes no amounts, so both go into the window's fields beforehand.
    result->addDiamond = 96;
    result->addVipDiamond = 16;
    result->Show();
}

const bool s_registeredMoneyTree = GalleryEntry::Register({
    {"UIChristmasTreeWindow", ShowTree, 2},
    {"UIChristmasTreeWindow-over", ShowOver, 2},
    {"UIChristmasTreeNomalRewardWindow",
     [](Driver& driver) {
         ShowTree(driver);
         UI::Get()->GetWindow<UIChristmasTreeNomalRewardWindow>()->ShowWindow(80, 16);
     },
     1.5f},
    {"UIChristmasTreeVipRewardWindow",
     [](Driver& driver) {
         ShowTree(driver);
         UI::Get()->GetWindow<UIChristmasTreeVipRewardWindow>()->ShowWindow(80, 16);
     },
     1.5f},
    {"UIChristmasTreeCongratulationsWindow", ShowResult, 4},
    {"UIChristmasTreeHelpWindow",
     [](Driver& driver) {
         ShowTree(driver);
         UI::Get()->GetWindow<UIChristmasTreeHelpWindow>()->Show();
     },
     1.5f},
});

} // namespace
} // namespace Zandrel::Drive
