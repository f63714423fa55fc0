#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

class DataAnniversarySignIn;

/// The anniversary check-in calendar, an activity that the service configures: one check-in a UTC day, and rewards at
/// numbers of check-in days.
class AnniversarySignInLogic : public CustomActivityLogic {
public:
    bool HaveRedPoint() override;
    void InitShow(const Ref<UIActivityItem>& activityItem) override;
    void OnClickItem(const Ref<UIActivityItem>& activityItem) override;
    void UpdateShow(const Ref<UIActivityItem>& activityItem) override;
    void Init(const Shared<DataCustomActivity>& activity, const Shared<DataUserCustomActivity>& userCustomActivity,
              const Shared<DataCustomExtendConfig>& activeConfig, bool dayFirstLogin) override;

    Shared<DataAnniversarySignIn> m_dataAniversarySignin;

private:
    /// The entry's time left while the calendar runs; after its end, while still shown, "ended" over a shade.
    void HandleAnniversarySigninShow(const Ref<UIActivityItem>& activityItem);
};

} // namespace Zandrel
