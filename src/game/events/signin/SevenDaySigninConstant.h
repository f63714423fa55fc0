#pragma once

namespace Zandrel {

/// The task centre's sign-in calendars.
struct SevenDaySigninConstant {
    /// Seven days for a new account.
    static constexpr int NEW = 1;
    /// Seven days for a returning player.
    static constexpr int BACK = 2;
    /// The endless calendar, in weeks, with levels and make-ups.
    static constexpr int LOOP = 3;
};

} // namespace Zandrel
