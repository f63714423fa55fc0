#pragma once

#include <functional>
#include <unordered_map>

#include "engine/gfx/DrawList.h"
#include "engine/scene/Node.h"

namespace Engine {

/// Moves what one list holds to the end of another, as if it had been added there.
class DrawListSplice {
public:
    /// What decides how a mesh added to a list is placed, clipped and masked.
    struct Entry {
        Rect view, visible, round;
        float radius = 0;
        int clips = 0;
        Affine base;
        const Material* material = nullptr;
        DrawList::EMask mask = DrawList::EMask::None;
        bool maskIsNew = false;
        float maskCutoff = 0;
        bool operator==(const Entry&) const = default;
    };
    static Entry EntryOf(const DrawList& list);
    /// Empties `part` and gives it the state of `list`, so that what is added to it is added as `list` would take it.
    static void Begin(DrawList& part, const DrawList& list);
    /// Adds all that `part` holds to `list`, whose state then is that of `part`. Its first batch joins the list's last
    /// where they can share a draw call. A part kept unchanged under one `mark` is noted among the list's copies, so
    /// that a comparison may pass over it; 0 notes nothing.
    static void Append(DrawList& list, const DrawList& part, uint64_t mark = 0);

private:
    static bool CanJoin(const DrawList::Batch& last, const DrawList::Batch& next);
};

/// A canvas's drawing of a node and all below it, kept from frame to frame and added again while nothing there
/// changed: no node below was stamped, no change named no node, and the node's placement, tint and the list's clip and
/// mask are as they were.
class KeptDrawing {
public:
    using Draw = std::function<void(DrawList&)>;

    /// Off, every drawing is made afresh and what was kept is left as it is; for checks that compare the two.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    /// Before each drawing of the canvas.
    void Begin();
    /// Adds the node's drawing to `list`: the one kept, if it still holds; else made by `draw`, and kept when the node
    /// has not changed since the canvas was last drawn. False when it is left to the caller: the node changed, or
    /// moved with what is around it, in the last frame.
    bool Add(const Node& node, Color tint, DrawList& list, const Draw& draw);
    /// After each drawing: forgets the nodes not drawn in it.
    void End();
    void Clear() { m_held.clear(); }

private:
    struct Held {
        Ref<Node> node;
        DrawList list;
        uint64_t stamp = 0;
        Affine world;
        Color tint;
        DrawListSplice::Entry entry;
        uint64_t frame = 0;
        /// False while it only notes how things stood, to see whether they stay so.
        bool drawn = false;
        /// Tells this drawing from every other kept by any canvas, as long as it is not drawn anew.
        uint64_t mark = 0;
    };

    std::unordered_map<const Node*, Held> m_held;
    uint64_t m_frame = 0;
    uint64_t m_stamp = 0, m_lastStamp = 0;
};

} // namespace Engine
