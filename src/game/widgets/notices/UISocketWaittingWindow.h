#pragma once

#include "game/ui/waiting/UIWaittingWindow.h"

namespace Zandrel {

/// The push channel's waiting overlay. It is a window of its own, so that a web reply does not hide it.
class UISocketWaittingWindow : public UIWaittingWindow {};

} // namespace Zandrel
