#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Image;
struct Sprite;
} // namespace Engine

namespace Zandrel {

enum class ELanguageType;

/// An image that a world parameter can replace, and that follows the language when its name ends in "_en".
///
///     <Image with="UIDynamicImage" imageKey="shop_banner" sprite="ui_hall/banner"/>
class UIDynamicImage : public Component {
public:
    /// The picture is in place, or there was none to load. It stays false when none could be found.
    bool m_bFinished = false;

private:
    void OnCreated() override;
    void OnStarted() override;

    void OnFileLanguageChanged(ELanguageType previous, ELanguageType language);
    void OnAtlasLanguageChanged(ELanguageType previous, ELanguageType language);
    std::string FileIn(ELanguageType language) const;
    Shared<Sprite> FindSpriteIn(ELanguageType language) const;
    /// `then` is dropped if another file is requested meanwhile.
    void RequestFile(const std::string& path, void (UIDynamicImage::*then)());
    void PlaceFileOrEnglish();
    void PlaceFile();
    bool Place(const Shared<Sprite>& sprite);

    std::string imageKey;
    /// By default the one on its node.
    OptionalRef<Image> image;
    FIELDS(UIDynamicImage, imageKey, image)

    /// What the parameter names, and what the template carried.
    std::string m_imageName;
    std::string m_spriteName;
    std::string m_resPath;
    ELanguageType m_nowLan{};
};

} // namespace Zandrel
