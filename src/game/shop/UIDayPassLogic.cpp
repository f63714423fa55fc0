#include "game/shop/UIDayPassLogic.h"

#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/DataDirectDayPass.h"

namespace Zandrel {

void UIDayPassLogic::RemoveDirectDayPass(int bigBookId) {
    UserData().m_listDierectDayPass.RemoveIf([&](const auto& offer) { return offer->m_iBigBookId == bigBookId; });
}

void UIDayPassLogic::AddDayPass(int bigBookId, int expireTime) {
    m_directDayPasses.Set(bigBookId, expireTime);
}

} // namespace Zandrel
