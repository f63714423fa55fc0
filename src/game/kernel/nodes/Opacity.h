#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The opacity of every picture, text and sprite in a subtree, active or not. Their running tweens are stopped first.
/// A `FadeSymbol` caps the alpha on its node.
namespace Extend {

/// An image in exactly this colour is left alone.
constexpr Color UnfadedMarker{171, 205, 239, 0};

void SetOpacity(const Ref<Node>& node, float alpha);
/// `completed` runs once, after the last fade; at once when there is nothing to fade, and never if one is stopped.
void FadeTo(const Ref<Node>& node, float alpha, float seconds, Action<> completed = {});

} // namespace Extend

} // namespace Zandrel
