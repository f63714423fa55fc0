#pragma once

#include "game/kernel/Prelude.h"

/// The wardrobe guide that a new player meets on the way in: its reward, while reading or at the lobby's start, and
/// its pages at the lobby's start. The driver goes through them as a player would.
namespace Zandrel::Drive::WardrobeGuideWay {

/// The guide's reward or one of its pages is on the screen.
bool IsShown();
/// The button that a player taps to go on through the guide; empty while none can be reached.
Ref<Node> ButtonToGoOn();

} // namespace Zandrel::Drive::WardrobeGuideWay
