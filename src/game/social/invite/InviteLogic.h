#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Inviting friends: the player's own code, the friends invited and what they earn. A new guest who could still
/// enter a friend's code is first told to sign in with an account.
class InviteLogic : public SystemActivityLogic {
public:
    bool HaveRedPoint() override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
};

} // namespace Zandrel
