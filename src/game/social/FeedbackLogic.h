#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The player's feedback to the operator.
// TODO(social): idle.
class FeedbackLogic : public Object {
public:
    void ShowFeedbackWindow();
};

} // namespace Zandrel
