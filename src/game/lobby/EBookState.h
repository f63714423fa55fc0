#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Where a book stands for the player.
enum class EBookState {
    ComingSoon,
    OpenInTwoDaysLater,
    OpenInTwoDays,
    Unread,
    InProgress,
    ChapterEnd,
    ToBeContinue,
    Finished
};

} // namespace Zandrel
