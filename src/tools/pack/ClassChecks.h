#pragma once

#include "tools/pack/Catalog.h"

namespace Pack {

/// Fails on each row of a table that names a class of the game by which the game finds what the row is for, when no
/// such class is there: the game would pass over the row without a word. A jump's window is a template of the code
/// folder (every window has one, named after its class); a pop-up function's check is the class whose name the game
/// forms from the row's kind and the name of its id.
void CheckClassesNamedByTables(const std::string& codeFolder, const List<Source>& templates, const Tables& tables,
                               Faults& faults);

/// Fails on each built-in activity whose banner names no picture of the activity centre's: its entry would show a
/// blank card.
void CheckBannersNamedByTables(const Catalog& catalog, Faults& faults);

} // namespace Pack
