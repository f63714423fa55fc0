/*
 * Loads a book picture from disk and puts it on whichever of the two image components the node
 * has. SetProperty records the path and starts the load; OnImageLoaded applies the result only if
 * that path is still the current one, then calls the callback.
 */
#include "game/storywindows/things/UIBookItemIcon.h"

#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/RawImage.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {
namespace {

constexpr int IconPriority = 255;

} // namespace

REGISTER_COMPONENT(UIBookItemIcon)

std::string UIBookItemIcon::GetIamgePath(std::string_view bookGlobalName, std::string_view secondPath,
                                         std::string_view iconName) {
    // For example, "b1", "props" and "key" give "Books/b1/props/key".
    return Concat("Books/", bookGlobalName, "/", secondPath, "/", iconName);
}

void UIBookItemIcon::SetProperty(const std::string& bookGlobalName, const std::string& secondPath,
                                 const std::string& iconName, OnFinished cb) {
    // A component already set is kept; otherwise it is looked up on the icon's own node.
    if (!image) image = GetNode()->Get<Image>();
    if (!rawImage) rawImage = GetNode()->Get<RawImage>();
    if (!image && !rawImage)
        Log::Error("UIBookItemIcon.image and rawImage is null：{0}/{1}/{2}", bookGlobalName, secondPath, iconName);
    mCB = std::move(cb);
    m_resPath = GetIamgePath(bookGlobalName, secondPath, iconName);
    // The closure needs its own copy, since m_resPath changes with the next SetProperty.
    const std::string asked = m_resPath;
    FileSystemMgr::Get()->LoadFileFromDisk(asked, {this, [this, asked](const std::string&) { OnImageLoaded(asked); }},
                                           IconPriority);
}

void UIBookItemIcon::OnImageLoaded(const std::string& path) {
    // If A is asked for and then B, the answer for A ends here, without touching the picture or
    // calling the callback.
    if (path != m_resPath) return;
    if (image) {
        if (const auto sprite = ResLoader::LoadSprite(path))
            image->SetSprite(sprite);
        else
            OnImageLoadedFailed(path);
    }
    if (rawImage) {
        if (const auto texture = ResLoader::LoadTexture(path))
            rawImage->SetTexture(texture);
        else
            OnImageLoadedFailed(path);
    }
    if (mCB) mCB(this);
}

void UIBookItemIcon::OnImageLoadedFailed(const std::string& path) {
    Log::Error("下载图片资源失败{0}", path);
}

} // namespace Zandrel
