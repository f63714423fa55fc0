#pragma once

#include "game/kernel/Prelude.h"
#include "game/lobby/EBookState.h"

namespace Zandrel {

class DataOfficialBook;

/// Decides how a book is entered and paid for, and hands it to the reader.
// TODO(lobby): idle.
class LobbyBookInfoLogic : public Object {
public:
    EBookState GetBookState(const Shared<DataOfficialBook>& book) const;
    /// Whether the chapter was bought out.
    bool IsChapterUnlock(const Shared<DataOfficialBook>& book, int chapterId) const;
    /// The same, but a book bought whole has every chapter, and chapter 0 is the current one.
    bool IsCurrentChapterUnlock(const Shared<DataOfficialBook>& book, int chapterId = 0) const;
    bool IsFreeTicket(const Shared<DataOfficialBook>& book, int chapterId, bool isReset) const;

    /// The service's time when the book was entered; after a chapter's end, the seconds it took.
    int readTime = 0;
};

} // namespace Zandrel
