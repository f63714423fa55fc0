/*
 * Asks for the file with an empty callback, since nothing is shown here.
 */
#include "game/widgets/props/UrlIcon.h"

#include "game/resources/FileSystemMgr.h"

namespace Zandrel {

REGISTER_COMPONENT(UrlIcon)

void UrlIcon::SetProperty(const std::string& path) {
    FileSystemMgr::Get()->LoadFileFromDisk(path, {});
}

} // namespace Zandrel
