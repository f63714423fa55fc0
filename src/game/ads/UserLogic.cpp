#include "game/ads/UserLogic.h"

#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

void UserLogic::SetUserType(const std::string& layer) {
    DataCenter::Get()->m_dataCenterUser->m_UserLayer = layer;
}

} // namespace Zandrel
