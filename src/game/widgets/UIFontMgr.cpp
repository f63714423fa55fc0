#include "game/widgets/UIFontMgr.h"

#include "engine/text/Font.h"
#include "game/playerdata/ELanguageType.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {

REGISTER_COMPONENT(UIFontMgr)

namespace {

struct FontSwap {
    std::string_view font, russian;
    bool isAsset;
};

constexpr FontSwap Swaps[] = {
    {UIFontMgr::DEFAULT_FONT_NAME_BOLD, "Gravity-Bold_bold", false},
    {UIFontMgr::DEFAULT_FONT_NAME_THIN, "Gravity-Regular_thin", false},
    {UIFontMgr::DEFAULT_FONT_NAME_BOLD_2, "Gravity-Bold_bold", false},
    {UIFontMgr::DEFAULT_FONTASSET_NAME_BOLD, "Gravity-Bold_bold SDF", true},
    {UIFontMgr::DEFAULT_FONTASSET_NAME_THIN, "Gravity-Regular_thin SDF", true},
    {UIFontMgr::DEFAULT_FONTASSET_NAME_BOLD_2, "Gravity-Bold_bold SDF", true},
};

/// Lets `name` stand for the asset's font, or else for the built-in one's.
std::string Register(const std::string& name, Shared<FontAsset> asset) {
    if (!asset) asset = Assets::LoadBuiltIn<FontAsset>("Font/" + name);
    if (!asset) return {};
    // The font's own name may differ from `name`, and the alias is what ties the two together.
    Font::AddAlias(name, asset->fontName);
    return name;
}

} // namespace

void UIFontMgr::OnCreated() {
    SingletonObject::OnCreated();
    // Templates may name the defaults before anything has been downloaded.
    for (const FontSwap& swap : Swaps) Register(std::string(swap.font), {});
}

std::string UIFontMgr::GetFontByLan(const std::string& font, ELanguageType language) {
    return FontFor(font, language, false);
}

std::string UIFontMgr::GetFontAssetByLan(const std::string& fontAsset, ELanguageType language) {
    return FontFor(fontAsset, language, true);
}

std::string UIFontMgr::FontFor(const std::string& font, ELanguageType language, bool isAsset) {
    const FontSwap* swap = std::ranges::find(Swaps, font, &FontSwap::font);
    // Plain fonts and font assets share the table, so a default that is asked for through the
    // other kind's getter comes back unchanged, like an unknown name.
    if (swap == std::end(Swaps) || swap->isAsset != isAsset) return font;

    Slot slot = m_slots.Get(font);
    // A slot without a language matches no request, so the first one loads. A failed load is kept
    // as an empty name until another language is asked for.
    if (slot.language == language) return slot.font;
    const std::string name(language == ELanguageType::RU ? swap->russian : swap->font);
    slot = {language, isAsset ? LoadFontAssetByName(name) : LoadFontByName(name)};
    m_slots.Set(font, slot);
    return slot.font;
}

std::string UIFontMgr::LoadFontByName(const std::string& name) const {
    return Register(name, FileSystemMgr::Get() ? ResLoader::LoadFont(Concat(m_sFontPath, name)) : nullptr);
}

std::string UIFontMgr::LoadFontAssetByName(const std::string& name) const {
    return Register(name, FileSystemMgr::Get() ? ResLoader::LoadTMPFont(Concat(m_sFontPath, name)) : nullptr);
}

} // namespace Zandrel
