#include "game/profile/HeadFrameLogic.h"

namespace Zandrel {

// TODO(profile): no head pictures are kept yet.
void HeadFrameLogic::UpdateHeadSculpture(const std::string& headIcon) {}

// TODO(profile): the service grants the frame with the purchase; no frames are shown yet.
void HeadFrameLogic::AddVipHeadFrame() {}

} // namespace Zandrel
