#pragma once

#include "engine/canvas/layout/Layout.h"

/// The steps that groups and fitters are made of.
namespace Engine::LayoutPass {

/// Changes whenever earlier measurements may be out of date.
uint64_t Stamp();
/// How many times a group has arranged its members, on either axis.
uint64_t Arrangements();

/// What the node's sources ask for, and the same with its own size and its `LayoutItem` applied.
SizeHint MeasureContent(Node& node, int axis);
SizeHint Measure(Node& node, int axis);
/// Zero when the node has none.
float OwnSize(Node& node, int axis);

/// Gives the node a size that does not become its own.
void Resize(Node& node, int axis, float size);
/// The same for a child of a group, with its distance from the group's left or top edge.
void Place(Node& child, int axis, float offset, float size);

bool IsIgnored(const Node& node);
bool IsStretched(const Node& node, int axis);

} // namespace Engine::LayoutPass
