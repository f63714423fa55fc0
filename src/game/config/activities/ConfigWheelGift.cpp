/*
 * Groups the loaded prizes by wheel, starting afresh after each load.
 */
#include "game/config/activities/ConfigWheelGift.h"

namespace Zandrel {

void ConfigWheelGiftList::OnLoaded() {
    typeDatas.clear();
    for (const auto& row : values()) typeDatas.GetOrAdd(row->type).push_back(row);
}

} // namespace Zandrel
