/*
 * Redraws the player's frame from the current user data each time Refresh runs, which begins by
 * hiding all three nodes.
 */
#include "game/profile/badges/PlayerIcon.h"

#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {

REGISTER_COMPONENT(PlayerIcon)

void PlayerIcon::Refresh() {
    defaultFrame->SetActive(false);
    headFrame->OwnNode().SetActive(false);
    headIcon->SetActive(false);
    const int frameId = UserData().m_iHeadFrameId;
    if (frameId == 0) return defaultFrame->SetActive(true);
    headFrame->OwnNode().SetActive(true);
    // Any result but 1 hides the frame's node again, and the plain frame does not step in for it.
    headFrame->RefreshShow(frameId, {this, [this](int placed) { headFrame->OwnNode().SetActive(placed == 1); }},
                           FrameSize);
}

} // namespace Zandrel
