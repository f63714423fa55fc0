#pragma once

#include "tools/pack/Tables.h"

namespace Pack {

/// Fails on each line of a book's chapters that the reader could not show as written: a choice's feedback whose
/// attributes are not five whole numbers, or that names a feedback row the content lacks.
void CheckBookScripts(const List<Source>& sources, const Tables& tables, Faults& faults);

} // namespace Pack
