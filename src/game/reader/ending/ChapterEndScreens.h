#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct OfficalComplateChapterRes;

/// What the player sees once the service has accepted a finished chapter. Each screen starts the next as it closes:
///
///     [limit task's reward | wheel] -> camera -> [awards | ad reward] -> pop-ups -> UIBookEndingWindow
class ChapterEndScreens {
public:
    static void Begin(const OfficalComplateChapterRes& res);
    /// From the camera's move on.
    static void EndChapter(const OfficalComplateChapterRes& res);
    /// From the pop-ups on.
    static void ShowBookEnd();
    /// Closes a wheel that is waiting for a prize which the reply does not have.
    static void CheckWheelWindow(const OfficalComplateChapterRes& res);

private:
    static void ShowAwards(const OfficalComplateChapterRes& res);
    static void OnAwardsClosed();
    static void ShowEndingWindow();
};

} // namespace Zandrel
