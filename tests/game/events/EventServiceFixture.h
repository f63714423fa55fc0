#pragma once

#include "game/kernel/util/UtilTime.h"
#include "game/support/ServiceTest.h"

namespace Zandrel {

/// A player signed in to the service at 10:00 UTC on a June day, with a custom activity of one type running from the
/// day before for `days` days and shown a day longer.
class EventServiceFixture : public ServiceTest {
protected:
    static constexpr int Day = UtilTime::DAY_SECOND;
    static constexpr int JuneFirst = 1'811'808'000;

    void SignIn(std::string_view guest);
    /// The activity, as `set activities.customActivities=[...]` writes it; `param` may be empty.
    void Run(int actiId, int type, int days, std::string_view param = "");
    /// Expects a sent message as `expect sent` does, then forgets the log and the errors so far.
    void Sent(const std::string& expectation);
};

} // namespace Zandrel
