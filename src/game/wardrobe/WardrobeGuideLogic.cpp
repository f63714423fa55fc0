#include "game/wardrobe/WardrobeGuideLogic.h"

namespace Zandrel {

void WardrobeGuideLogic::RoleTrack() {}

} // namespace Zandrel
