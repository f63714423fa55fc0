#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// A section's title between two lines, which share what it leaves of the width when it starts.
class UIShopModuleName : public Component {
public:
    Ref<Label> text;

private:
    void OnStarted() override;

    Ref<Node> imgLine1, imgLine2;
    float setW = 970;
    float componentSpace = 14;
    FIELDS(UIShopModuleName, imgLine1, imgLine2, text, setW, componentSpace)
};

} // namespace Zandrel
