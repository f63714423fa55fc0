#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

struct DataMoneyTree;

/// The money tree (custom activity 6): a draw costs diamonds and gives back an amount that the service draws, more
/// for a VIP. A draw stays claimable until its award is collected, also across a restart: the state, from the
/// player's `extendInfo` or the init reply, keeps it in `get` and `vip`.
class MoneyTreeLogic : public CustomActivityLogic {
public:
    bool HaveRedPoint() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    void Init(const Shared<DataCustomActivity>& activity, const Shared<DataUserCustomActivity>& userCustomActivity,
              const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin) override;

    /// A draw is offered and affordable while the activity runs.
    bool RefreshShowRedpoint();
    /// Opens the tree, first asking for its state when there is none; false while the activity is not shown.
    bool OpenWindow();
    /// The collected award reaches the balance, with the flight from `from` when a window is there to show it.
    void Credit(int addDiamond, int propTime, std::optional<Vec3> from);

    /// Missing until the user data or the init reply brings one.
    Shared<DataMoneyTree> m_DataMoneyTree;
};

} // namespace Zandrel
