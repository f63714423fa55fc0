/*
 * Finds interface sprites in atlases, built-in assets and loose pictures, and switches names with
 * a language suffix to the player's language, with English to fall back on. Sprite lookups in
 * atlases go through GetSpriteAtlasByType, which fills two caches: one by language for the
 * language atlas, one by type for the others. The player's language is read anew on each lookup
 * that needs it, so a change takes effect without clearing either cache.
 */
#include "game/resources/UIAtlasMgr.h"

#include "engine/gfx/Atlas.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {
namespace {

constexpr auto AtlasPath = "System/Atlas/";
constexpr auto TexturePath = "System/Texture/Picture/";
constexpr auto TextureMulPath = "System/Texture/MulLanguage/";
// InLanguage cuts this many characters whatever the name ends in, so language suffixes have to be
// as long as "_en".
constexpr std::size_t SuffixLength = 3;
/// By `EAtlasType`.
const List<std::string> AtlasNames = {"ui_hall", "ui_mulLanguage", "ui_story", "ui_grid9", "ui_start"};

ELanguageType CurrentLanguage() {
    return DataCenter::Get()->m_dataCenterUser->m_curLanguage.value();
}

std::string SuffixOf(ELanguageType language) {
    return DataCenter::GetLanguage2LastName(language, true);
}

std::string FolderOf(ELanguageType language) {
    return DataCenter::GetLanguageFolderName(language, true);
}

// "shop_en" with the suffix "_fr" gives "shop_fr". The name must have at least three characters,
// or the unsigned subtraction wraps and nothing is cut.
std::string InLanguage(std::string_view spriteName, ELanguageType language) {
    return Concat(spriteName.substr(0, spriteName.size() - SuffixLength), SuffixOf(language));
}

Shared<Sprite> InternalSprite(const std::string& path) {
    return FileSystemMgr::Get() ? FileSystemMgr::Get()->GetSpriteFromInternal(path) : nullptr;
}

} // namespace

Shared<Atlas> UIAtlasMgr::GetSpriteAtlasByType(EAtlasType atlasType, Language eLanguage) {
    // Also turns away `Count`, whose value 5 lies past the last name at index 4.
    if (!AtlasNames.HasIndex(static_cast<int>(atlasType))) return {};
    // value_or evaluates its argument either way, so the user's data must exist even when a
    // language is passed.
    const ELanguageType language = eLanguage.value_or(CurrentLanguage());
    Shared<Atlas>& atlas =
        atlasType == EAtlasType::MulLanguage ? m_mulLanguageAtlas.GetOrAdd(language) : m_atlases.GetOrAdd(atlasType);
    // A failed load leaves the entry null, so the next call tries again.
    if (!atlas) atlas = LoadAtlas(AtlasNames[static_cast<int>(atlasType)], language);
    return atlas;
}

Shared<Atlas> UIAtlasMgr::GetSpriteAtlasByName(std::string_view atlasName) {
    const int index = AtlasNames.IndexOf(atlasName);
    // The cast relies on the names standing in enum order: "ui_story" is at index 2, which is
    // `Game`.
    return GetSpriteAtlasByType(index < 0 ? EAtlasType::Lobby : static_cast<EAtlasType>(index));
}

Shared<Atlas> UIAtlasMgr::LoadAtlas(const std::string& atlasName, Language eLanguage) {
    if (atlasName == "ui_start") return Assets::LoadBuiltIn<Atlas>("Atlas/ui_start");
    // The folder is joined to the file name without a separator, so it has to bring its own
    // closing slash. Other atlases have none: "System/Atlas/ui_hall/ui_hall".
    const std::string folder = atlasName == "ui_mulLanguage" ? FolderOf(eLanguage.value_or(CurrentLanguage())) : "";
    return ResLoader::LoadSpriteAtlasInternal(Concat(AtlasPath, atlasName, "/", folder, atlasName));
}

Shared<Sprite> UIAtlasMgr::SpriteOf(const std::string& spriteName, EAtlasType atlasType, Language language) {
    const Shared<Atlas> atlas = GetSpriteAtlasByType(atlasType, language);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

Shared<Sprite> UIAtlasMgr::GetSpriteByName(const std::string& spriteName, EAtlasType atlasType) {
    if (atlasType != EAtlasType::MulLanguage) return SpriteOf(spriteName, atlasType);
    std::string translated;
    // For a player with the suffix "_fr", "shop_en" is sought as "shop_fr" in that language's
    // atlas, then as "shop_en" in the English one. A name without a language suffix goes through
    // the atlases unchanged.
    if (!IsInMulLanguageAtlas(spriteName, CurrentLanguage(), translated)) return GetSpriteLoopFind(spriteName);
    const Shared<Sprite> sprite = SpriteOf(translated, atlasType);
    return sprite ? sprite : SpriteOf(InLanguage(spriteName, ELanguageType::EN), atlasType, ELanguageType::EN);
}

Shared<Sprite> UIAtlasMgr::GetSpriteLoopFind(const std::string& spriteName) {
    // Enum order decides when two atlases hold the same name. Atlases not yet cached are loaded on
    // the way, up to the first match.
    for (const EAtlasType type : EnumValues<EAtlasType>())
        if (Shared<Sprite> sprite = SpriteOf(spriteName, type)) return sprite;
    return {};
}

Shared<Sprite> UIAtlasMgr::GetSpriteByResources(const std::string& spriteName) const {
    return Sprite::FromTexture(Assets::LoadBuiltIn<Texture>(spriteName));
}

Shared<Sprite> UIAtlasMgr::GetSpriteByTexture(const std::string& spriteName) const {
    return InternalSprite(TexturePath + spriteName);
}

Shared<Sprite> UIAtlasMgr::GetSpriteByMulTexture(const std::string& spriteName) const {
    // InLanguage needs three characters to cut; a shorter name is answered with null, without a
    // log.
    if (spriteName.size() < SuffixLength) return {};
    const auto pathIn = [&](ELanguageType language) {
        return Concat(TextureMulPath, FolderOf(language), InLanguage(spriteName, language));
    };
    Shared<Sprite> sprite;
    if (IsLanguageImage(spriteName, ELanguageType::EN)) sprite = InternalSprite(pathIn(CurrentLanguage()));
    if (!sprite && CurrentLanguage() != ELanguageType::EN) sprite = InternalSprite(pathIn(ELanguageType::EN));
    if (!sprite) Log::Error("未找到对应的多语言资源，默认英语也没有找到" + pathIn(ELanguageType::EN));
    return sprite;
}

bool UIAtlasMgr::IsLanguageImage(std::string_view spriteName, ELanguageType lanType) {
    const std::string suffix = SuffixOf(lanType);
    // Every string ends with an empty suffix, so a language without one would otherwise claim
    // every name.
    return !suffix.empty() && spriteName.ends_with(suffix);
}

bool UIAtlasMgr::IsInMulLanguageAtlas(std::string_view spriteName, ELanguageType targetLan,
                                      std::string& newSpriteName) {
    for (const ELanguageType language : EnumValues<ELanguageType>()) {
        if (!IsLanguageImage(spriteName, language)) continue;
        // Written only when a suffix matched; after false the caller's string is as it was.
        newSpriteName = InLanguage(spriteName, targetLan);
        return true;
    }
    return false;
}

} // namespace Zandrel
