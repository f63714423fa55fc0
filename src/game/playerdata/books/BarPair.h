#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Reads "first|second", as prefaces and teasers come. An empty text leaves both as they are.
void ReadBarPair(std::string_view text, std::string& first, std::string& second);

} // namespace Zandrel
