#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

class ConfigRow;

/// Services that all windows share.
// TODO(ui): idle.
class UtilUI : public SingletonObject<UtilUI> {
public:
    /// Redraws the balances in the open windows.
    void RefreshUI();
    /// Makes the visible counter of a currency count up, then redraws the balances if told to.
    void ShowNumJump(int propId, int addCount, int startNum, bool needRefresh);
    /// The row that describes a prop id, from the first table that has one.
    static Shared<ConfigRow> GetPropConfig(int propId);
};

} // namespace Zandrel
