#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

struct ConfigInfull;

/// The entry of one top-up product with its own pictures. The centre never lists it; the jump router opens its window.
class InfullPackageLogic : public SystemActivityLogic {
public:
    bool IsShow() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;

    Shared<ConfigInfull> m_infullConfig;
};

} // namespace Zandrel
