#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

class LocalSwitch;

/// The VIP offer's entry in the activity centre, for a player who may buy VIP and is not one. Its red dot stays off
/// once the player has opened the VIP page.
class BuyVipLogic : public SystemActivityLogic {
public:
    static constexpr std::string_view VipPointKey = "activityVipPointV5";

    bool HaveRedPoint() override;
    bool IsShow() override;
    /// Opens the VIP page.
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
    /// The red dot, per player; made on first use, once the player is known.
    const Shared<LocalSwitch>& VipPoint();

private:
    Shared<LocalSwitch> m_vipPoint;
};

} // namespace Zandrel
