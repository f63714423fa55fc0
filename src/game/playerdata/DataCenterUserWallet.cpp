// The balances of `DataCenterUser`, and the recovery of tickets.

#include "game/activities/TaskLogic.h"
#include "game/config/WorldParam.h"
#include "game/config/shop/ConfigVirtualCoin.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/RedDotLogic.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/ui/UtilUI.h"
#include "game/wardrobe/WardrobeMgr.h"

namespace Zandrel {
namespace {

/// The R coins from which their shop has something to offer.
constexpr int RMoneyRedDot = 64;
// The lower mark for a VIP: 40 coins are enough for the red dot here, but not for other players.
constexpr int VipRMoneyRedDot = 32;

// The sum is taken in 64 bits and then floored: 30 with a change of -50 gives 0.
int Balance(int old, int change) {
    return Numbers::Narrow(std::max<int64_t>(0, int64_t{old} + change));
}

void RefreshBalances(bool refresh) {
    if (refresh) UtilUI::Get()->RefreshUI();
}

void ReportSpending(ETaskKey key, int change) {
    // Gains are not reported. The sign is turned in 64 bits because the lowest int has no positive
    // counterpart.
    if (change < 0) LogicMgr::Get()->m_TaskLogic->UpdateBookTask(key, Numbers::Narrow(-int64_t{change}));
}

} // namespace

int DataCenterUser::GetDiamond() const {
    return m_iDiamond;
}

void DataCenterUser::SetDiamond(int diamondNum, bool refresh) {
    m_iDiamond = diamondNum;
    RefreshBalances(refresh);
}

void DataCenterUser::AddDiamond(int addNum, bool refresh, bool consume) {
    SetDiamond(Balance(m_iDiamond, addNum), refresh);
    if (consume) ReportSpending(ETaskKey::UseDiamondsKey, addNum);
}

int DataCenterUser::GetTicket() const {
    return m_iTicket;
}

void DataCenterUser::SetTicket(int ticketNum, bool refresh) {
    m_iTicket = ticketNum;
    RefreshBalances(refresh);
}

void DataCenterUser::AddTicket(int addNum, bool refresh) {
    if (addNum < 0) {
        const int cap = GetMaxRecoverTicket();
        // Only the spending that crosses the cap starts the clock, so this is judged on the
        // balance before the change. With a cap of 2, going from 2 to 1 starts it, 1 to 0 leaves
        // the recovery under way alone, and 5 to 3 needs none.
        if (m_iTicket >= cap && int64_t{m_iTicket} + addNum < cap) m_iLastFreeTicketTime = UtilTime::GetServerTime();
    }
    SetTicket(Balance(m_iTicket, addNum), refresh);
    ReportSpending(ETaskKey::UseTicketsKey, addNum);
}

int DataCenterUser::GetRMoney() const {
    return m_iRMoney;
}

void DataCenterUser::SetRMoney(int rmoneyNum, bool refresh) {
    m_iRMoney = rmoneyNum;
    RefreshBalances(refresh);
    // While the saved mark is set, a call only stores and redraws the balance, so the red dot is
    // not raised again with each gain.
    if (ISavedPrefs::GetInt(ISavedPrefs::RedPointTopRMoney, 0, true) != 0) return;
    if (m_iRMoney < (IsVip() ? VipRMoneyRedDot : RMoneyRedDot)) return;
    ISavedPrefs::SetInt(ISavedPrefs::RedPointTopRMoney, 1, true);
    LogicMgr::Get()->m_RedDotLogic->RefreshLobbyWindowRedDot();
}

void DataCenterUser::AddRMoney(int addNum, bool refresh) {
    SetRMoney(Balance(m_iRMoney, addNum), refresh);
    ReportSpending(ETaskKey::UseRMoneyKey, addNum);
}

void DataCenterUser::AddProp(const List<int>& prop, int propTime) {
    if (prop.Count() < 2) return;
    const int id = prop[0];
    const int count = prop[1];
    // Only the three currencies change a balance here; whatever the id, `prop` still goes on whole
    // to the steps below, with its hours if it has them.
    if (Config::Get()->virtual_coin->GetPropById(id)) {
        if (id == EPropId::Diamond) AddDiamond(count);
        if (id == EPropId::Ticket) AddTicket(count);
        if (id == EPropId::RMoney) AddRMoney(count);
    }
    // Each of these passes over what is not its own.
    PropData().AddProp(prop, propTime);
    PropData().AddHeadFrame(prop);
    WardrobeMgr::Get()->AddItem(id, count, true);
}

void DataCenterUser::AddProp(const List<List<int>>& propList, int propTime) {
    for (const List<int>& prop : propList) AddProp(prop, propTime);
}

int DataCenterUser::GetMaxRecoverTicket() {
    return Numbers::Narrow(int64_t{WorldParam("max_recover_ticket", 2)} + (IsVip() ? 1 : 0));
}

int DataCenterUser::GetRecoverTimeUtil() {
    const int64_t hours = WorldParam("recover_time_util", 2);
    // The halving is done in whole hours and drops the fraction: 5 hours become 2 for a VIP.
    return Numbers::Narrow((IsVip() ? hours / 2 : hours) * UtilTime::HOUR_SECOND);
}

int DataCenterUser::GetLeftRecoverTickets() {
    return Numbers::Narrow(int64_t{GetMaxRecoverTicket()} - m_iTicket);
}

int DataCenterUser::GetRecoverTicketRemainTime() {
    return Numbers::Narrow(int64_t{GetRecoverTimeUtil()} + m_iLastFreeTicketTime - UtilTime::GetServerTime());
}

// With 2 tickets missing, 7200 seconds for each and a clock started 1800 seconds ago, this gives
// 14400 - 1800 = 12600. At or above the cap it gives 0, whereas `GetRecoverTicketRemainTime` does
// not look at the cap.
int DataCenterUser::GetAllRecoverTicketRemainTime() {
    const int64_t left = GetLeftRecoverTickets();
    if (left < 1) return 0;
    return Numbers::Narrow(left * GetRecoverTimeUtil() + m_iLastFreeTicketTime - UtilTime::GetServerTime());
}

} // namespace Zandrel
