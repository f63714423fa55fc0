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

/// Where the middle of an icon `width` wide stands, in x, when the blanks at `from` are followed by a mark such as "?"
/// or ".": against the mark, as the word before it would stand, or as many blanks short of it as the run holds beyond
/// its first `room` (French writes "35 ?", English "35?"). Nothing where another character follows, where the icon
/// would reach over the character before the blanks, or where `MiddleOfBlanks` has nothing.
std::optional<float> BeforeMarkAfterBlanks(const Label& label, int from, int room, float width);

} // namespace Zandrel
