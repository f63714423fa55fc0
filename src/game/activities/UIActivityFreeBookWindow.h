#pragma once

#include "game/ui/UIWindow.h"

namespace Zandrel {

/// The ticket-free activity's list of books, one `UIFreeBookItem` each.
// TODO(activities): the window itself; until then it lists no books.
class UIActivityFreeBookWindow : public UIWindow {
public:
    /// The ids of the ticket-free books the window shows.
    Shared<List<int>> GetLoadBooks() const { return m_loadBooks; }

private:
    Shared<List<int>> m_loadBooks = MakeShared<List<int>>();
};

} // namespace Zandrel
