#pragma once

#include "game/config/WorldParam.h"

namespace Zandrel {

using ConfigWardrobeParam = ConfigWorldParam;

/// The wardrobe's own tuning values, written and read as the world parameters are.
class ConfigWardrobeParamDic : public ConfigWorldParamDic {};

} // namespace Zandrel
