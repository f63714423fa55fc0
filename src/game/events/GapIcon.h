#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
}

namespace Zandrel {

/// Where an icon stands that a text makes room for with a run of blanks (spaces or ideographic spaces): the middle, in
/// x and in the label's own space, between the character before the blanks that start at `from` (in UTF-16 units of the
/// visible text) and the character after them. Nothing when the line breaks inside the blanks or either character is
/// missing.
std::optional<float> MiddleOfBlanks(const Label& label, int from);

} // namespace Zandrel
