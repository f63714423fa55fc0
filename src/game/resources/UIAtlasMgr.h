#pragma once

#include "game/kernel/SingletonObject.h"
#include "game/resources/ResourceTypes.h"

namespace Zandrel {

enum class ELanguageType;

enum class EAtlasType { Lobby, MulLanguage, Game, NineGrid, Start, Count };
ENUM_NAMES(EAtlasType, Lobby, MulLanguage, Game, NineGrid, Start, Count)

/// The five atlases of the interface, each loaded on first use and kept for the run, and its loose pictures.
/// A language sprite's name ends in its language's suffix, such as "_en". No language means the player's.
class UIAtlasMgr : public SingletonObject<UIAtlasMgr> {
public:
    using Language = std::optional<ELanguageType>;

    Shared<Atlas> GetSpriteAtlasByType(EAtlasType atlasType, Language eLanguage = {});
    /// An unknown name gives the lobby's atlas.
    Shared<Atlas> GetSpriteAtlasByName(std::string_view atlasName);
    /// Without keeping it.
    static Shared<Atlas> LoadAtlas(const std::string& atlasName, Language eLanguage = {});

    /// From `MulLanguage`, a language sprite comes in the player's language or else in English, and any other from
    /// whichever atlas has it.
    Shared<Sprite> GetSpriteByName(const std::string& spriteName, EAtlasType atlasType);
    Shared<Sprite> GetSpriteLoopFind(const std::string& spriteName);
    /// A built-in picture.
    Shared<Sprite> GetSpriteByResources(const std::string& spriteName) const;
    /// A picture of "System/Texture/Picture/".
    Shared<Sprite> GetSpriteByTexture(const std::string& spriteName) const;
    /// A picture of "System/Texture/MulLanguage/" by its English name: in the player's language or else in English.
    Shared<Sprite> GetSpriteByMulTexture(const std::string& spriteName) const;

    static bool IsLanguageImage(std::string_view spriteName, ELanguageType lanType);
    /// For a language sprite, true and its name in `targetLan`.
    static bool IsInMulLanguageAtlas(std::string_view spriteName, ELanguageType targetLan, std::string& newSpriteName);

private:
    Shared<Sprite> SpriteOf(const std::string& spriteName, EAtlasType atlasType, Language language = {});

    Dict<EAtlasType, Shared<Atlas>> m_atlases;
    Dict<ELanguageType, Shared<Atlas>> m_mulLanguageAtlas;
};

} // namespace Zandrel
