#include "game/wardrobe/WardrobeUtil.h"

#include "engine/gfx/Sprite.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {

Shared<Sprite> WardrobeUtil::GetItemSprite(const std::string& resName) {
    if (!FileSystemMgr::Get()->wardrobeFileSystem()->FindLocalFileInfo(resName)) return {};
    return ResLoader::LoadSprite(resName + "/icon_" + resName);
}

} // namespace Zandrel
