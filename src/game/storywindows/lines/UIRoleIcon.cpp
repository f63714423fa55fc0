/*
 * Loads a role's portrait by name and puts it on the image when the load reports back. `m_asked`
 * holds the latest request, and the callback compares its own file with it.
 */
#include "game/storywindows/lines/UIRoleIcon.h"

#include "engine/canvas/CanvasKit.h"
#include "game/resources/FileSystemMgr.h"

namespace Zandrel {
namespace {

constexpr auto RoleFolder = "StoryEditor/role/";
constexpr int PortraitPriority = 255;

} // namespace

REGISTER_COMPONENT(UIRoleIcon)

void UIRoleIcon::SetProperty(const std::string& resName) {
    const auto files = FileSystemMgr::Get();
    if (!files) return;
    const std::string file = RoleFolder + resName;
    // Stored before the load starts, so that a callback that came at once would still match.
    m_asked = file;
    files->LoadFileFromDisk(file,
                            {this,
                             [this, file] {
                                 // A portrait asked for later wins over one that arrives late.
                                 if (m_asked != file) return;
                                 // Without a texture the image keeps the picture it had.
                                 if (const auto texture = FileSystemMgr::Get()->GetTexture(file))
                                     rawImage->SetTexture(texture);
                             }},
                            PortraitPriority);
}

} // namespace Zandrel
