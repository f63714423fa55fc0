#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The entrance to the ad-free offer at the foot of the reading screen. The floats above keep clear of it while it
/// shows.
// TODO(ads): idle: the entrance never shows yet.
class UIAdFreePanel : public Component {
public:
    /// Shows or hides the entrance for the offer now running.
    void Init();
    /// Counts the offer down; called every frame of the float window.
    void UpdateAdFreeEntrance();
    void PanelOnDisable();
    bool IsShown() const;
};

} // namespace Zandrel
