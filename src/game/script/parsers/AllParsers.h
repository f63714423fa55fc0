#pragma once

#include "game/script/BookScriptParser.h"

namespace Zandrel {

/// One of each parser, in the order in which they register. That order decides ties between patterns.
List<Shared<BookScriptParser>> CreateAllParsers();

} // namespace Zandrel
