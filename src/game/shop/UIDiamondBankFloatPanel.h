#pragma once

#include "game/activities/floats/UIFloatPanel.h"

namespace Zandrel {

/// The diamond bank over the reading screen, shown while its book red point is on: it glows while the bank is full,
/// and a tap opens the bank.
class UIDiamondBankFloatPanel : public UIFloatPanel {
public:
    /// The glow runs exactly while the bank is full.
    void RefreshShow();
    void OnClickItem() override;

    Ref<Node> anim;
    FIELDS(UIDiamondBankFloatPanel, anim)

protected:
    void OnActivated() override;
};

} // namespace Zandrel
