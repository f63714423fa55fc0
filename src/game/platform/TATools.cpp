#include "game/platform/TATools.h"

namespace Zandrel {

void TATools::Init() {}

void TATools::SendChapterStart() {}

} // namespace Zandrel
