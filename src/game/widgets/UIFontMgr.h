#pragma once

#include "game/kernel/SingletonObject.h"

namespace Zandrel {

enum class ELanguageType;

/// Swaps the three default fonts for others in Russian. Fonts go by name, as `Label::SetFont` takes them; an empty name
/// means that there is no such font.
class UIFontMgr : public SingletonObject<UIFontMgr> {
public:
    static constexpr std::string_view DEFAULT_FONT_NAME_BOLD = "HKExplorerSharp-Medium_bold";
    static constexpr std::string_view DEFAULT_FONT_NAME_THIN = "HKExplorerSharp-Regular_thin";
    static constexpr std::string_view DEFAULT_FONT_NAME_BOLD_2 = "HKExplorerSharp-Bold";
    static constexpr std::string_view DEFAULT_FONTASSET_NAME_BOLD = "HKExplorerSharp-Medium_bold SDF";
    static constexpr std::string_view DEFAULT_FONTASSET_NAME_THIN = "HKExplorerSharp-Regular_thin SDF";
    static constexpr std::string_view DEFAULT_FONTASSET_NAME_BOLD_2 = "HKExplorerSharp-Bold SDF";

    /// Give it the font that the template named. Any but the defaults comes back unchanged.
    std::string GetFontByLan(const std::string& font, ELanguageType language);
    std::string GetFontAssetByLan(const std::string& fontAsset, ELanguageType language);

    /// From the downloaded fonts, or else the built-in ones. Labels can use the name from then on.
    std::string LoadFontByName(const std::string& name) const;
    std::string LoadFontAssetByName(const std::string& name) const;

private:
    static constexpr std::string_view m_sFontPath = "System/Font/";

    /// The font that stands for one default, and the language that it was loaded for.
    struct Slot {
        std::optional<ELanguageType> language;
        std::string font;
    };

    void OnCreated() override;
    std::string FontFor(const std::string& font, ELanguageType language, bool isAsset);

    Dict<std::string, Slot> m_slots;
};

} // namespace Zandrel
