#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Image;
class RawImage;
} // namespace Engine

namespace Zandrel {

/// One picture of a book, "Books/<book>/<folder>/<name>", on the sprite image or the texture image of its node. The
/// file is fetched first when the device lacks it. A late answer for a path that is no longer the one asked for is
/// dropped, so an icon that is reused shows its newest picture.
class UIBookItemIcon : public Component {
public:
    /// Called with the icon once the picture has loaded, or failed to.
    using OnFinished = Action<Ref<UIBookItemIcon>>;

    void SetProperty(const std::string& bookGlobalName, const std::string& secondPath, const std::string& iconName,
                     OnFinished cb = {});
    static std::string GetIamgePath(std::string_view bookGlobalName, std::string_view secondPath,
                                    std::string_view iconName);
    const std::string& ResPath() const { return m_resPath; }

private:
    void OnImageLoaded(const std::string& path);
    void OnImageLoadedFailed(const std::string& path);

    OptionalRef<Image> image;
    OptionalRef<RawImage> rawImage;
    FIELDS(UIBookItemIcon, image, rawImage)

    OnFinished mCB;
    std::string m_resPath;
};

} // namespace Zandrel
