#pragma once

#include <string>

#include "engine/core/Action.h"

namespace Engine {

enum class EScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// What the app asks of the system around it. Whoever hosts the app listens, and carries it out.
namespace Shell {

/// A web or "mailto:" address. It may name the player, so it is not for the log.
void OpenAddress(const std::string& address);
Signal<const std::string&>& OnOpenAddress();

void SetOrientation(EScreenOrientation orientation);
Signal<EScreenOrientation>& OnSetOrientation();

} // namespace Shell
} // namespace Engine
