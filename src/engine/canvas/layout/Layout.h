#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// What a node asks of a layout along one axis (0 is the width, 1 the height). A negative number says nothing.
struct SizeHint {
    float preferred = -1;
    /// How far it may be squeezed. Without one it keeps its preferred size along a row or column.
    float min = -1;
    /// Its weight when the free room of a row or column is shared out.
    float flexible = -1;
    /// Neither stretched nor squeezed across a row or column.
    bool rigid = false;
};

/// Of the sources on one node only the highest that has a preferred size is heard.
enum class ELayoutRank { Picture, Text, Group, Fitter };

/// A component that knows how large its node would like to be. It calls `Layout::MarkDirty` when the answer changes.
class ILayoutSource {
public:
    /// All widths are settled before any height is asked for, so a height may depend on the node's width.
    virtual SizeHint Measure(int axis) = 0;
    virtual ELayoutRank LayoutRank() const { return ELayoutRank::Text; }

protected:
    ~ILayoutSource() = default;
};

/// Sizes and places nodes, after the late hooks of a frame and only where something changed.
///
/// A size that a template or the game gave a node is the node's own, and layouts keep it; zero means that it has none.
namespace Layout {

/// What the node asks for has changed.
void MarkDirty(Node& node);
/// Lays out the node, everything below it and the groups around it at once, even while it is inactive.
void RebuildNow(const Ref<Node>& node);
/// Does all the pending work at once.
void Flush();

/// What the node's content asks for, whatever size the node has. The height is that for its present width.
float PreferredWidth(const Ref<Node>& node);
float PreferredHeight(const Ref<Node>& node);

/// True when a group on the parent sizes and places this node.
bool IsInGroup(const Node& node);

} // namespace Layout

/// The base of the components that take part in layout. Disabling one leaves the nodes as they are.
class LayoutComponent : public Component {
public:
    /// Sizes the own node. Not called while a group does that.
    virtual void FitSelf(int axis) {}
    void MarkDirty();

protected:
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkDirty();
    }

    void OnActivated() override { MarkDirty(); }
    void OnDeactivated() override { MarkDirty(); }
    void OnRectChanged() override { MarkDirty(); }
    void OnParentChanged() override { MarkDirty(); }
};

} // namespace Engine
