/*
 * Shows the accumulated online time window and its rules from one seeded player. ShowSteps writes
 * the user's fields, lets the logic initialise and parse a progress record, and then opens the
 * window; the rules entry runs all of that first.
 */
#include "game/events/onlinetime/TimeManager.h"
#include "game/events/onlinetime/UIAccumOnlineTimeLogic.h"
#include "game/events/onlinetime/UIAccumOnlineTimeWindow.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

/// A player two hours into a three-day run: step 1 claimed, 2 and 3 waiting, the rest running.
void ShowSteps(Driver&) {
    auto& user = UserData();
    user.m_iRegDate = UtilTime::GetServerTime() - 2 * 3600;
    // Counted in hours: 72 / 24 gives the three days.
    user.accumulateTimeConf = 72;
    user.enableAccumOnlineTime = 1;
    const auto logic = LogicMgr::Get()->m_AccumOnlineTimeLogic;
    logic->Init();
    // An accTime of 3725 seconds is 1 hour, 2 minutes and 5 seconds.
    logic->ParseOnlineTimeStr(R"({"accTime":3725,"reward":"1"})");
    // Skipped when no time manager exists.
    if (TimeManager::Get()) TimeManager::Get()->ResetOnLineTime();
    UI::Get()->GetWindow<UIAccumOnlineTimeWindow>()->ShowWindow();
}

const bool s_registeredOnlineTime = GalleryEntry::Register({
    {"UIAccumOnlineTimeWindow", ShowSteps, 1.5f},
    {"UIAccumOnlineTimeRuleWindow",
     [](Driver& driver) {
         ShowSteps(driver);
         UI::Get()->GetWindow<UIAccumOnlineTimeRuleWindow>()->ShowWindow();
     },
     1.5f},
});

} // namespace
} // namespace Zandrel::Drive
