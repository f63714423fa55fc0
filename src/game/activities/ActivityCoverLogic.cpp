#include "game/activities/ActivityCoverLogic.h"

namespace Zandrel {

std::string ActivityCoverLogic::GetCoverPrefix() const {
    return "";
}

} // namespace Zandrel
