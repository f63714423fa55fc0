/*
 * Gets a feedback style by the id of its row.
 */
#include "game/config/story/ConfigOptionFB.h"

namespace Zandrel {

Shared<ConfigOptionFB> ConfigOptionFBList::GetConfig(int _id) const {
    return Find(_id);
}

} // namespace Zandrel
