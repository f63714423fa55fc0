#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct PlayerInfoData;

/// Other players' profiles.
// TODO(profile): idle.
class PlayerInfoLogic : public Object {
public:
    void SetPlayInfoData(const Shared<PlayerInfoData>& info);
    /// The player's closet score: the stars of the clothes owned.
    int GetPlayerScore() const;
    void UpdatePlayerScore(int score);

private:
    int m_score = 0;
};

} // namespace Zandrel
