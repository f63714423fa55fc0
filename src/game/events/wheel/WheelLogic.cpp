/*
 * Ties the wheel to the activity list: Init reads when the free spin was last taken, the item's
 * hooks set its look, and a click opens the window. `lastFreeTime` is the shared state; the window
 * and the reply handler move it on after a free spin.
 */
#include "game/events/wheel/WheelLogic.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/events/wheel/UIActivityWheelWindow.h"
#include "game/events/wheel/WheelFace.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/playerdata/EventData.h"
#include "game/ui/UI.h"

namespace Zandrel {

void WheelLogic::Init(const Shared<DataCustomActivity>& row, const Shared<DataUserCustomActivity>& userCustomActivity,
                      const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin) {
    CustomActivityLogic::Init(row, userCustomActivity, activeConfig, dayFirstLogin);
    // Without stored state `lastFreeTime` keeps its value, at first 0, which makes the free spin
    // due. State that does not parse ends the same way, with a warning.
    if (!userCustomActivity || userCustomActivity->extendInfo.empty()) return;
    try {
        lastFreeTime = Json::Read<DataWheel>(userCustomActivity->extendInfo).freeTime;
    } catch (const JsonError& error) {
        Log::Warning(Format("The lucky wheel's state does not read: {}", error.what()));
    }
}

bool WheelLogic::IsFreeSpinDue() const {
    return WheelFace::IsFreeSpinDue(lastFreeTime, UtilTime::GetServerTime());
}

bool WheelLogic::HaveRedPoint() {
    return IsFreeSpinDue();
}

// The base runs first, so the settings made here have the last word.
void WheelLogic::InitShow(const Ref<UIActivityItem>& item) {
    CustomActivityLogic::InitShow(item);
    item->imgLimit->SetActive(false);
    item->imgTime->SetActive(true);
    item->txtTime->GetNode()->SetActive(true);
}

void WheelLogic::UpdateShow(const Ref<UIActivityItem>& item) {
    CustomActivityLogic::UpdateShow(item);
    const int now = UtilTime::GetServerTime();
    // Both ends belong to the activity: running from 100 to 200, it is unshaded at 200 and shaded
    // at 201.
    item->imgShade->SetActive(!activity || now < activity->startTime || now > activity->endTime);
}

// The result is ignored: a click outside the activity's run simply opens nothing.
void WheelLogic::OnClickItem(const Ref<UIActivityItem>&) {
    ShowWindow();
}

bool WheelLogic::ShowWindow() {
    if (!IsValid()) return false;
    UI::Get()->GetWindow<UIActivityWheelWindow>()->Show();
    return true;
}

} // namespace Zandrel
