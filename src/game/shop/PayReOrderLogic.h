#pragma once

#include "game/kernel/Prelude.h"
#include "game/shop/bridge/GoogleBillingTemplate.h"

namespace Zandrel {

/// Completes the store's purchases that were paid for but never granted: at the lobby's start each goes to the
/// service again, one after the other, through the purchase flow.
class PayReOrderLogic : public Object {
public:
    /// `done` runs once when all are through, or at once for a tester who switched this off.
    void StartReOrder(Action<> done);
    /// The next purchase, or the end. The flow calls it whenever a purchase ends during a re-submission.
    void CheckReOrder();
    void SubmitReOrder();

    List<GoogleBillingTemplate> reOrderList;
    Action<> allFinishedCallback;
    bool isReOrdering = false;
    bool closeAutoReOrder = false;
};

} // namespace Zandrel
