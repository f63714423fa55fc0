#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The player's level, experience and level-up rewards.
// TODO(profile): idle.
class PlayerLevelLogic : public Object {
public:
    int GetCurLevel() const;
    void TriggerReward();
    void SetPlayerLevelData(const std::string& json);
};

} // namespace Zandrel
