#include "game/ui/UtilUI.h"

namespace Zandrel {

void UtilUI::RefreshUI() {}

} // namespace Zandrel
