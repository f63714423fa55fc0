/*
 * Swaps a node's picture for its edition in the new language whenever the user's language changes.
 * The name of the picture now showing is translated into the name to look for, first in the new
 * language and then in English. One component searches the sprite atlases, the other two load
 * single files through a shared search; if nothing turns up, the old picture stays.
 */
#include "game/ui/language/MulLanguagePictures.h"

#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/gfx/Atlas.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {
namespace {

// Replaces the last three characters, whatever they are: "title_cn" becomes "title_en". A name
// shorter than that is replaced whole, so "ab" gives "_en" instead of a length that wraps around.
std::string InEnglish(const std::string& name) {
    constexpr std::string_view Suffix = "_en";
    return Concat(name.substr(0, name.size() - std::min(name.size(), Suffix.size())), Suffix);
}

} // namespace

REGISTER_COMPONENT(MulLanguageImage)
REGISTER_COMPONENT(MulLanguageImage_Texture)
REGISTER_COMPONENT(MulLanguageRawImage)

void MulLanguageComponent::OnCreated() {
    UserData().m_curLanguage.AddCB({this, &MulLanguageComponent::OnLanguageChange}, true);
}

void MulLanguageImage::OnLanguageChange(ELanguageType preLan, ELanguageType nowLan) {
    const Ref<Image> image = GetNode()->Get<Image>();
    std::string name;
    // On success `name` receives the sprite's name in the new language, which the first search
    // uses.
    if (!image->GetSprite() || !UIAtlasMgr::IsInMulLanguageAtlas(image->GetSprite()->name, nowLan, name)) return;

    const auto find = [this](const std::string& spriteName, ELanguageType language) {
        const Shared<Atlas> atlas = UIAtlasMgr::Get()->GetSpriteAtlasByType(m_atlasType, language);
        return atlas ? atlas->GetSprite(spriteName) : nullptr;
    };
    Shared<Sprite> sprite = find(name, nowLan);
    // The English name is built from the sprite still showing, not from the translated name.
    if (!sprite) sprite = find(InEnglish(image->GetSprite()->name), ELanguageType::EN);
    if (!sprite) return;
    image->SetSprite(sprite);
    if (mSetNativeSize) image->SetNativeSize();
}

Shared<Texture> MulLanguageFilePicture::FindInLanguage(const std::string& name, ELanguageType language,
                                                       std::string_view complaint) {
    std::string path;
    // The English edition is the last one tried: only its absence is a missing picture.
    const auto load = [&](const std::string& file, ELanguageType folder) {
        // Stored outside the lambda so that the final warning can name the last path tried.
        path = Concat(PATHROOT, DataCenter::GetLanguageFolderName(folder, true), file);
        return folder == ELanguageType::EN ? ResLoader::LoadTexture(path) : ResLoader::FindTexture(path);
    };
    Shared<Texture> texture;
    if (std::string translated; UIAtlasMgr::IsInMulLanguageAtlas(name, language, translated))
        texture = load(translated, language);
    else
        Log::Warning("切换图集错误,不是多语言图片");
    // Also reached when the name has no translation. For English itself a second try is skipped.
    if (!texture && language != ELanguageType::EN) texture = load(InEnglish(name), ELanguageType::EN);
    if (!texture) Log::Warning("{}，默认英语也没找到{}", complaint, path);
    return texture;
}

void MulLanguageImage_Texture::OnLanguageChange(ELanguageType preLan, ELanguageType nowLan) {
    const Ref<Image> image = GetNode()->Get<Image>();
    if (!image->GetSprite()) return;
    const Shared<Texture> texture = FindInLanguage(image->GetSprite()->name, nowLan, "切换图集错误");
    if (!texture) return;
    // An Image draws sprites, so the loaded texture has to be wrapped in one first; the RawImage
    // below takes it directly.
    image->SetSprite(Sprite::FromTexture(texture));
    if (mSetNativeSize) image->SetNativeSize();
}

void MulLanguageRawImage::OnLanguageChange(ELanguageType preLan, ELanguageType nowLan) {
    const Ref<RawImage> image = GetNode()->Get<RawImage>();
    if (!image->GetTexture()) return;
    const Shared<Texture> texture = FindInLanguage(image->GetTexture()->name, nowLan, "切换图片错误");
    if (!texture) return;
    image->SetTexture(texture);
    if (mSetNativeSize) image->SetNativeSize();
}

} // namespace Zandrel
