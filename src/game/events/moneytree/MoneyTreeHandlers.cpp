// The money tree's replies: its state (207), a draw (197) and the collection of a draw's award (198).

#include "game/events/moneytree/MoneyTreeLogic.h"
#include "game/events/moneytree/UIChristmasTreeWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/records/events/LuckRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/EventData.h"
#include "game/ui/UI.h"
#include "game/ui/waiting/UIWaitforLoadingWindow.h"

namespace Zandrel {
namespace {

void HandleActivityMoneyTreeInit(const ActivityMoneyTreeInitRes& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    const auto logic = LogicMgr::Get()->m_MoneyTreeLogic;
    logic->m_DataMoneyTree = MakeShared<DataMoneyTree>(
        DataMoneyTree{.cost = res.costDiamond, .max = res.maxDiamond, .vipMax = res.maxVipDiamond});
    UI::Get()->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UIChristmasTreeWindow>();
}
REPLY_HANDLER(ACTIVITY_MONEY_TREE_INIT, HandleActivityMoneyTreeInit)

void HandleActivityMoneyTreePrizes(const ActivityMoneyTreePrizesRes& res, const ActivityMoneyTreePrizesReq& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    UserData().AddDiamond(-req.price, true, false);
    // The draw stays to be collected until its award is, even if its pop-up is closed or the game is.
    if (const auto tree = LogicMgr::Get()->m_MoneyTreeLogic->m_DataMoneyTree) {
        tree->get = res.getDiamond;
        tree->vip = res.vipGetDiamond;
    }
    if (const auto window = UI::Get()->FindWindow<UIChristmasTreeWindow>())
        window->prizes(res.getDiamond, res.vipGetDiamond);
}
REPLY_HANDLER(ACTIVITY_MONEY_TREE_PRIZES, HandleActivityMoneyTreePrizes)

void HandleActivityMoneyTreeGetAward(const ActivityMoneyTreeGetAwardRes& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    const auto logic = LogicMgr::Get()->m_MoneyTreeLogic;
    if (!logic->m_DataMoneyTree) logic->m_DataMoneyTree = MakeShared<DataMoneyTree>();
    DataMoneyTree& tree = *logic->m_DataMoneyTree;
    tree.cost = res.costDiamond;
    tree.max = res.maxDiamond;
    tree.vipMax = res.vipMax;
    tree.get = tree.vip = 0;
    if (const auto window = UI::Get()->FindVisibleWindow<UIChristmasTreeWindow>())
        return window->GetReward(res.addDiamond, res.addVipDiamond, res._pt);
    // The tree has gone meanwhile: the award, paid already, still reaches the balance.
    logic->Credit(res.addDiamond, res._pt, std::nullopt);
}
REPLY_HANDLER(ACTIVITY_MONEY_TREE_GET_AWARD, HandleActivityMoneyTreeGetAward)

} // namespace
} // namespace Zandrel
