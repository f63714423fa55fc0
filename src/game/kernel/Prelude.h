#pragma once

// What every game file starts from. It is precompiled: anything added here rebuilds the whole game when it changes.

#include "engine/scene/Scene.h"

namespace Zandrel {
using namespace Engine;
}
