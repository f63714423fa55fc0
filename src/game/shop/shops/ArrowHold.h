#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
}

namespace Zandrel {

/// The press-and-hold of a count's arrows, as the R-coin windows have them: a held arrow steps first half a second
/// after the press, then every 50 ms until it is let go. One arrow at a time: a new press starts over.
class ArrowHold {
public:
    /// Tells the window of a press, of each frame that it lasts, and of the release on this arrow.
    static void Listen(const Ref<Button>& arrow, Action<> down, Action<> downing, Action<> up);

    void Press();
    /// Calls `step` when the held arrow's next step is due; nothing while none is held.
    void Holding(const Action<>& step);
    void Release();
    bool IsHeld() const { return m_downNextTime != 0; }

private:
    static constexpr int64_t FirstRepeatMs = 500;
    static constexpr int64_t RepeatMs = 50;

    /// Milliseconds of the service's clock at which the held arrow steps next; 0 while none is held.
    int64_t m_downNextTime = 0;
};

} // namespace Zandrel
