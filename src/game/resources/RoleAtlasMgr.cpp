/*
 * Fetches an atlas of the static root and picks one sprite from it.
 */
#include "game/resources/RoleAtlasMgr.h"

#include "engine/gfx/Atlas.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {

Shared<Sprite> RoleAtlasMgr::LoadSprite(const std::string& atlasId, std::string_view spName, bool& isExist) const {
    const Shared<Atlas> atlas = ResLoader::LoadSpriteAtlasFromStatic(atlasId);
    isExist = bool(atlas);
    // `isExist` speaks for the atlas alone: whatever GetSprite answers, null included, is passed
    // on without a log.
    if (atlas) return atlas->GetSprite(spName);
    const DataCenterUser& user = *DataCenter::Get()->m_dataCenterUser;
    Log::Error("加载本地静态图集 {0} 失败,BookId={1}, ChapterId={2}", atlasId, user.m_iCurBookId, user.m_iCurChapterId);
    return {};
}

} // namespace Zandrel
