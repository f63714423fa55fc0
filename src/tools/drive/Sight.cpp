/*
 * Answers questions about the scene by walking the active node trees afresh at each call, without
 * keeping a result. Windows are found by the class name of a component, nodes by a path that
 * starts at such a window, and labels by their text or key. Whether something shows is decided in
 * two steps, first by activity and alpha, then by what the screen and the clips leave of its
 * rectangle. Taps are judged by a hit test at the middle of that remainder, so what lies on top
 * counts too.
 */
#include "tools/drive/Sight.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Screen.h"
#include "game/widgets/text/TextScrollTool.h"

namespace Zandrel::Drive {
namespace {

constexpr float FaintestAlpha = 0.05f;

template <class T>
List<Ref<T>> AllActive() {
    List<Ref<T>> all;
    for (const Ref<Node>& root : Node::Roots())
        if (root->IsActive()) all.Append(root->GetAllInChildren<T>());
    return all;
}

std::string_view ClassOf(const Component& component) {
    const ComponentType* type = ComponentType::Of(component);
    return type ? type->name : "";
}

// Says nothing of where the node lies, which `IsShown` adds. The tree and the search for labels
// scrolled away need this half alone, since a node out of sight can still matter to them.
bool IsOpaque(const Node& node) {
    return node.IsActive() && CanvasState::Of(&node).tint.a > FaintestAlpha;
}

// Matches come parent first, in the order of the children, and the search goes on below a match,
// so nested nodes of one name are all found. Unless parked ones are wanted, an inactive child
// hides its whole branch.
void CollectNamed(const Node& parent, std::string_view name, List<Ref<Node>>& found, bool parked = false) {
    for (const Ref<Node>& child : parent.Children()) {
        if (!parked && !child->IsActive()) continue;
        if (child->Name() == name) found.push_back(child);
        CollectNamed(*child, name, found, parked);
    }
}

// Each step searches at any depth below all nodes that the step before left. For "W/row[2]/btn"
// the second step is trimmed to "row[2" and split into "row" and "2", which keeps the third "row"
// found; then each "btn" below it is taken. The index counts across all parents together, not
// within each. An index that is out of range or no number leaves nothing, and so does a window
// that is not there.
List<Ref<Node>> Follow(std::string_view path, bool parked) {
    const List<std::string> steps = Strings::Split(path, '/');
    List<Ref<Node>> nodes;
    if (const Ref<Node> window = Sight::Window(steps[0])) nodes.push_back(window);
    for (int i = 1; i < steps.Count(); ++i) {
        const List<std::string> nameAndIndex = Strings::Split(Strings::Trim(steps[i], "]"), '[');
        List<Ref<Node>> found;
        for (const Ref<Node>& parent : nodes) CollectNamed(*parent, nameAndIndex[0], found, parked);
        if (nameAndIndex.Count() > 1) {
            const int index = Numbers::ParseInt(nameAndIndex[1]).value_or(-1);
            found = found.HasIndex(index) ? List<Ref<Node>>{found[index]} : List<Ref<Node>>();
        }
        nodes = std::move(found);
    }
    return nodes;
}

// The resolved text is compared as well as the key, so a label that shows the translation without
// carrying the key still matches. That comparison is for the whole text, while a plain text may be
// any part of the label's.
bool Holds(const Label& label, std::string_view text, const std::string& resolved) {
    if (!text.starts_with('^')) return Strings::Contains(label.Text(), text);
    return label.Key() == text.substr(1) || label.Text() == resolved;
}

/// Scripts count from the top left corner, as pictures do.
std::string Describe(const Node& node) {
    const Rect rect = Canvas::ScreenRect(node);
    // The scene's y grows upwards, so it is taken from the height: on a screen 1000 high, a centre
    // at y 700 is printed as 300.
    std::string line = Format("{} at {} {} size {}x{}", node.Name(), Numbers::Round(rect.Center().x),
                              Screen::Height() - Numbers::Round(rect.Center().y), Numbers::Round(rect.Width()),
                              Numbers::Round(rect.Height()));
    if (const Control* control = node.Peek<Control>()) line += control->IsInteractable() ? " [control]" : " [disabled]";
    if (const Label* label = node.Peek<Label>()) line += Format(" \"{}\"", label->VisibleText());
    return line;
}

// A faded or inactive node ends its branch, but one that is merely off the screen or not notable
// does not, as its children may still be worth a line. Such a node adds nothing to the depth, so
// the indent counts listed ancestors only.
void AppendTree(const Node& node, int depth, std::string& out) {
    if (!IsOpaque(node)) return;
    const bool notable =
        node.Name().starts_with("m_") || node.Name().starts_with("UI") || node.Peek<Control>() || node.Peek<Label>();
    const bool listed = notable && Sight::IsShown(node);
    if (listed) out += Concat(std::string(depth * 2, ' '), Describe(node), '\n');
    for (const Ref<Node>& child : node.Children()) AppendTree(*child, depth + listed, out);
}

} // namespace

Rect Sight::ShownRect(const Node& node) {
    Rect rect = Canvas::ScreenRect(node).Intersection(Screen::Bounds());
    const Ref<Canvas> canvas = Canvas::Of(node);
    // The clip is in world units and the rectangle in screen units, so its corners go through the
    // canvas first. A node without a clip or a canvas is limited by the screen alone.
    if (const std::optional<Rect> clip = Clip::WorldRectAround(node); clip && canvas)
        rect = rect.Intersection({canvas->WorldToScreen(clip->min), canvas->WorldToScreen(clip->max)});
    return rect;
}

Ref<Node> Sight::Window(std::string_view className) {
    for (const Ref<Component>& component : AllActive<Component>())
        if (ClassOf(*component) == className) return component->GetNode();
    return {};
}

List<std::string> Sight::OpenWindows() {
    List<std::string> names;
    for (const Ref<Component>& component : AllActive<Component>())
        if (ClassOf(*component).ends_with("Window")) names.emplace_back(ClassOf(*component));
    return names;
}

bool Sight::IsShown(const Node& node) {
    return IsOpaque(node) && !ShownRect(node).IsEmpty();
}

List<Ref<Label>> Sight::Labels(bool scrolledAway) {
    return AllActive<Label>().Filter([&](const Ref<Label>& label) {
        const Node& node = label->OwnNode();
        // The label's own alpha and its renderer's multiply: 0.2 and 0.2 give 0.04, which counts
        // as faded out though neither does by itself.
        if (!label->IsEnabled() || label->Alpha() * label->RendererAlpha() <= FaintestAlpha) return false;
        // A label outside the clips or the screen passes only on request and only below a
        // `ScrollView`; it must be active and opaque all the same.
        return (IsShown(node) || (scrolledAway && IsOpaque(node) && node.GetInParents<ScrollView>())) &&
               !label->VisibleText().empty();
    });
}

List<Ref<Label>> Sight::LabelsWith(std::string_view text, bool scrolledAway) {
    // A key is looked up once: a key with no text logs its absence, and that is slow enough to stall a search run
    // over every label each frame.
    const std::string resolved = text.starts_with('^') ? Translation::Resolve(text) : std::string();
    List<Ref<Label>> labels = Labels(scrolledAway).Filter([&](const Ref<Label>& label) {
        if (!text.starts_with('^')) return Strings::Contains(label->VisibleText(), text);
        return label->Key() == text.substr(1) || label->Text() == resolved;
    });
    // A stable partition keeps the scene's order within both groups, so the first label stays the
    // same one from call to call while the scene does.
    std::stable_partition(labels.begin(), labels.end(),
                          [&](const auto& label) { return label->VisibleText() == text; });
    return labels;
}

List<Ref<Node>> Sight::NodesAt(std::string_view path) {
    return Follow(path, false);
}

// Each node climbs to the nearest part of the window that holds such a label; it is the one meant when that part
// holds no other of them. A list that deactivates what lies far out of sight is why parked nodes count.
List<Ref<Node>> Sight::NodesBy(std::string_view path, std::string_view text) {
    const Ref<Node> window = Window(Strings::Split(path, '/')[0]);
    if (!window) return {};
    const std::string resolved = text.starts_with('^') ? Translation::Resolve(text) : std::string();
    const List<Ref<Label>> labels = window->GetAllInChildren<Label>(true).Filter(
        [&](const Ref<Label>& label) { return Holds(*label, text, resolved); });
    const List<Ref<Node>> nodes = Follow(path, true);
    // Take two rows, each with a button, where only the first row has the label. The first button
    // stops at its own row, which holds no other button, and is kept. The second finds no label in
    // its row and climbs to the list; that holds the first button as well, so the second is
    // dropped. Where no label matches, the climb runs out of parents and nothing is kept.
    return nodes.Filter([&](const Ref<Node>& node) {
        Ref<Node> part = node->Parent();
        while (part && !labels.Any([&](const Ref<Label>& label) { return label->GetNode()->IsInside(part); }))
            part = part->Parent();
        if (!part) return false;
        return !nodes.Any([&](const Ref<Node>& other) { return other != node && other->IsInside(part); });
    });
}

List<Ref<Node>> Sight::Controls() {
    List<Ref<Node>> nodes;
    for (const Ref<TouchArea>& area : AllActive<TouchArea>())
        if (IsReachable(area->GetNode())) nodes.push_back(area->GetNode());
    return nodes;
}

Vec2 Sight::PointOf(const Node& node) {
    return ShownRect(node).Center();
}

// Being shown is not enough: the pointer must not be blocked, and the hit test must find this node
// or something related to it. A handler for clicks is preferred, and one for presses is looked for
// only when there is none. A disabled control on the way refuses the tap.
bool Sight::IsReachable(const Ref<Node>& node) {
    if (Pointer::IsBlocked() || !IsShown(*node)) return false;
    const Ref<Node> hit = Pointer::HitTest(PointOf(*node));
    if (!hit) return false;
    Ref<Node> handler = Pointer::FindHandler(hit, EPointerEvent::Click);
    if (!handler) handler = Pointer::FindHandler(hit, EPointerEvent::Down);
    const Control* control = handler ? handler->Peek<Control>() : nullptr;
    if (control && !control->IsInteractable()) return false;
    // The first case is a hit on the node or a part of it, such as a button's caption. The second
    // is a node that is itself a part of the control, such as an icon, where the hit may fall on a
    // sibling.
    return hit->IsInside(node) || (handler && node->IsInside(handler));
}

std::string Sight::Tree(const Ref<Node>& root) {
    std::string out;
    for (const Ref<Node>& node : root ? List<Ref<Node>>{root} : Node::Roots()) AppendTree(*node, 0, out);
    return out;
}

List<std::string> Sight::Blemishes() {
    List<std::string> complaints;
    for (const Ref<Label>& label : Labels()) {
        const std::string text = label->VisibleText();
        // A title that slides along its mask shows its end in turn.
        const TextScrollTool* marquee =
            label->OwnNode().Parent() ? label->OwnNode().Parent()->Peek<TextScrollTool>() : nullptr;
        // An ellipsis is a chosen cut only without best fit; a label that should have shrunk to
        // fit and still overflows is reported.
        const bool isCutOnPurpose = (label->Style().overflow == ETextOverflow::Ellipsis && !label->Style().bestFit) ||
                                    (marquee && marquee->text == label);
        // The order gives a label one complaint at most: a bare key is not also measured, and an
        // overflowing text is not checked for broken words, even when its cut is on purpose.
        if (text.starts_with("^text_") || text.starts_with("text_"))
            complaints.push_back(Format("a key shows: \"{}\" in {}", text, label->OwnNode().Path()));
        else if (label->Overflows()) {
            if (!isCutOnPurpose)
                complaints.push_back(Format("a text does not fit: \"{}\" in {}", text, label->OwnNode().Path()));
        } else if (label->BreaksWord())
            complaints.push_back(Format("a word is cut across lines: \"{}\" in {}", text, label->OwnNode().Path()));
    }
    return complaints;
}

} // namespace Zandrel::Drive
