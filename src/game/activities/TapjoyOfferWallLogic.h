#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

class LocalSwitch;

/// The offer wall's entry, for players whose country and layer have an offer-wall rule. Its dot shows until the first
/// tap here or the first jump to the wall.
class TapjoyOfferWallLogic : public SystemActivityLogic {
public:
    void Init(const Shared<ConfigActivity>& activity, bool dayFirstLogin) override;
    bool HaveRedPoint() override;
    bool IsShow() override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;

    /// The dot, per user; made by `Init`.
    Shared<LocalSwitch> m_TapjoyPoint;
};

} // namespace Zandrel
