// The replies of both wheels: the lucky wheel's spin (282), and the prize records that both wheels list (283).

#include "game/events/bookwheel/BookWheelLogic.h"
#include "game/events/bookwheel/UIBookWheelRecodeWindow.h"
#include "game/events/bookwheel/UIBookWheelWindow.h"
#include "game/events/wheel/UIActivityWheelRecodeWindow.h"
#include "game/events/wheel/UIActivityWheelWindow.h"
#include "game/events/wheel/WheelFace.h"
#include "game/events/wheel/WheelLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {
namespace {

// Must match the values that UIActivityWheelWindow sends, as the request's type is tested against
// them here.
enum ESpinType { RCoinSpin = 1, DiamondSpin = 2, FreeSpin = 3 };

/// One spin's award, `count` times over.
List<List<int>> Multiplied(const std::string& awardStr, int count) {
    List<List<int>> awards = UtilString::SplitStrToIntArr2(awardStr);
    // Multiplied in 64 bits and narrowed after, so the product itself cannot overflow: {2, 50}
    // three times over becomes {2, 150}. An entry without a count stays as it is.
    for (List<int>& entry : awards)
        if (entry.Count() >= 2) entry[1] = Numbers::Narrow(int64_t(entry[1]) * count);
    return awards;
}

// Charges at once, before the wheel turns, while the prize waits for the reward window. Any code
// but success changes nothing here.
void HandleWheelPrizesRes(const WheelPrizesResDef& res, const WheelPrizesReqDef& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    const List<List<int>> awards = Multiplied(res.awardStr, req.count);
    // The request carries the price of one spin, so a count of 3 at 20 takes 60.
    const int price = Numbers::Narrow(int64_t(req.count) * req.price);
    if (req.type == RCoinSpin) UserData().AddRMoney(-price);
    if (req.type != RCoinSpin && req.type != FreeSpin) UserData().AddDiamond(-price, true, true);
    if (const auto window = UI::Get()->FindWindow<UIActivityWheelWindow>())
        return window->prizesBack(res.num, awards, req.type == FreeSpin, res._pt);
    // The wheel has gone meanwhile: the prize, paid already, still shows and reaches the balances.
    if (req.type == FreeSpin) LogicMgr::Get()->m_WheelLogic->lastFreeTime = res._pt;
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(awards, res._pt);
}
REPLY_HANDLER(WHEEL_PRIZES, HandleWheelPrizesRes)

template <class Window>
void ShowRecords() {
    // An open record window just takes the new page; showing it again would start its list afresh.
    if (const auto records = UI::Get()->FindWindow<Window>(); UI::IsWindowVisible(records))
        records->OnRecordsCame();
    else
        UI::Get()->GetWindow<Window>()->Show();
}

void HandleWheelGetRecordRes(const WheelGetRecordResDef& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    // A reply without a list counts as an empty page and still reaches the record window.
    const List<UserWheelRecord> records = res.recordList.value_or(List<UserWheelRecord>());
    for (const UserWheelRecord& record : records) Log::Info(Format("awardTime: {0}", record.time));
    // Read once, so that every record is measured against the same moment.
    const int now = UtilTime::GetServerTime();
    // The reply does not say which wheel asked, so the visible wheel window decides whose list
    // grows. The two tests are independent: with neither window visible the records are dropped.
    if (UI::Get()->IsWindowVisible<UIActivityWheelWindow>()) {
        WheelFace::AddRecent(LogicMgr::Get()->m_WheelLogic->recordAllDatas, records, now);
        ShowRecords<UIActivityWheelRecodeWindow>();
    }
    if (UI::Get()->IsWindowVisible<UIBookWheelWindow>()) {
        WheelFace::AddRecent(LogicMgr::Get()->m_bookWheelLogic->recordAllDatas, records, now);
        ShowRecords<UIBookWheelRecodeWindow>();
    }
}
REPLY_HANDLER(WHEEL_GET_RECORD, HandleWheelGetRecordRes)

} // namespace
} // namespace Zandrel
