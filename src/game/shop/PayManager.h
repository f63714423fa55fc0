#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The one purchase flow.
// TODO(shop): idle; no purchase starts.
class PayManager {
public:
    /// Asks the store whether a VIP subscription that has run out was renewed.
    static void TryContinueSubscription(bool isLogin);
    /// Ends the purchase in progress; with an empty content, without a dialog.
    static void OnPayFailed(const std::string& title, const std::string& content);

    static inline bool s_bPaying = false;
};

} // namespace Zandrel
