#pragma once

#include <array>
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Named layers, which cameras select by mask. A name gets its number, below 32, when it is first used.
namespace Layers {
constexpr int Default = 0;
int Named(std::string_view name);
std::string NameOf(int layer);
uint32_t Mask(std::initializer_list<std::string_view> names);
} // namespace Layers

/// One object of the scene tree: a name, a placement, components and children. The tree owns it.
///
/// Every node is also a rectangle, of size zero unless told otherwise. Y points up. The anchors are two points of the
/// parent's rectangle, as fractions of it; the node's size is the distance between them plus the size delta, and its
/// pivot lies at the anchored position from them. Every view of the placement can be written, and all agree at once.
class Node final : public Object {
public:
    /// With no parent it is a root of the current scene. Components added to a node that is inactive wait with their
    /// creation hook until it is activated, which is how to set fields first.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {}, bool active = true);
    /// The roots, of the scene and persistent ones, in the order made.
    static List<Ref<Node>> Roots();
    /// The first active root or descendant of one with this name.
    static Ref<Node> FindAnywhere(std::string_view name);
    ~Node() override;

    /// A copy of the subtree as the last child of `parent`. Components that are registered are copied by their
    /// `FIELDS`; handles into the subtree then point into the copy.
    Ref<Node> Clone(Ref<Node> parent) const;
    /// At the end of the frame.
    void Destroy();
    /// At once. Safe from inside any hook: the memory stays until the frame ends.
    void DestroyNow();
    bool IsBeingDestroyed() const { return m_doomed; }
    /// Lets this root outlive scene changes.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const { return m_persistent; }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int Layer() const { return m_layer; }
    /// A new node starts on its parent's layer.
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    /// The node's own flag, and whether all its ancestors have theirs set too.
    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActive() const { return m_active; }
    void SetActive(bool active);

    /// Notes that what the node or anything below it shows may differ now. An active node has the next frame drawn.
    void MarkChanged();
    /// The stamp (`Loop::StampCount`) of the latest change of the node or of anything below it.
    uint64_t ChangedAt() const { return m_changedAt; }

    /// Says that the node and all below it lie wholly under something opaque painted over them, as a page that fills
    /// the screen hides the windows below it. Whoever knows what lies above sets it, and clears it when that goes.
    /// Their changes are still stamped, so their clocks run on and what was kept of them is made again once shown, but
    /// they have no frame drawn, and canvases leave them out.
    void SetCovered(bool covered);
    bool IsCoveredSelf() const { return m_covered && s_coveringHonoured; }
    /// The node or one of its ancestors.
    bool IsCovered() const;
    /// Off, covered nodes are drawn and have frames drawn like any other; for checks that compare the two.
    static void HonourCovering(bool honoured);

    // The tree

    Ref<Node> Parent() const { return m_parent; }
    Ref<Node> Root();
    /// Makes this the last child. It keeps its anchors and anchored position unless told to stay where it is.
    void SetParent(Ref<Node> parent, bool keepWorldPlacement = false);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Ref<Node> Child(int index) const { return m_children[index].get(); }
    /// A copy, so the tree may change during a walk.
    List<Ref<Node>> Children() const;
    /// The descendant at a path such as "a/b", active or not.
    Ref<Node> Find(std::string_view path) const;
    /// The first descendant of that name, depth first.
    Ref<Node> FindDescendant(std::string_view name) const;
    /// True for the node itself too.
    bool IsInside(const Ref<Node>& ancestor) const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(0x7fffffff); }

    /// For walks that change nothing, such as drawing and hit testing.
    const List<std::unique_ptr<Node>>& OwnedChildren() const { return m_children; }
    const List<std::unique_ptr<Component>>& OwnedComponents() const { return m_components; }
    Node* ParentPointer() const { return m_parent; }

    // Components

    /// On an active node the creation and activation hooks have run when this returns.
    template <class T>
    Ref<T> Add() {
        // Not `make_unique<T>`, which would cost the compiler a family of templates for every class.
        const Ref<T> added = new T();
        Attach(std::unique_ptr<Component>(added.Get()));
        return added;
    }
    Ref<Component> Attach(std::unique_ptr<Component> component);
    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* Peek() const {
        for (const auto& component : m_components)
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    template <class T>
    Ref<T> Get() const {
        return Peek<T>();
    }
    template <class T>
    Ref<T> GetOrAdd() {
        T* existing = Peek<T>();
        return existing ? existing : Add<T>();
    }
    template <class T>
    List<Ref<T>> GetAll() const {
        List<Ref<T>> matches;
        Collect(matches);
        return matches;
    }
    /// These look at the node itself first. Descendants whose own flag is off are passed over unless asked for.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Node* node = this; node; node = node->m_parent)
            if (T* match = node->Peek<T>()) return match;
        return {};
    }
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        if (T* match = Peek<T>()) return match;
        for (const auto& child : m_children)
            if (includeInactive || child->m_activeSelf)
                if (Ref<T> match = child->GetInChildren<T>(includeInactive)) return match;
        return {};
    }
    template <class T>
    List<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        List<Ref<T>> matches;
        CollectBelow(matches, includeInactive);
        return matches;
    }

    // Placement in the parent

    /// The pivot, measured from the parent's pivot. Z only orders things; it moves nothing on screen.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3::All(scale)); }
    /// Degrees. Z turns anticlockwise; x and y tip the node away from the viewer, which foreshortens it.
    Vec3 LocalRotation() const { return m_rotation; }
    void SetLocalRotation(Vec3 degrees);
    float Angle() const { return m_rotation.z; }
    void SetAngle(float degrees) { SetLocalRotation({m_rotation.x, m_rotation.y, degrees}); }

    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    /// The lower left corner from the lower anchor, and the upper right one from the upper anchor.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    Vec2 Size() const { return m_size; }
    /// Sets the size delta so that the node has this size with the anchors it has.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    /// Anchors the node to all four edges of its parent, with no margin.
    void FillParent();
    /// The rectangle in the node's own space, where the pivot is the origin.
    Rect LocalRect() const { return Rect::FromSize(-m_pivot * m_size, m_size); }

    // Placement in the world

    Affine LocalMatrix() const;
    const Affine& WorldMatrix() const;
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Vec3 WorldScale() const;
    Vec2 ToWorld(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 ToLocal(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }
    Rect WorldRect() const { return WorldMatrix().Apply(LocalRect()); }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec2, 4> WorldCorners() const;

private:
    friend class Component;
    friend struct Tree;

    Node() = default;
    template <class T>
    void Collect(List<Ref<T>>& matches) const {
        for (const auto& component : m_components)
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    template <class T>
    void CollectBelow(List<Ref<T>>& matches, bool includeInactive) const {
        Collect(matches);
        for (const auto& child : m_children)
            if (includeInactive || child->m_activeSelf) child->CollectBelow(matches, includeInactive);
    }
    List<std::unique_ptr<Node>>& Siblings() const;
    std::unique_ptr<Node> TakeFromParent();
    /// Stamps the node and its ancestors, up to the first one already stamped since a drawing was last kept: those
    /// above that one were stamped with it.
    void Stamp();
    void RefreshActive();
    void MarkActive(List<Ref<Component>>& affected);
    void Tell(void (Component::*hook)());
    void TellAll(void (Component::*hook)());
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void Moved();
    void Reshaped();
    void InvalidateWorld();

    std::string m_name;
    std::string m_tag;
    Node* m_parent = nullptr;
    List<std::unique_ptr<Node>> m_children;
    List<std::unique_ptr<Component>> m_components;
    int m_layer = Layers::Default;
    bool m_activeSelf = true;
    bool m_active = true;
    bool m_persistent = false;
    bool m_doomed = false;
    bool m_dying = false;
    bool m_covered = false;
    static inline bool s_coveringHonoured = true;
    uint64_t m_changedAt = 0;

    Vec2 m_anchorMin{0.5f, 0.5f}, m_anchorMax{0.5f, 0.5f}, m_pivot{0.5f, 0.5f};
    Vec2 m_anchoredPosition, m_sizeDelta, m_size;
    float m_z = 0;
    Vec3 m_scale = Vec3::All(1);
    Vec3 m_rotation;
    mutable Affine m_world;
    mutable bool m_worldStale = true;
};

} // namespace Engine
