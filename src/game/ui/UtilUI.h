#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

/// Services that all windows share.
// TODO(ui): idle.
class UtilUI : public SingletonObject<UtilUI> {
public:
    /// Redraws the balances in the open windows.
    void RefreshUI();
};

} // namespace Zandrel
