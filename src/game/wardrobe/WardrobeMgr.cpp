#include "game/wardrobe/WardrobeMgr.h"

namespace Zandrel {

void WardrobeMgr::Release() {}

void WardrobeMgr::AddItem(int itemId, int count, bool isNotice) {}

} // namespace Zandrel
