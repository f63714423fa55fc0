#include "game/lobby/BookLogCollection.h"

namespace Zandrel {

void BookLogCollection::OnAppPause() {}

void BookLogCollection::OnAppResume() {}

void BookLogCollection::OnReload() {}

} // namespace Zandrel
