#pragma once

// The scene module in one include.

#include "engine/core/Core.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Delay.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scenes.h"
