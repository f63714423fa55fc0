#pragma once

#include "game/activities/floats/UIFloatPanel.h"

namespace Zandrel {

/// The ad shop's gift, while it has one for a reader.
class UIReadAdShopFloatPanel : public UIFloatPanel {
public:
    void OnClickItem() override;
};

/// Today's sign-in reward, waiting to be claimed.
class UIReadSignInFloatPanel : public UIFloatPanel {
public:
    void OnClickItem() override;
};

} // namespace Zandrel
