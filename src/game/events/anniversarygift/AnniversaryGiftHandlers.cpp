// The anniversary gift's reply (280): the offer, or its drawn extra.

#include "game/events/anniversarygift/AnniversaryGiftLogic.h"
#include "game/events/anniversarygift/UIActivityAnniversaryGiftWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/net/records/events/EventRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/ui/UI.h"
#include "game/ui/waiting/UIWaitforLoadingWindow.h"

namespace Zandrel {
namespace {

constexpr auto SeenKey = "AnniversaryGift";
enum EAction { Fetch = 1, Draw = 2 };

// A failed reply, or one that comes when the gift is not valid, changes nothing. The logic gets
// the new record first, so that the entry, a later Open and the window all work from the same
// shared object.
void HandleAnniversaryGiftRandomRes(const AnniversaryGiftRandomResDef& res, const AnniversaryGiftRandomReqDef& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    AnniversaryGiftLogic& logic = *LogicMgr::Get()->m_AnniversaryGiftLogic;
    const auto activity = logic.GetValid();
    if (!activity) return;
    logic.m_DataAnniversaryGiftRandom = MakeShared<DataAnniversaryGiftRandom>(DataAnniversaryGiftRandom{
        .payId = res.payId, .extraDiamond = res.extraDiamond, .baseDiamond = res.baseDiamond});
    // The mark is written once a run. With a stored 0, a start of 1000 and a server time of 1500
    // it becomes 1500, and later replies of that run find 1500 < 1000 false and leave it.
    if (ISavedPrefs::GetInt(SeenKey, 0, true) < activity->startTime)
        ISavedPrefs::SetInt(SeenKey, UtilTime::GetServerTime(), true);
    const auto open = UI::Get()->FindVisibleWindow<UIActivityAnniversaryGiftWindow>();
    const auto window =
        open ? open
             : UI::Get()->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UIActivityAnniversaryGiftWindow>(
                   {LogicMgr::Get(), [action = req.action] {
                        // Opened by the reply, the window keeps the source it had: only an open one is told Banner.
                        const auto gift = UI::Get()->FindWindow<UIActivityAnniversaryGiftWindow>();
                        // The callback looks the window up afresh instead of holding it, and does
                        // nothing when it is gone.
                        if (!gift) return;
                        gift->Show();
                        if (action == Draw) gift->StartTween();
                    }});
    // Both calls below read m_Data, so the new record has to be in place before them.
    window->m_Data = logic.m_DataAnniversaryGiftRandom;
    window->m_iEndTime = activity->endTime;
    if (!open) return;
    // A fetch redraws the open window as a whole, while a draw only rolls its counter to the
    // extra.
    if (req.action == Fetch) window->ShowWindow(EGiftSourceType::Banner);
    if (req.action == Draw) window->StartTween();
}
REPLY_HANDLER(ANNIVERSARY_GIFT_RANDOM, HandleAnniversaryGiftRandomRes)

} // namespace
} // namespace Zandrel
