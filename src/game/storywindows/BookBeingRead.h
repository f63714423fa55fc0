#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class DataOfficialBook;

/// The book the player is reading, as the player's books hold it.
Shared<DataOfficialBook> BookBeingRead();
/// Whether the chapter being read is bought out, so that its priced options cost nothing.
bool IsChapterBoughtOut();

} // namespace Zandrel
