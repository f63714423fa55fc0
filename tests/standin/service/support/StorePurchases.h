#pragma once

#include "standin/service/support/StoreTest.h"

namespace Zandrel::Service {

/// The store's receipts beside the events whose packs it sells.
class StorePurchases : public StoreTest {
protected:
    /// An event of that type, begun an hour ago and over in ten minutes, its showing too, beside a collect-puzzle
    /// event of the same times.
    void RunsTenMinutesMore(int actiId, int type, std::string_view param, std::string_view extendParam = "") {
        const int now = m_service->GetWorld().clock.Seconds();
        Control(
            Format("set activities.customActivities=[{{'actiId':{},'actiType':{},'showTime':{},'startTime':{},"
                   "'endTime':{},'hideTime':{},'param':'{}','extendParam':'{}'}},{{'actiId':140,'actiType':14,"
                   "'showTime':{},'startTime':{},'endTime':{},'hideTime':{}}}]",
                   actiId, type, now - 3600, now - 3600, now + 600, now + 600, param, extendParam, now - 3600,
                   now - 3600, now + 600, now + 600));
    }
};

} // namespace Zandrel::Service
