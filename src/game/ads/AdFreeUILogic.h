#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Shows the offer of ad-free reading that the data logic chose: a pop-up, or the entrance on the reading screen.
class AdFreeUILogic : public Object {
public:
    /// After an ad.
    void CheckAdFreePrivilegeShow();
    /// A pop-up closed: when it was the day's last, the entrance appears. Tells whether it did.
    bool CheckFloatingByCloseAdFreeAfter();
    /// The entrance's tap.
    void ShowAdFreeWindow();
};

} // namespace Zandrel
