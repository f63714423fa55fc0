/*
 * Looks up activity logics by type; a type that is not registered gives an empty handle.
 */
#include "game/kernel/LogicMgr.h"

namespace Zandrel {

Ref<SystemActivityLogic> LogicMgr::GetSystemActivityLogic(EActivityType type) const {
    return systemActivityLogicDic.Get(type);
}

Ref<CustomActivityLogic> LogicMgr::GetCustomActivityLogic(ECustomActivity type) const {
    return customActivityLogicDic.Get(type);
}

} // namespace Zandrel
