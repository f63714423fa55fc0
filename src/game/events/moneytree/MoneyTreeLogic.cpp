/*
 * Runs the money tree's entry in the activity list, its red point and its opening, and pays out
 * collected awards. The state comes from the player's `extendInfo` in Init or, failing that, from
 * the reply to the request that OpenWindow sends, which then opens the window itself. Two saved
 * server times, compared with the activity's start, tell whether the player has already clicked or
 * opened the tree in this run.
 */
#include "game/events/moneytree/MoneyTreeLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/config/Texts.h"
#include "game/events/moneytree/UIChristmasTreeWindow.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/EventData.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/props/EPropId.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {
namespace {

constexpr auto StartTimeKey = "MoneyTreeStartTime";
constexpr auto FirstDateKey = "FirstMoneyTreeDate";
// A `cost` of this value means that no draw is offered, so it must not be compared with the
// balance.
constexpr int NoDraw = -1;
constexpr int RemainDayLimit = 1;

} // namespace

// Empty or unreadable `extendInfo` leaves `m_DataMoneyTree` as it was: Json::Read throws before
// the assignment takes place.
void MoneyTreeLogic::Init(const Shared<DataCustomActivity>& row,
                          const Shared<DataUserCustomActivity>& userCustomActivity,
                          const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin) {
    CustomActivityLogic::Init(row, userCustomActivity, activeConfig, dayFirstLogin);
    if (!userCustomActivity || userCustomActivity->extendInfo.empty()) return;
    try {
        m_DataMoneyTree = MakeShared<DataMoneyTree>(Json::Read<DataMoneyTree>(userCustomActivity->extendInfo));
    } catch (const JsonError& error) {
        Log::Warning(Format("The money tree's state does not read: {}", error.what()));
    }
}

bool MoneyTreeLogic::RefreshShowRedpoint() {
    return IsValid() && m_DataMoneyTree && m_DataMoneyTree->cost != NoDraw &&
           UserData().GetDiamond() >= m_DataMoneyTree->cost;
}

// The second condition marks a run not yet clicked. With a start at 1000, a last click at 900, or
// the default 0, shows the point; a click at 1100 ends it.
bool MoneyTreeLogic::HaveRedPoint() {
    return RefreshShowRedpoint() || (activity && ISavedPrefs::GetInt(StartTimeKey, 0, true) < activity->startTime);
}

void MoneyTreeLogic::InitShow(const Ref<UIActivityItem>& item) {
    CustomActivityLogic::InitShow(item);
    item->imgTime->SetActive(true);
    item->txtTime->GetNode()->SetActive(true);
    item->imgLimit->SetActive(true);
}

void MoneyTreeLogic::UpdateShow(const Ref<UIActivityItem>& item) {
    CustomActivityLogic::UpdateShow(item);
    if (!activity) return;
    const int now = UtilTime::GetServerTime();
    if (activity->startTime <= now && now <= activity->endTime) {
        item->txtTime->SetText(
            UtilString::GetRemainTimeStr(activity->endTime, RemainDayLimit, EMulTextType::FirstUpper));
    } else if (activity->showTime <= now && now <= activity->hideTime) {
        item->txtTime->SetText(Text("^text_rebate_end"));
        item->imgShade->SetActive(false);
    }
}

void MoneyTreeLogic::OnClickItem(const Ref<UIActivityItem>&) {
    if (!GetShow()) return;
    ISavedPrefs::SetInt(StartTimeKey, UtilTime::GetServerTime(), true);
    OpenWindow();
}

// The first opening of a run is dated once: a saved time at or after the start is kept, so later
// openings don't move it.
bool MoneyTreeLogic::OpenWindow() {
    if (!GetShow()) return false;
    if (m_DataMoneyTree)
        UI::Get()->GetWindow<UIChristmasTreeWindow>()->Show();
    else
        HttpMsgReq::SendActivityMoneyTreeInit();
    if (ISavedPrefs::GetInt(FirstDateKey, 0, true) < activity->startTime)
        ISavedPrefs::SetInt(FirstDateKey, UtilTime::GetServerTime(), true);
    return true;
}

// The two routes exclude each other: once the flight is started, AddDiamond is not called here, or
// the award would be given twice.
void MoneyTreeLogic::Credit(int addDiamond, int propTime, std::optional<Vec3> from) {
    if (addDiamond <= 0) return;
    if (from && UI::Get())
        return UtilUI::Get()->RewardFlyAnimation(*from, List<List<int>>{{EPropId::Diamond, addDiamond}}, propTime);
    UserData().AddDiamond(addDiamond, true, false);
}

} // namespace Zandrel
