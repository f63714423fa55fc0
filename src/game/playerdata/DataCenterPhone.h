#pragma once

#include "game/kernel/Prelude.h"
#include "game/net/records/account/DataPhone.h"

namespace Zandrel {

/// What the host has said about the device.
// TODO(playerdata): nothing fills it yet.
class DataCenterPhone {
public:
    DataPhone m_phoneInfoData;
};

} // namespace Zandrel
