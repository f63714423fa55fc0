#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The one purchase flow.
// TODO(shop): idle; no purchase starts.
class PayManager {
public:
    /// Ends the purchase in progress; with an empty content, without a dialog.
    static void OnPayFailed(const std::string& title, const std::string& content);

    static inline bool s_bPaying = false;
};

} // namespace Zandrel
