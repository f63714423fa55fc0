#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
}

namespace Zandrel {

/// Puts the diamond of the hidden-option explanation where its text leaves a gap of ten spaces for it.
class UIPanelHideOption : public Component {
protected:
    void OnStarted() override;

private:
    Routine PlaceDiamond();

    Ref<Label> txtTips;
    Ref<Node> imgDiamond;
    FIELDS(UIPanelHideOption, txtTips, imgDiamond)
};

} // namespace Zandrel
