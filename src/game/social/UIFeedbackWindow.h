#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Shows the player's feedback form.
// TODO(social): the window. Until it exists the mail composer takes the message.
class UIFeedbackWindow {
public:
    static void ShowWindow(int type);
};

} // namespace Zandrel
