#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// The activity centre's seven-day sign-in, for accounts registered up to version 309: one day a UTC day, until every
/// day of the table is claimed.
class SignInLogic : public SystemActivityLogic {
public:
    /// Of the accounts that take part.
    static constexpr int LastVersion = 309;

    bool HaveRedPoint() override;
    bool IsShow() override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
};

} // namespace Zandrel
