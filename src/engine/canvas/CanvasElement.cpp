/*
 * Gathers a node's state by recursing to the root first and applying each node's enabled elements
 * on the way back down, so a child's changes land on top of its parents'.
 */
#include "engine/canvas/CanvasElement.h"

#include "engine/scene/Loop.h"

namespace Engine {

CanvasState CanvasState::Of(const Node* node) {
    if (!node) return {};
    CanvasState state = Of(node->ParentPointer());
    state.Enter(*node);
    return state;
}

void CanvasState::Enter(const Node& node) {
    clip = nullptr;
    for (const auto& component : node.OwnedComponents())
        if (component->IsEnabled())
            if (const auto* element = dynamic_cast<const CanvasElement*>(component.get())) element->Affect(*this);
}

void CanvasElement::Redraw() const {
    OwnNode().MarkChanged();
}

} // namespace Engine
