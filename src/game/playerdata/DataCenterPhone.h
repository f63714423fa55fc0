#pragma once

#include "game/kernel/Prelude.h"
#include "game/net/records/account/DataPhone.h"

namespace Zandrel {

/// What the host has said about the device.
class DataCenterPhone {
public:
    /// The device information as it came, and read into a record.
    std::string m_sPhoneInfoJsonStr;
    DataPhone m_phoneInfoData;
    /// What the system allows.
    bool m_bSystemNotifySwitch = false;
    bool m_bSystemTrackingSwitch = false;
    /// The host's own number for the notification permission.
    int mNotificationStatus = 2;
};

} // namespace Zandrel
