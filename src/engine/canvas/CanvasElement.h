#pragma once

#include "engine/scene/Node.h"

namespace Engine {

class Clip;
class DrawList;

/// What a node hands down to everything in it.
struct CanvasState {
    /// Multiplies all colours. At alpha 0 nothing is drawn, but touches are still taken.
    Color tint;
    bool takesTouches = true;
    bool interactable = true;
    /// Set for the node that has the clip, and not handed down.
    const Clip* clip = nullptr;

    /// The state in effect at a node.
    static CanvasState Of(const Node* node);
    /// Steps down into a child.
    void Enter(const Node& node);
};

/// A component that a canvas meets on its walks through the tree. None of these calls may change the tree.
class CanvasElement : public Component {
public:
    /// Changes the state for its own node and all below it.
    virtual void Affect(CanvasState& state) const {}
    virtual void Draw(DrawList& list, Color tint) {}
    /// The point is in the node's own space.
    virtual bool TakesTouchAt(Vec2 local) const { return false; }

protected:
    /// Sets a field that shows on the screen.
    template <class T>
    void Show(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Redraw();
    }
    void Redraw() const;

    void OnActivated() override { Redraw(); }
    void OnDeactivated() override { Redraw(); }
};

} // namespace Engine
