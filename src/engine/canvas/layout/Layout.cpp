#include "engine/canvas/layout/Layout.h"

#include "engine/canvas/layout/Fitter.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/layout/LayoutItem.h"
#include "engine/canvas/layout/LayoutPass.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

/// Layouts that are nested through plain nodes settle one level a round; more rounds than this mean a cycle.
constexpr int MaxRounds = 16;
constexpr Vec2 TopLeft{0, 1};

List<Ref<Node>> s_dirty;
/// The nodes marked this round and those above them. A member outside it that kept its size keeps its layout too.
std::unordered_set<const Node*> s_touched;
/// Arranges every member whatever changed, for a rebuild that was asked for by hand.
bool s_whole = false;
/// Measurements of nodes that nothing touched are kept from one pass to the next only while pending work is done.
bool s_flushing = false;
uint64_t s_arranged = 0;
/// The node being written to, whose change hooks must not ask for another pass.
const Node* s_writing = nullptr;
uint64_t s_stamp = 1;

class WritingScope {
public:
    explicit WritingScope(const Node& node) : m_outer(std::exchange(s_writing, &node)) {}
    ~WritingScope() { s_writing = m_outer; }

private:
    const Node* m_outer;
};

/// Tells a size that layout gave the node from one of its own. As a component it follows the node into clones.
class SizeMemo : public Component {
public:
    float OwnSize(int axis) {
        const Node& node = OwnNode();
        if (node.SizeDelta()[axis] != m_given[axis]) {
            m_given[axis] = node.SizeDelta()[axis];
            m_own[axis] = LayoutPass::IsStretched(node, axis) ? 0 : std::max(0.f, m_given[axis]);
        }
        return m_own[axis];
    }
    void NoteGiven(int axis) { m_given[axis] = OwnNode().SizeDelta()[axis]; }

    /// What the node asked for when it had the size that it has now.
    const SizeHint* Kept(int axis) const {
        return m_keeps[axis] && m_keptAt[axis] == OwnNode().Size() ? &m_kept[axis] : nullptr;
    }
    void Keep(int axis, const SizeHint& hint) {
        m_kept[axis] = hint;
        m_keptAt[axis] = OwnNode().Size();
        m_keeps[axis] = true;
    }
    void Forget() { m_keeps[0] = m_keeps[1] = false; }

private:
    void OnRectChanged() override { Layout::MarkDirty(OwnNode()); }

    Vec2 m_own, m_given;
    FIELDS(SizeMemo, m_own, m_given)

    SizeHint m_kept[2];
    Vec2 m_keptAt[2];
    bool m_keeps[2] = {};
};

SizeMemo* FindMemo(Node& node) {
    for (const auto& component : node.OwnedComponents())
        if (const Component& candidate = *component; typeid(candidate) == typeid(SizeMemo))
            return static_cast<SizeMemo*>(component.get());
    return nullptr;
}

SizeMemo& MemoOf(Node& node) {
    SizeMemo* memo = FindMemo(node);
    return memo ? *memo : *node.Add<SizeMemo>();
}

template <class T>
T* PeekEnabled(const Node& node) {
    T* component = node.Peek<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

Node& RootOf(Node& node) {
    Node* root = &node;
    while (Layout::IsInGroup(*root)) root = root->ParentPointer();
    return *root;
}

int DepthOf(const Node& node) {
    return node.ParentPointer() ? 1 + DepthOf(*node.ParentPointer()) : 0;
}

void Touch(const Node& node) {
    for (const Node* each = &node; each && s_touched.insert(each).second;) each = each->ParentPointer();
}

/// What lies inside a member depends only on its size and on what was marked below it, so a member that kept both
/// is only moved, by its group, and a long list arranges just the rows that changed.
void Arrange(Node& node, int axis) {
    LayoutGroup* group = PeekEnabled<LayoutGroup>(node);
    if (!group) return;
    ++s_arranged;
    const List<Node*> members = group->Members();
    List<Vec2> sizes;
    if (!s_whole) {
        for (Node* member : members) sizes.push_back(member->Size());
    }
    group->Arrange(members, axis);
    for (int i = 0; i < members.Count(); ++i) {
        Node& member = *members[i];
        // A width that changed is remembered for the heights, which follow from it.
        if (!s_whole && member.Size() != sizes[i]) Touch(member);
        if (s_whole || s_touched.contains(&member)) Arrange(member, axis);
    }
}

void Rebuild(Node& root) {
    const List<Ref<LayoutComponent>> components = root.GetAll<LayoutComponent>();
    if (components.empty()) return;
    for (int axis : {0, 1}) {
        ++s_stamp;
        for (const auto& component : components)
            if (component->IsEnabled()) component->FitSelf(axis);
        Arrange(root, axis);
    }
}

void RebuildBelow(Node& node) {
    for (const auto& child : node.OwnedChildren()) {
        if (!child->IsActiveSelf()) continue;
        if (!Layout::IsInGroup(*child)) Rebuild(*child);
        RebuildBelow(*child);
    }
}

/// Outer ones first, since they size the inner ones.
List<Ref<Node>> TakeDirtyRoots() {
    List<Ref<Node>> roots;
    std::unordered_set<Node*> seen;
    s_touched.clear();
    for (const Ref<Node>& node : std::exchange(s_dirty, {})) {
        if (!node) continue;
        if (node->IsActive()) {
            Touch(*node);
            if (Node& root = RootOf(*node); seen.insert(&root).second) roots.push_back(&root);
            continue;
        }
        // Its change waits for it to be shown again, when its group measures it anew.
        for (Node* each = &*node; each; each = each->ParentPointer())
            if (SizeMemo* memo = FindMemo(*each)) memo->Forget();
    }
    roots.Sort([](const Ref<Node>& a, const Ref<Node>& b) { return DepthOf(*a) < DepthOf(*b); });
    return roots;
}

float PreferredSize(Node& node, int axis) {
    ++s_stamp;
    return LayoutPass::MeasureContent(node, axis).preferred;
}

[[maybe_unused]] const bool s_joined = Loop::Join(EPhase::Layout, Layout::Flush) && Loop::Join(EPhase::Reset, [] {
                                           s_dirty.clear();
                                           s_touched.clear();
                                       });

} // namespace

REGISTER_COMPONENT(SizeMemo)

void Layout::MarkDirty(Node& node) {
    if (&node != s_writing && (s_dirty.empty() || s_dirty.back() != &node)) s_dirty.push_back(&node);
}

void Layout::RebuildNow(const Ref<Node>& node) {
    const bool outer = std::exchange(s_whole, true), flushing = std::exchange(s_flushing, false);
    Rebuild(RootOf(*node));
    s_whole = outer;
    s_flushing = flushing;
    RebuildBelow(*node);
}

void Layout::Flush() {
    for (int round = 0; round < MaxRounds && !s_dirty.empty(); ++round)
        for (const Ref<Node>& root : TakeDirtyRoots())
            if (root) {
                const bool outer = std::exchange(s_flushing, true);
                Guarded([&] { Rebuild(*root); });
                s_flushing = outer;
            }
}

float Layout::PreferredWidth(const Ref<Node>& node) {
    return std::max(0.f, PreferredSize(*node, 0));
}

float Layout::PreferredHeight(const Ref<Node>& node) {
    return std::max(0.f, PreferredSize(*node, 1));
}

bool Layout::IsInGroup(const Node& node) {
    const Node* parent = node.ParentPointer();
    return parent && node.IsActiveSelf() && PeekEnabled<LayoutGroup>(*parent) && !LayoutPass::IsIgnored(node);
}

void LayoutComponent::MarkDirty() {
    Layout::MarkDirty(OwnNode());
}

uint64_t LayoutPass::Arrangements() {
    return s_arranged;
}

uint64_t LayoutPass::Stamp() {
    return s_stamp;
}

SizeHint LayoutPass::MeasureContent(Node& node, int axis) {
    List<ILayoutSource*> sources;
    for (const auto& component : node.OwnedComponents())
        if (auto* source = dynamic_cast<ILayoutSource*>(component.get()); source && component->IsEnabled())
            sources.push_back(source);
    if (sources.Count() > 1) sources.Sort([](auto* a, auto* b) { return a->LayoutRank() > b->LayoutRank(); });
    for (ILayoutSource* source : sources)
        if (const SizeHint hint = source->Measure(axis); hint.preferred >= 0) return hint;
    return {};
}

SizeHint LayoutPass::Measure(Node& node, int axis) {
    SizeMemo& memo = MemoOf(node);
    const bool keeps = s_flushing && !s_whole;
    if (keeps && !s_touched.contains(&node))
        if (const SizeHint* kept = memo.Kept(axis)) return *kept;
    const Fitter* fitter = PeekEnabled<Fitter>(node);
    const bool fitted = fitter && fitter->Fits(axis);
    const float own = OwnSize(node, axis);
    SizeHint hint = own > 0 && !fitted ? SizeHint{.preferred = own, .rigid = true} : MeasureContent(node, axis);
    hint.rigid |= fitted;
    if (const LayoutItem* item = PeekEnabled<LayoutItem>(node)) item->ApplyTo(hint, axis);
    hint.preferred = std::max({0.f, hint.preferred, hint.min});
    memo.Keep(axis, hint);
    return hint;
}

float LayoutPass::OwnSize(Node& node, int axis) {
    return MemoOf(node).OwnSize(axis);
}

void LayoutPass::Resize(Node& node, int axis, float size) {
    SizeMemo& memo = MemoOf(node);
    memo.OwnSize(axis);
    if (node.Size()[axis] == size) return;
    const WritingScope writing(node);
    axis == 0 ? node.SetWidth(size) : node.SetHeight(size);
    memo.NoteGiven(axis);
}

void LayoutPass::Place(Node& child, int axis, float offset, float size) {
    const WritingScope writing(child);
    if (child.AnchorMin() != TopLeft || child.AnchorMax() != TopLeft) {
        // Read while the anchors still tell whether the size delta is a size.
        for (int each : {0, 1}) OwnSize(child, each);
        child.SetAnchors(TopLeft, TopLeft);
    }
    Resize(child, axis, size);
    Vec2 position = child.AnchoredPosition();
    position[axis] = axis == 0 ? offset + size * child.Pivot().x : -offset - size * (1 - child.Pivot().y);
    if (position != child.AnchoredPosition()) child.SetAnchoredPosition(position);
}

bool LayoutPass::IsIgnored(const Node& node) {
    const LayoutItem* item = PeekEnabled<LayoutItem>(node);
    return item && item->IsIgnored();
}

bool LayoutPass::IsStretched(const Node& node, int axis) {
    return node.AnchorMin()[axis] != node.AnchorMax()[axis];
}

} // namespace Engine
