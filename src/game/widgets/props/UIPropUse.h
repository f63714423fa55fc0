#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// The check box with which the player chooses to spend choice passes before diamonds.
class UIPropUse : public Component {
public:
    /// The action runs after each click, until the box is next hidden.
    void Init(Action<> onChanged = {});
    void OnClickItemButton();

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    Ref<Label> txtDes;
    Ref<Node> imgPropPriosity;
    FIELDS(UIPropUse, txtDes, imgPropPriosity)

    Action<> action;
};

} // namespace Zandrel
