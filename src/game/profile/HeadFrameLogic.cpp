#include "game/profile/HeadFrameLogic.h"

namespace Zandrel {

// TODO(profile): no head pictures are kept yet.
void HeadFrameLogic::UpdateHeadSculpture(const std::string& headIcon) {}

} // namespace Zandrel
