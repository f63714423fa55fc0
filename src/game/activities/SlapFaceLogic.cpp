/*
 * Accepts the promotions' data and returns without keeping any.
 */
#include "game/activities/SlapFaceLogic.h"

namespace Zandrel {

void SlapFaceLogic::SetSlapFaceData(const std::string& key, const List<SlapFaceData>& images) {}

} // namespace Zandrel
