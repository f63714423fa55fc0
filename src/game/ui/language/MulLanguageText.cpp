/*
 * Fills a text from its key and fills it again when the language changes. SetText stores the key
 * and the parameters, so that OnLanguageChange can look the same text up later. LookUp builds the
 * string, while CurrentFont, FontFor, ApplyFont and ApplyText are the points where the derived
 * classes differ.
 */
#include "game/ui/language/MulLanguageText.h"

#include "engine/canvas/text/Label.h"
#include "engine/text/TextRenderer.h"
#include "game/kernel/LevelStartor.h"
#include "game/widgets/UIFontMgr.h"

namespace Zandrel {

REGISTER_COMPONENT(MulLanguageText)
REGISTER_COMPONENT(MulLanguageSdfText)
REGISTER_COMPONENT(MulLanguageSdfTextGame)

void MulLanguageText::OnCreated() {
    // Read before the base call, which may already swap the font. Later choices start from this
    // name and not from the font of the previous language.
    m_originalFont = CurrentFont();
    MulLanguageComponent::OnCreated();
}

void MulLanguageText::SetText(std::string key, EMulTextType type, List<std::string> parameters) {
    m_slanguageKey = std::move(key);
    m_parameters = std::move(parameters);
    ApplyText(LookUp(type));
}

std::string MulLanguageText::LookUp(EMulTextType type) const {
    std::string text = TextInCase(m_slanguageKey, type);
    // Placeholders count from zero: with the parameters 7 and 20, {0} becomes 7 and {1} becomes
    // 20.
    for (int i = 0; i < m_parameters.Count(); ++i) text = Strings::Replace(text, Concat('{', i, '}'), m_parameters[i]);
    return text;
}

void MulLanguageText::OnLanguageChange(ELanguageType preLan, ELanguageType nowLan) {
    // An empty key or an empty result leaves the present text standing.
    if (const std::string text = m_slanguageKey.empty() ? "" : LookUp(textType); !text.empty()) ApplyText(text);
    if (!LevelStartor::Get() || LevelStartor::Get()->domain == EDomain::Login) return;
    if (const std::string font = FontFor(m_originalFont, nowLan); !font.empty()) ApplyFont(font);
}

std::string MulLanguageText::CurrentFont() const {
    return GetNode()->Get<Label>()->FontName();
}

std::string MulLanguageText::FontFor(const std::string& original, ELanguageType language) const {
    return UIFontMgr::Get()->GetFontByLan(original, language);
}

void MulLanguageText::ApplyFont(const std::string& font) {
    GetNode()->Get<Label>()->SetFont(font);
}

void MulLanguageText::ApplyText(const std::string& text) {
    GetNode()->Get<Label>()->SetMarkup(text);
}

std::string MulLanguageSdfText::FontFor(const std::string& original, ELanguageType language) const {
    return UIFontMgr::Get()->GetFontAssetByLan(original, language);
}

std::string MulLanguageSdfTextGame::CurrentFont() const {
    return GetNode()->Get<TextRenderer>()->FontName();
}

void MulLanguageSdfTextGame::ApplyFont(const std::string& font) {
    GetNode()->Get<TextRenderer>()->SetFont(font);
}

void MulLanguageSdfTextGame::ApplyText(const std::string& text) {
    GetNode()->Get<TextRenderer>()->SetText(text);
}

} // namespace Zandrel
