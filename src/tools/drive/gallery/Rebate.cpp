/*
 * Shows the rebate window and its confirm window on made-up data. ShowRebate starts an activity,
 * gives the logic a hand-built set of ladders with some progress, and then opens the window with
 * what GetValid returns. The logic has to hold the new state before that call. The confirm
 * window's entry runs ShowRebate first, so both pictures rest on the same data.
 */
#include "game/activities/DataCenterActivity.h"
#include "game/activities/ECustomActivity.h"
#include "game/events/rebate/ActivityCcLogic.h"
#include "game/events/rebate/UIActivityCcWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/ui/UI.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// Three currencies' ladders: 60 diamonds spent, the first tier claimed, a VIP extra on the second.
void ShowRebate(Driver&) {
    const int now = UtilTime::GetServerTime();
    // The activity opened a minute ago and ends in five days; the further day up to hideTime
    // leaves a stretch in which it is over but not yet hidden.
    DataCenter::Get()->m_dataCenterActivity->LoginInit("gallery-rebate",
                                                       {{.actiId = 90,
                                                         .actiType = int(ECustomActivity::CUMULATIVE_CONSUMPTION),
                                                         .showTime = now - 60,
                                                         .startTime = now - 60,
                                                         .endTime = now + 5 * UtilTime::DAY_SECOND,
                                                         .hideTime = now + 6 * UtilTime::DAY_SECOND}},
                                                       {}, {});
    const auto logic = LogicMgr::Get()->m_ActivityCcLogic;
    auto state = MakeShared<DataCc>();
    state->m_rewardList = {
        {.type = 1, .order = 1, .condition = 20, .rewardStr = "2,1"},
        {.type = 1, .order = 2, .condition = 50, .rewardStr = "3,30", .extraCondtion = 1, .extraRewardStr = "1,10"},
        {.type = 1, .order = 3, .condition = 200, .rewardStr = "1,20|102,1"},
        {.type = 2, .order = 1, .condition = 5, .rewardStr = "1,5"},
        {.type = 3, .order = 1, .condition = 100, .rewardStr = "2,2"},
    };
    // Type 1 stands at 60, past the conditions 20 and 50 but short of 200; type 2 stands at 2 of
    // 5, and type 3 gets no progress.
    state->AddProcess(1, 60);
    state->AddProcess(2, 2);
    state->AddBaseReward(1, 1);
    logic->m_dataCc = state;
    UI::Get()->GetWindow<UIActivityCcWindow>()->ShowWindow(logic->GetValid());
}

const bool s_registeredRebate = GalleryEntry::Register({
    {"UIActivityCcWindow", ShowRebate, 2},
    {"UIActivityCcConfirmWindow",
     [](Driver& driver) {
         ShowRebate(driver);
         UI::Get()->GetWindow<UIActivityCcConfirmWindow>()->ShowWindow(1, "1,10|102,1", {}, "rebate_time_img_reward", 1,
                                                                       EVipSourceType::Normal);
     },
     1.5f},
});

} // namespace
} // namespace Zandrel::Drive
