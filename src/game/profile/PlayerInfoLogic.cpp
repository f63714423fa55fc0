#include "game/profile/PlayerInfoLogic.h"

namespace Zandrel {

void PlayerInfoLogic::SetPlayInfoData(const Shared<PlayerInfoData>& info) {}

int PlayerInfoLogic::GetPlayerScore() const {
    return m_score;
}

void PlayerInfoLogic::UpdatePlayerScore(int score) {
    m_score = score;
}

} // namespace Zandrel
