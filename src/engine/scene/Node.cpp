/*
 * Builds and changes the node tree, in which each node is owned by its parent's child list or by
 * the tree's list of roots. Structural changes move that ownership first and tell components
 * afterwards, because hooks may change the tree again. Activity is cached in every node and
 * recomputed downwards by MarkActive, while change stamps travel upwards through Stamp, so that an
 * ancestor shows that something below it changed. Destroyed nodes go to the graveyard and are not
 * freed on the spot.
 */
#include "engine/scene/Node.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Tree.h"

namespace Engine {
namespace {

// One bit for each layer in the 32-bit mask.
constexpr int MostLayers = 32;

List<std::string>& LayerNames() {
    static List<std::string> names{"Default"};
    return names;
}

Ref<Node> FindActive(const List<std::unique_ptr<Node>>& nodes, std::string_view name) {
    for (const auto& node : nodes) {
        // An inactive node hides its whole subtree from the search.
        if (!node->IsActive()) continue;
        if (node->Name() == name) return node.get();
        if (Ref<Node> below = FindActive(node->OwnedChildren(), name)) return below;
    }
    return {};
}

} // namespace

int Layers::Named(std::string_view name) {
    // An unknown name is added as a new layer, so even a lookup can use up one of the places.
    if (const int layer = LayerNames().IndexOf(name); layer >= 0) return layer;
    if (LayerNames().Count() == MostLayers) throw Error(Format("there is no room for a layer \"{}\"", name));
    LayerNames().emplace_back(name);
    return LayerNames().Count() - 1;
}

std::string Layers::NameOf(int layer) {
    return LayerNames().HasIndex(layer) ? LayerNames()[layer] : "";
}

uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // Layers 0 and 3 give 1 | 8 = 9.
    for (std::string_view name : names) mask |= 1u << Named(name);
    return mask;
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent, bool active) {
    std::unique_ptr<Node> owned(new Node);
    const Ref<Node> node = owned.get();
    ++Tree::Get().nodeCount;
    owned->m_name = std::move(name);
    owned->m_parent = parent.Get();
    owned->m_activeSelf = active;
    owned->m_active = active && (!parent || parent->m_active);
    owned->m_layer = parent ? parent->m_layer : Layers::Default;
    owned->m_changedAt = Loop::NewStamp();
    // Siblings picks the list by m_parent, so the parent has to be set before this.
    node->Siblings().push_back(std::move(owned));
    // The parent is stamped directly. A walk from the new node could stop at once, as its own
    // stamp is already fresh.
    if (parent) parent->Stamp();
    if (parent) parent->Tell(&Component::OnChildrenChanged);
    return node;
}

List<Ref<Node>> Node::Roots() {
    List<Ref<Node>> roots;
    for (const auto& root : Tree::Get().roots) roots.push_back(root.get());
    return roots;
}

Ref<Node> Node::FindAnywhere(std::string_view name) {
    return FindActive(Tree::Get().roots, name);
}

Node::~Node() {
    --Tree::Get().nodeCount;
}

void Node::Destroy() {
    // A second request before the sweep is ignored, so a node is listed once.
    if (!std::exchange(m_doomed, true)) Tree::Get().doomedNodes.push_back(this);
}

// Setting m_dying first makes RefreshActive treat the node as inactive, so its components are
// deactivated while it is still in the tree. It also turns a nested call from one of those hooks
// into a no-op.
void Node::DestroyNow() {
    if (std::exchange(m_dying, true)) return;
    m_doomed = true;
    RefreshActive();
    Tree::Kill(*this);
    // The node must leave its list while m_parent still names the owner of that list; the parent
    // is cleared only afterwards.
    Tree::Get().graveyard.push_back(TakeFromParent());
    if (Node* parent = std::exchange(m_parent, nullptr)) parent->Tell(&Component::OnChildrenChanged);
}

void Node::KeepAcrossScenes() {
    m_persistent = true;
}

std::string Node::Path() const {
    return m_parent ? Concat(m_parent->Path(), '/', m_name) : m_name;
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer >= MostLayers) ThrowBadIndex(layer, MostLayers);
    if (std::exchange(m_layer, layer) != layer) MarkChanged();
}

void Node::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (const auto& child : m_children) child->SetLayerRecursively(layer);
}

void Node::MarkChanged() {
    Stamp();
    // A change that can't be seen is stamped but has no frame drawn for it.
    if (m_active && !IsCovered()) Loop::MarkStampedChange(this);
}

void Node::SetCovered(bool covered) {
    if (std::exchange(m_covered, covered) == covered) return;
    // What the node's parents painted with it or without it is painted again, unless a node above it is covered too:
    // nothing of it shows then, and it is painted as it stands once that one is uncovered.
    Stamp();
    if (m_active && !(m_parent && m_parent->IsCovered())) Loop::MarkStampedChange(this);
}

bool Node::IsCovered() const {
    if (!s_coveringHonoured) return false;
    // One covered ancestor is enough to cover the node.
    for (const Node* node = this; node; node = node->m_parent)
        if (node->m_covered) return true;
    return false;
}

void Node::HonourCovering(bool honoured) {
    s_coveringHonoured = honoured;
}

// Stamps the node and its ancestors, up to and including the first one already stamped since the
// last kept drawing, because those above it were stamped then too. With a drawing kept at 10, a
// node at 8 and its parent at 12, a new stamp 15 goes on both and the walk ends there.
void Node::Stamp() {
    const uint64_t stamp = Loop::NewStamp(), kept = Loop::LastKept();
    for (Node* node = this; node; node = node->m_parent)
        if (std::exchange(node->m_changedAt, stamp) > kept) break;
}

void Node::SetActive(bool active) {
    if (std::exchange(m_activeSelf, active) == active) return;
    RefreshActive();
    if (m_parent) m_parent->Tell(&Component::OnChildrenChanged);
}

void Node::RefreshActive() {
    // All flags are settled before the first hook runs, since a hook may change the tree.
    List<Ref<Component>> affected;
    MarkActive(affected);
    // Handles are tested because an earlier hook may have destroyed a later component.
    for (const Ref<Component>& component : affected)
        if (component) component->Refresh();
}

void Node::MarkActive(List<Ref<Component>>& affected) {
    const bool active = m_activeSelf && !m_dying && (!m_parent || m_parent->m_active);
    // If this node's state stays the same, nothing below it can change either. A child with its
    // own flag off therefore ends the walk for its branch.
    if (std::exchange(m_active, active) == active) return;
    Stamp();
    if (!IsCovered()) Loop::MarkStampedChange(this);
    // Children are listed before the node's own components, so they hear of the change first. The
    // node's flag is already set, as each child reads it.
    for (const auto& child : m_children) child->MarkActive(affected);
    for (const auto& component : m_components) affected.push_back(component.get());
}

void Node::Tell(void (Component::*hook)()) {
    // Walked by index with the count read anew, since a hook may attach components and move the
    // list's storage.
    for (int i = 0; i < m_components.Count(); ++i) {
        Component* component = m_components[i].get();
        if (component->m_created && !component->m_destroyed) Guarded([&] { (component->*hook)(); });
    }
}

void Node::TellAll(void (Component::*hook)()) {
    Tell(hook);
    for (int i = 0; i < ChildCount(); ++i) m_children[i]->TellAll(hook);
}

Ref<Node> Node::Root() {
    return m_parent ? m_parent->Root() : this;
}

List<std::unique_ptr<Node>>& Node::Siblings() const {
    return m_parent ? m_parent->m_children : Tree::Get().roots;
}

// Leaves m_parent as it was, so the caller must either set it or put the node back in the same
// list.
std::unique_ptr<Node> Node::TakeFromParent() {
    if (m_parent) m_parent->Stamp();
    // Found before the move, since the search compares pointers that the move would clear.
    const int index = SiblingIndex();
    std::unique_ptr<Node> owned = std::move(Siblings()[index]);
    Siblings().RemoveAt(index);
    return owned;
}

void Node::SetParent(Ref<Node> parent, bool keepWorldPlacement) {
    if (m_dying || parent.Get() == m_parent) return;
    // IsInside counts the node itself, so this refuses both the node and its descendants, which
    // would otherwise form a loop.
    if (parent && parent->IsInside(this)) throw Error(Format("{} cannot become a child of itself", Path()));

    // The world placement is read now, as it depends on the old parent.
    const Affine world = WorldMatrix();
    const Vec3 position = Position(), scale = WorldScale();
    const Vec2 size = m_size;
    std::unique_ptr<Node> owned = TakeFromParent();
    Node* oldParent = std::exchange(m_parent, parent.Get());
    Siblings().push_back(std::move(owned));
    // Stamped directly, for a walk from the moved node could stop before it reached the new
    // parent.
    if (m_parent) m_parent->Stamp();
    Reshaped();

    if (keepWorldPlacement) {
        const Vec3 outer = parent ? parent->WorldScale() : Vec3::All(1);
        // A world scale of 2 under a parent of scale 4 gives a local scale of 0.5. Where the
        // parent's scale is 0 there is no answer, and the local scale stays.
        for (int axis = 0; axis < 3; ++axis)
            if (outer[axis] != 0) m_scale[axis] = scale[axis] / outer[axis];
        // The x axis as seen from the new parent gives the angle. Multiplying by the local scale
        // undoes a mirroring: with scale -1 and no rotation the axis is (-1, 0), which becomes (1,
        // 0) and angle 0 instead of half a turn. A zero axis has no direction, so the angle is
        // kept.
        const Vec2 xAxis = (parent ? parent->WorldMatrix().Inverse() * world : world).xAxis * m_scale.x;
        if (xAxis != Vec2()) SetAngle(std::atan2(xAxis.y, xAxis.x) / DegreesToRadians);
        SetSize(size);
        SetPosition(position);
        Moved();
    }
    // Hooks run only from here on, once the activity can be settled for the new place.
    RefreshActive();
    TellAll(&Component::OnParentChanged);
    for (Node* changed : {oldParent, m_parent})
        if (changed) changed->Tell(&Component::OnChildrenChanged);
}

List<Ref<Node>> Node::Children() const {
    List<Ref<Node>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) children.push_back(child.get());
    return children;
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : m_children) {
        // Without a slash, substr gives the whole path, which is then the last name to match.
        if (child->m_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // A dead end does not end the search: for a/b with two children named a, the second is
        // tried if the first has no b.
        if (Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
    for (const auto& child : m_children) {
        if (child->m_name == name) return child.get();
        // Depth first, so a match deep under the first child comes before a direct child further
        // on.
        if (Ref<Node> found = child->FindDescendant(name)) return found;
    }
    return {};
}

bool Node::IsInside(const Ref<Node>& ancestor) const {
    return ancestor.Get() == this || (m_parent && m_parent->IsInside(ancestor));
}

int Node::SiblingIndex() const {
    return Siblings().FindIndex([this](const auto& sibling) { return sibling.get() == this; });
}

void Node::SetSiblingIndex(int index) {
    // Out-of-range places go to the nearest end: 99 among three siblings becomes 2.
    index = std::clamp(index, 0, std::max(0, Siblings().Count() - 1));
    if (m_dying || index == SiblingIndex()) return;
    // The index counts places after the node was taken out: moving A to 2 in A, B, C leaves B, C
    // and then gives B, C, A.
    Siblings().Insert(index, TakeFromParent());
    MarkChanged();
    if (m_parent) m_parent->Tell(&Component::OnChildrenChanged);
}

Ref<Component> Node::Attach(std::unique_ptr<Component> component) {
    const Ref<Component> attached = component.get();
    component->m_node = this;
    m_components.push_back(std::move(component));
    MarkChanged();
    // Comes last because it may run OnCreated and OnActivated at once, and these need the node set
    // and the component in its list.
    attached->Refresh();
    return attached;
}

} // namespace Engine
