#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// Setting a text, shortened to what its label has room for. The value is never taken as a key.
namespace TextExtension {

/// As much as fits the label's width on one line, with "..."; the whole of it when not even the dots fit.
void SetTextWithPerfectWidth(const Ref<Label>& text, const std::string& value);
/// As much as the label's rectangle shows, less three characters, with "…".
void SetTextWithEllipsis(const Ref<Label>& text, const std::string& value);

} // namespace TextExtension

} // namespace Zandrel
