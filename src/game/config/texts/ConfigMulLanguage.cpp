/*
 * Turns text keys into text in the player's current language. The public getters lead to
 * getTextValue, which takes the text from FindText, fills in the parameters, and falls back to a
 * default. FindText picks the row's column through ConfigMulLanguage::In.
 */
#include "game/config/texts/ConfigMulLanguage.h"

#include "game/config/Config.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

ELanguageType CurrentLanguage() {
    const Ref<DataCenter> data = DataCenter::Get();
    // Without a data centre, the language is the enum's zero value.
    return data ? data->m_dataCenterUser->m_curLanguage.value() : ELanguageType();
}

const std::string& ConfigMulLanguage::In(ELanguageType language) const {
    // The return type must stay a reference, as In hands out a reference to one of the row's own
    // fields.
    const auto orEnglish = [this](const std::string& text) -> auto& {
        return text.empty() ? lanEn : text;
    };
    switch (language) {
        case ELanguageType::SP: return orEnglish(lanSp);
        case ELanguageType::FR: return orEnglish(lanFr);
        case ELanguageType::GE: return orEnglish(lanGe);
        case ELanguageType::PO: return orEnglish(lanPo);
        case ELanguageType::RU: return orEnglish(lanRu);
        case ELanguageType::ID: return orEnglish(lanId);
        default: return lanEn;
    }
}

std::string ConfigLanguageTable::GetTextValue(std::string_view key, TextArgs parameters) const {
    return getTextValue(key, "", parameters);
}

std::string ConfigLanguageTable::getTextValue(std::string_view key, std::string_view defaultValue,
                                              TextArgs parameters) const {
    const std::string text = FindText(key);
    // Text is formatted only when there are parameters; otherwise braces in it stay as they are.
    if (!text.empty()) return parameters.size() > 0 ? FormatList(text, parameters) : text;
    // A missing text is an error only if the caller gave no default.
    if (defaultValue.empty()) Log::Error("#ERR#加载多语言配置出错{}", key);
    return std::string(defaultValue);
}

std::string ConfigLanguageTable::TryGetTextValue(std::string_view key, TextArgs parameters) const {
    // Text without the prefix is taken as ready to show and comes back unchanged, with the
    // parameters unused.
    return key.starts_with(m_sPrefix) ? GetTextValue(key, parameters) : std::string(key);
}

std::string ConfigLanguageTable::FindText(std::string_view key) const {
    const auto row = Find(key);
    return row ? row->In(CurrentLanguage()) : "";
}

std::string ConfigMulLanguageDic::GetTextUpperValue(std::string_view key, TextArgs parameters) const {
    return Strings::ToUpper(GetTextValue(key, parameters));
}

std::string ConfigMulLanguageDic::GetTextLowerValue(std::string_view key, TextArgs parameters) const {
    return Strings::ToLower(GetTextValue(key, parameters));
}

// The whole text is lowered before its first letter is raised, so "NEW Story" becomes "New story".
std::string ConfigMulLanguageDic::GetTextFirstUpperValue(std::string_view key, TextArgs parameters) const {
    const std::string text = GetTextLowerValue(key, parameters);
    return Strings::ToUpper(Strings::Substring16(text, 0, 1)) + Strings::Substring16(text, 1);
}

std::string ConfigMulLanguageDic::FindText(std::string_view key) const {
    const std::string text = ConfigLanguageTable::FindText(key);
    // The second table is asked without parameters, so placeholders remain in its text for the
    // caller to fill.
    return text.empty() ? Config::Get()->resources_excerpt_language->GetTextValue(key) : text;
}

} // namespace Zandrel
