#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Label.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "tools/drive/Command.h"
#include "tools/drive/Sight.h"

namespace Zandrel::Drive {
namespace {

/// Screen units by which an edge may miss and still hold.
constexpr float EdgeTolerance = 1;
/// A node fainter than this is not seen.
constexpr float FaintestAlpha = 0.05f;

/// Only a client that has not started can take another shape, as on a new phone: windows fit themselves once.
void SetScreen(Driver& driver, const Line& line) {
    const List<std::string> sides = Strings::Split(line.Word(0), 'x');
    const std::optional<int> width = sides.Count() == 2 ? Numbers::ParseInt(sides[0]) : std::nullopt;
    const std::optional<int> height = sides.Count() == 2 ? Numbers::ParseInt(sides[1]) : std::nullopt;
    if (!width || !height || *width <= 0 || *height <= 0) throw Failure("a screen is WIDTHxHEIGHT, as 1080x2340");
    if (driver.HasStarted()) throw Failure("the screen changes only before the client starts, or after a restart");
    Screen::SetShape(*width, *height);
}

/// The screen rectangle of the one node that the path names, once it is there.
Rect RectAt(Driver& driver, const std::string& path) {
    driver.RunUntil([&] { return !Sight::NodesAt(path).empty(); }, path);
    return Canvas::ScreenRect(*Sight::NodesAt(path).front());
}

void Covers(Driver& driver, const Line& line) {
    const Rect rect = RectAt(driver, line.Word(0));
    const Rect screen = Screen::Bounds();
    const bool covers = rect.min.x <= screen.min.x + EdgeTolerance && rect.min.y <= screen.min.y + EdgeTolerance &&
                        rect.max.x >= screen.max.x - EdgeTolerance && rect.max.y >= screen.max.y - EdgeTolerance;
    if (!covers)
        throw Failure(Format("{} spans {:.0f} to {:.0f} across and {:.0f} to {:.0f} from the top, not the whole {}x{}",
                             line.Word(0), rect.min.x, rect.max.x, screen.max.y - rect.max.y, screen.max.y - rect.min.y,
                             screen.max.x, screen.max.y));
}

void Clears(Driver& driver, const Line& line) {
    const Rect rect = RectAt(driver, line.Word(0));
    const float fromTop = Screen::Bounds().max.y - rect.max.y;
    const float fromBottom = rect.min.y - Screen::Bounds().min.y;
    const float top = line.Number(1), bottom = line.Number(2);
    if (fromTop < top - EdgeTolerance || fromBottom < bottom - EdgeTolerance)
        throw Failure(
            Format("{} comes to {:.0f} from the top and {:.0f} from the bottom; {:.0f} and {:.0f} must stay clear",
                   line.Word(0), fromTop, fromBottom, top, bottom));
}

/// The picture of an image, or the font of a label.
std::string DrawnWith(const Node& node) {
    if (const Image* image = node.Peek<Image>(); image && image->GetSprite()) return image->GetSprite()->name;
    if (const RawImage* raw = node.Peek<RawImage>(); raw && raw->GetTexture()) return raw->GetTexture()->name;
    if (const Label* label = node.Peek<Label>()) return label->FontName();
    return "";
}

/// "WINDOW/id", or the name of a node anywhere, as on a sheet that `preview` shows.
Ref<Node> NodeAt(const std::string& path) {
    const List<Ref<Node>> nodes = Sight::NodesAt(path);
    if (!nodes.empty()) return nodes.front();
    return path.find('/') == std::string::npos ? Node::FindAnywhere(path) : nullptr;
}

void Draws(Driver& driver, const Line& line) {
    const std::string& path = line.Word(0);
    const std::string& wanted = line.Word(1);
    const auto draws = [&] {
        const Ref<Node> node = NodeAt(path);
        return node && DrawnWith(*node).ends_with(wanted);
    };
    if (driver.TryUntil(draws)) return;
    const Ref<Node> node = NodeAt(path);
    throw Failure(!node ? path + " is not there"
                        : Format("{} draws \"{}\", not \"{}\"", path, DrawnWith(*node), wanted));
}

/// Waits until no text at or under it is cut or shrunk past its style's least, the faults that `shot` names.
void Fits(Driver& driver, const Line& line) {
    const std::string& path = line.Word(0);
    std::string complaint;
    const auto fits = [&] {
        Layout::Flush();
        const Ref<Node> node = NodeAt(path);
        complaint = node ? "" : path + " is not there";
        if (!node) return false;
        const std::string where = Concat(" in ", node->Path());
        for (const std::string& one : Sight::Blemishes())
            if (Strings::Contains(one, where)) complaint = one;
        return complaint.empty();
    };
    if (driver.TryUntil(fits)) return;
    throw Failure(complaint);
}

/// The texts and controls at or under a node that the player must see whole: not those that a scroll view or clip
/// shows in turn, nor those faded out.
List<Ref<Node>> MustShowWhole(const Node& root) {
    List<Ref<Node>> nodes;
    for (const Ref<Label>& label : root.GetAllInChildren<Label>()) nodes.push_back(label->GetNode());
    for (const Ref<Control>& control : root.GetAllInChildren<Control>()) nodes.push_back(control->GetNode());
    return nodes.Filter([](const Ref<Node>& node) {
        return CanvasState::Of(node.Get()).tint.a > FaintestAlpha && !Clip::WorldRectAround(*node);
    });
}

/// Waits until every text and control at or under it lies on the screen, none of it past an edge.
void OnScreen(Driver& driver, const Line& line) {
    const std::string& path = line.Word(0);
    std::string complaint;
    const auto inside = [&] {
        Layout::Flush();
        const Ref<Node> root = NodeAt(path);
        complaint = root ? "" : path + " is not there";
        if (!root) return false;
        const Rect screen = Screen::Bounds();
        for (const Ref<Node>& node : MustShowWhole(*root)) {
            const Rect rect = Canvas::ScreenRect(*node);
            if (rect.min.x >= screen.min.x - EdgeTolerance && rect.max.x <= screen.max.x + EdgeTolerance &&
                rect.min.y >= screen.min.y - EdgeTolerance && rect.max.y <= screen.max.y + EdgeTolerance)
                continue;
            const Label* label = node->Peek<Label>();
            complaint =
                Format("{}{} spans {:.0f} to {:.0f} across and {:.0f} to {:.0f} from the top, past the {}x{} screen",
                       node->Path(), label ? Format(" \"{}\"", label->VisibleText()) : "", rect.min.x, rect.max.x,
                       screen.max.y - rect.max.y, screen.max.y - rect.min.y, screen.max.x, screen.max.y);
            return false;
        }
        return true;
    };
    if (driver.TryUntil(inside)) return;
    throw Failure(complaint);
}

/// Waits until every text at or under it keeps that many units off the node's left and right sides, as a text must
/// inside a button's border.
void Sides(Driver& driver, const Line& line) {
    const std::string& path = line.Word(0);
    const float room = line.Number(1);
    std::string complaint;
    const auto spared = [&] {
        Layout::Flush();
        const Ref<Node> root = NodeAt(path);
        complaint = root ? "" : path + " is not there";
        if (!root) return false;
        const Rect outer = Canvas::ScreenRect(*root);
        for (const Ref<Label>& label : root->GetAllInChildren<Label>()) {
            const std::string text = label->VisibleText();
            for (const Rect& box : label->BoxesOf(text)) {
                const float left = Canvas::LocalToScreen(label->OwnNode(), box.min).x - outer.min.x;
                const float right = outer.max.x - Canvas::LocalToScreen(label->OwnNode(), box.max).x;
                if (left >= room - EdgeTolerance && right >= room - EdgeTolerance) continue;
                complaint = Format(
                    "\"{}\" in {} comes {:.0f} from the left side and {:.0f} from the right; {:.0f} must stay clear",
                    text, label->OwnNode().Path(), left, right, room);
                return false;
            }
        }
        return true;
    };
    if (driver.TryUntil(spared)) return;
    throw Failure(complaint);
}

/// Waits until the two nodes lie apart, neither over any of the other, as a hint must beside the text it points along.
void Apart(Driver& driver, const Line& line) {
    const std::string &first = line.Word(0), &second = line.Word(1);
    Rect one, other;
    const auto apart = [&] {
        Layout::Flush();
        const Ref<Node> a = NodeAt(first), b = NodeAt(second);
        if (!a || !b) return false;
        one = Canvas::ScreenRect(*a);
        other = Canvas::ScreenRect(*b);
        const float across = std::min(one.max.x, other.max.x) - std::max(one.min.x, other.min.x);
        const float down = std::min(one.max.y, other.max.y) - std::max(one.min.y, other.min.y);
        return across <= EdgeTolerance || down <= EdgeTolerance;
    };
    if (driver.TryUntil(apart)) return;
    if (!NodeAt(first) || !NodeAt(second)) throw Failure(Format("{} or {} is not there", first, second));
    throw Failure(Format("{} ({:.0f} to {:.0f} from the top) and {} ({:.0f} to {:.0f}) lie over each other", first,
                         Screen::Bounds().max.y - one.max.y, Screen::Bounds().max.y - one.min.y, second,
                         Screen::Bounds().max.y - other.max.y, Screen::Bounds().max.y - other.min.y));
}

/// "edges [even] PATH PATH...": what each path names, taken together as one span across (a row of cards, say), starts
/// where the others start and ends where they end; with even, as far from the screen's right side as from its left.
void Edges(Driver& driver, const Line& line) {
    const bool even = line.Word(0) == "even";
    List<std::string> paths;
    for (int i = even ? 1 : 0; i < line.Count(); ++i) paths.push_back(line.Word(i));
    if (paths.Count() < (even ? 1 : 2)) throw Failure("edges needs two paths, or even and one");
    std::string complaint;
    const auto lined = [&] {
        Layout::Flush();
        std::optional<Rect> first;
        for (const std::string& path : paths) {
            const List<Ref<Node>> nodes = Sight::NodesAt(path);
            if (nodes.empty()) {
                complaint = path + " is not there";
                return false;
            }
            Rect span = Canvas::ScreenRect(*nodes.front());
            for (const Ref<Node>& node : nodes) span = span.Union(Canvas::ScreenRect(*node));
            const Rect screen = Screen::Bounds();
            const float left = span.min.x - screen.min.x, right = screen.max.x - span.max.x;
            complaint = Format("{} lies {:.0f} from the left side and {:.0f} from the right", path, left, right);
            if (even && std::abs(left - right) > EdgeTolerance) return false;
            if (!first) first = span;
            if (std::abs(span.min.x - first->min.x) > EdgeTolerance ||
                std::abs(span.max.x - first->max.x) > EdgeTolerance) {
                complaint += Format(", where {} starts at {:.0f} and ends at {:.0f}", paths.front(),
                                    first->min.x - screen.min.x, first->max.x - screen.min.x);
                return false;
            }
        }
        return true;
    };
    if (driver.TryUntil(lined)) return;
    throw Failure(complaint);
}

/// Where a text of the label shows, box by box, in screen units: the label's own rectangle is often wider.
List<Rect> ShownTextBoxes(const Label& label) {
    const Rect shown = Sight::ShownRect(label.OwnNode());
    List<Rect> boxes;
    for (const Rect& box : label.BoxesOf(label.VisibleText())) {
        const Vec2 one = Canvas::LocalToScreen(label.OwnNode(), box.min),
                   other = Canvas::LocalToScreen(label.OwnNode(), box.max);
        const Rect onScreen = Rect{{std::min(one.x, other.x), std::min(one.y, other.y)},
                                   {std::max(one.x, other.x), std::max(one.y, other.y)}}
                                  .Intersection(shown);
        if (!onScreen.IsEmpty()) boxes.push_back(onScreen);
    }
    return boxes;
}

bool Overlap(const Rect& one, const Rect& other) {
    const float across = std::min(one.max.x, other.max.x) - std::max(one.min.x, other.min.x);
    const float down = std::min(one.max.y, other.max.y) - std::max(one.min.y, other.min.y);
    return across > EdgeTolerance && down > EdgeTolerance;
}

/// Checks that no text at or under the first node that shows lies under any of the others where they show, as the
/// page must keep its words clear of what floats over it. It checks the page as it stands, so that one still
/// scrolling is not passed once a text has slid out from under.
void Uncovered(Driver&, const Line& line) {
    Layout::Flush();
    const std::string& path = line.Word(0);
    const Ref<Node> root = NodeAt(path);
    if (!root) throw Failure(path + " is not there");
    for (int i = 1; i < line.Count(); ++i) {
        const Ref<Node> cover = NodeAt(line.Word(i));
        if (!cover || !Sight::IsShown(*cover)) continue;
        const Rect over = Sight::ShownRect(*cover);
        for (const Ref<Label>& label : root->GetAllInChildren<Label>()) {
            if (!Sight::IsShown(label->OwnNode())) continue;
            for (const Rect& box : ShownTextBoxes(*label)) {
                if (!Overlap(box, over)) continue;
                throw Failure(
                    Format("\"{}\" in {} ({:.0f} to {:.0f} across, {:.0f} to {:.0f} from the top) lies under {}",
                           label->VisibleText(), label->OwnNode().Path(), box.min.x, box.max.x,
                           Screen::Bounds().max.y - box.max.y, Screen::Bounds().max.y - box.min.y, line.Word(i)));
            }
        }
    }
}

/// Waits until every control at or under the first node lies within the second, as a list's entries within the view
/// that shows them, where `onscreen` passes over what a clip shows in turn.
void Within(Driver& driver, const Line& line) {
    const std::string &inner = line.Word(0), &outer = line.Word(1);
    std::string complaint;
    const auto within = [&] {
        Layout::Flush();
        const Ref<Node> root = NodeAt(inner), frame = NodeAt(outer);
        complaint = root && frame ? "" : Format("{} or {} is not there", inner, outer);
        if (!root || !frame) return false;
        const Rect bounds = Canvas::ScreenRect(*frame);
        for (const Ref<Control>& control : root->GetAllInChildren<Control>()) {
            const Rect rect = Canvas::ScreenRect(control->OwnNode());
            if (rect.min.x >= bounds.min.x - EdgeTolerance && rect.max.x <= bounds.max.x + EdgeTolerance) continue;
            complaint = Format("{} spans {:.0f} to {:.0f} across, past {} from {:.0f} to {:.0f}",
                               control->OwnNode().Path(), rect.min.x, rect.max.x, outer, bounds.min.x, bounds.max.x);
            return false;
        }
        return true;
    };
    if (driver.TryUntil(within)) return;
    throw Failure(complaint);
}

const bool s_registeredScreenCommands = Command::Register({
    {"screen", "WxH", "gives the phone a screen of that shape; before the client starts", SetScreen, false},
    {"draws", "WINDOW/id|id NAME", "waits until its picture, or its label's font, has a name that ends so", Draws},
    {"covers", "WINDOW[/id]", "checks that it spans the whole screen", Covers},
    {"clears", "WINDOW[/id] TOP BOTTOM", "checks that it keeps that many units off the top and the bottom edge",
     Clears},
    {"sides", "WINDOW[/id] UNITS",
     "waits until every text at or under it keeps that many units off its left and right sides", Sides},
    {"apart", "WINDOW/id WINDOW/id", "waits until the two lie apart, neither over the other", Apart},
    {"edges", "[even] WINDOW/id WINDOW/id...",
     "waits until what each names, all of it as one, spans the same part across; even, as far from either side", Edges},
    {"uncovered", "WINDOW[/id] WINDOW/id...",
     "checks that no text at or under the first that shows lies under any of the others where they show", Uncovered},
    {"within", "WINDOW[/id] WINDOW/id", "waits until every control at or under the first lies across within the second",
     Within},
    {"fits", "WINDOW[/id]", "waits until every text at or under it shows whole, at a size its style allows", Fits},
    {"onscreen", "WINDOW[/id]", "waits until every text and control at or under it lies whole on the screen", OnScreen},
});

} // namespace
} // namespace Zandrel::Drive
