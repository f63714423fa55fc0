#pragma once

#include "game/activities/ActivityLogic.h"

namespace Zandrel {

/// Books that are free for a time.
// TODO(activities): idle.
class FreeBookLogic : public CustomActivityLogic {
public:
    /// Whether the ticket-free activity lets the book be read without tickets now.
    // TODO(activities): while the activity runs, for a listed book that is no activity buy-out book. Until the
    // activity exists no book is free, so every chapter still costs its ticket.
    bool IsFreeBook(int bookId) const;

    List<int> m_listFreeBooks;
};

} // namespace Zandrel
