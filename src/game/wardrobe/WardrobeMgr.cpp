#include "game/wardrobe/WardrobeMgr.h"

namespace Zandrel {

void WardrobeMgr::Release() {}

} // namespace Zandrel
