/*
 * Reminds the player, at most once per interval, to allow notifications, and then lets the caller
 * go on. The notification step runs first and takes the tracking step as its callback, so the
 * second step starts only when the first is done, which may be after a window has closed. The
 * caller's callback is passed along the chain and runs at its end.
 */
#include "game/platform/DevicePermissionsLogic.h"

#include "game/kernel/util/UtilTime.h"
#include "game/platform/NotificationManager.h"
#include "game/platform/notify/UIDevicePermissionsAccessWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterPhone.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/ui/UI.h"

namespace Zandrel {

void DevicePermissionsLogic::CheckPermissionsWindow(Action<> callback) {
    CheckNotificationWindow({this, [this, callback] { CheckTrackingWindow(callback); }});
}

void DevicePermissionsLogic::CheckNotificationWindow(Action<> callback) {
    if (DataCenter::Get()->m_dataCenterPhone->m_bSystemNotifySwitch) {
        NotificationManager::Instance().UpdateWhenReturnGame(false);
        return callback();
    }
    const int last = ISavedPrefs::GetInt(UIDevicePermissionsAccessWindow::NotificationTimeKey, 0, false);
    // With no stored time, `last` is 0 and the difference is the whole server time, so a player
    // who was never asked is asked now. The subtraction is done in 64 bits so that it cannot
    // overflow an int.
    if (int64_t(UtilTime::GetServerTime()) - last > SecondsBetweenReminders && UI::Get())
        return UI::Get()->GetWindow<UIDevicePermissionsAccessWindow>()->ShowWindow(EPermissionsType::Notifications,
                                                                                   callback);
    callback();
}

void DevicePermissionsLogic::CheckTrackingWindow(Action<> callback) {
    ISavedPrefs::GetInt(UIDevicePermissionsAccessWindow::TrackingTimeKey, 0, false);
    callback();
}

} // namespace Zandrel
