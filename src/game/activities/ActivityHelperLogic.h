#pragma once

#include "game/lobby/LobbyRecords.h"

namespace Zandrel {

/// Questions that span several activities. Nothing reads or writes the map yet.
class ActivityHelperLogic : public Object {
public:
    Dict<std::string, RedInfo> bannerRedDotDic;
};

} // namespace Zandrel
