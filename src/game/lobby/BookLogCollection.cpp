#include "game/lobby/BookLogCollection.h"

namespace Zandrel {

void BookLogCollection::OnAppPause() {}

void BookLogCollection::OnAppResume() {}

void BookLogCollection::OnReload() {}

void BookLogCollection::AddBookLog(const UserReadLinkLog& log) {}

void BookLogCollection::InitBookLog() {}

} // namespace Zandrel
