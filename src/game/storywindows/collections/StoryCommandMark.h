#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

enum class ECollectType;

/// Once a book's collection of this kind has entries, the reading HUD shows its button beside the fitting room's, the
/// first time such a window closes.
void RevealCollectionButton(ECollectType type, bool hasEntries);

/// The mark of a window that a story command opened and the player closes: closing it ends the command's wait once.
/// The same window opened later from the reading HUD does not move the story on.
///
/// A fast-forward passes the command without waiting, so it sets no mark; a close that comes before the command's
/// wait has begun still ends it, since the story keeps the tap until a wait takes it.
class StoryCommandMark {
public:
    /// Unless the story is fast-forwarding.
    void Set();
    bool IsSet() const { return m_set; }
    /// Ends the command's wait if the mark is set, and clears it.
    void Release();
    /// Without ending the wait.
    void Clear() { m_set = false; }

private:
    bool m_set = false;
};

} // namespace Zandrel
