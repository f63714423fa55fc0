#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The tester's console.
// TODO(tester): idle.
class DebugTools {
public:
    /// The console opened the current book.
    static inline bool m_bToolsOpenBook = false;
    static void ShowDebug(bool shown);
};

} // namespace Zandrel
