#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Entering a friend's invite code: offered to a guest in the first week who has entered none. Its dot shows until
/// the player first opens the code window, for good.
class InviteCodeLogic : public SystemActivityLogic {
public:
    static constexpr auto RedPointKey = "InviteCodeRedPoint";
    static constexpr int NewPlayerLoginDays = 6;

    /// A guest in the first week who has not entered a code.
    static bool IsNewGuest();

    bool HaveRedPoint() override;
    bool IsShow() override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
};

} // namespace Zandrel
