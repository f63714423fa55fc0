#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// One offer that floats over the reading screen. The float window shows at most one of them at a time, by
/// activating it; a tap on its button is the offer's own.
class UIFloatPanel : public Component {
public:
    void ShowPanel();
    void HidePanel();
    bool IsShown() const;
    virtual void OnClickItem() {}

protected:
    void OnCreated() override;
};

} // namespace Zandrel
