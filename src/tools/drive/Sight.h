#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
}

/// What a player could see and touch right now.
namespace Zandrel::Drive::Sight {

/// The active node with a component of this class; empty when there is none.
Ref<Node> Window(std::string_view className);
/// The classes of the active windows, lowest first.
List<std::string> OpenWindows();

/// Active, not faded out, and at least partly on the screen and inside its clips.
bool IsShown(const Node& node);
/// The part of the node on the screen and inside its clips, in screen units.
Rect ShownRect(const Node& node);
/// The shown labels that hold any text. With `scrolledAway`, also those that scrolling could bring into sight.
List<Ref<Label>> Labels(bool scrolledAway = false);
/// Those among them that contain the text, or whose key it is if it begins with "^". Exact matches come first.
List<Ref<Label>> LabelsWith(std::string_view text, bool scrolledAway = false);
/// The active nodes that "WINDOW/id" or "WINDOW/id/id" names. "id[2]" is the third of that name.
List<Ref<Node>> NodesAt(std::string_view path);
/// Those that the path names, parked ones too, that lie nearer a label with the text than any other of them: the
/// control that goes with a title, even while its list keeps it out of sight as too far away.
List<Ref<Node>> NodesBy(std::string_view path, std::string_view text);
/// The nodes that a tap would reach as a control.
List<Ref<Node>> Controls();

/// The middle of the part of the node that shows, in screen units.
Vec2 PointOf(const Node& node);
/// Whether a tap there would go to the node, to something in it, or to the control that it is part of.
bool IsReachable(const Ref<Node>& node);

/// The shown nodes that have a text, a control or an id, indented.
std::string Tree(const Ref<Node>& root = {});
/// Shown texts that are cut off by accident, break a word across lines or are still keys, one complaint each.
List<std::string> Blemishes();

} // namespace Zandrel::Drive::Sight
