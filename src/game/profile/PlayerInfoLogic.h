#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct PlayerInfoData;

/// Other players' profiles.
// TODO(profile): idle.
class PlayerInfoLogic : public Object {
public:
    void SetPlayInfoData(const Shared<PlayerInfoData>& info);
};

} // namespace Zandrel
