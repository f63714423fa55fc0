#pragma once

#include "game/activities/ETaskKey.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// The player's level, experience and level-up rewards.
// TODO(profile): idle.
class PlayerLevelLogic : public Object {
public:
    int GetCurLevel() const;
    void TriggerReward();
    void SetPlayerLevelData(const std::string& json);
    /// The experience that a task report earns.
    // TODO(profile): earns nothing yet.
    void AddPlayerExp(ETaskKey taskKey, int num);
};

} // namespace Zandrel
