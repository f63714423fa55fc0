/*
 * Answers text requests from two tables of `Config`. Most go to the downloaded `mul_language`, and
 * `ExcerptText` goes to the built-in excerpt table. Nothing is kept between calls.
 */
#include "game/config/Texts.h"

#include "game/config/Config.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/playerdata/ELanguageType.h"

namespace Zandrel {

std::string Text(std::string_view key, TextArgs parameters) {
    return Config::Get()->mul_language->GetTextValue(key, parameters);
}

std::string TryText(std::string_view keyOrText, TextArgs parameters) {
    return Config::Get()->mul_language->TryGetTextValue(keyOrText, parameters);
}

std::string TextInCase(std::string_view key, EMulTextType textCase, TextArgs parameters) {
    const ConfigMulLanguageDic& texts = *Config::Get()->mul_language;
    switch (textCase) {
        case EMulTextType::Normal: return texts.GetTextValue(key, parameters);
        case EMulTextType::Upper: return texts.GetTextUpperValue(key, parameters);
        case EMulTextType::Lower: return texts.GetTextLowerValue(key, parameters);
        case EMulTextType::FirstUpper: return texts.GetTextFirstUpperValue(key, parameters);
    }
    // Reached only by a value cast from outside the enumeration, as each of the four cases
    // returns.
    return "";
}

// Only the text changes, no number is parsed. A new language with a decimal comma needs a case
// here; otherwise it shows the point.
std::string ShownNumber(std::string_view number) {
    switch (CurrentLanguage()) {
        case ELanguageType::SP:
        case ELanguageType::FR:
        case ELanguageType::GE:
        case ELanguageType::PO:
        case ELanguageType::IT:
        case ELanguageType::RU:
        case ELanguageType::ID: return Strings::Replace(number, ".", ",");
        default: return std::string(number);
    }
}

// Works once `LoadResourcesConfig` has run, when `Text` may still have no table to read.
std::string ExcerptText(std::string_view key, TextArgs parameters) {
    return Config::Get()->resources_excerpt_language->GetTextValue(key, parameters);
}

} // namespace Zandrel
