#pragma once

#include "game/config/Texts.h"
#include "game/config/core/ConfigTable.h"

namespace Zandrel {

enum class ELanguageType;

/// The language that texts are looked up in.
ELanguageType CurrentLanguage();

struct ConfigMulLanguage : ConfigRowAutoParse {
    /// The English text stands in for an empty one, and for a language without a column.
    const std::string& In(ELanguageType language) const;

    std::string wordKey;
    std::string lanEn;
    std::string lanSp;
    std::string lanFr;
    std::string lanGe;
    std::string lanPo;
    std::string lanRu;
    std::string lanId;
    FIELDS(ConfigMulLanguage, wordKey, lanEn, lanSp, lanFr, lanGe, lanPo, lanRu, lanId)
};

/// Texts by key, in the current language. "Texts.h" has the short ways to them.
class ConfigLanguageTable : public TConfigDictionary<ConfigMulLanguage, std::string> {
public:
    /// What a text key begins with.
    static constexpr std::string_view m_sPrefix = "^text";

    /// A key without a text is logged, and gives an empty one. Without parameters the braces stay as they are.
    std::string GetTextValue(std::string_view key, TextArgs parameters = {}) const;
    /// The same, but a default that is not empty takes the place of a missing text and of its log line.
    std::string getTextValue(std::string_view key, std::string_view defaultValue, TextArgs parameters = {}) const;
    /// What is no key comes back unchanged.
    std::string TryGetTextValue(std::string_view key, TextArgs parameters = {}) const;

protected:
    /// Empty when there is none.
    virtual std::string FindText(std::string_view key) const;
};

/// The texts built into the program, for what shows before the download.
class ConfigExcerptLanguageList : public ConfigLanguageTable {};

/// The downloaded texts, which fall back on the built-in ones.
class ConfigMulLanguageDic : public ConfigLanguageTable {
public:
    std::string GetTextUpperValue(std::string_view key, TextArgs parameters = {}) const;
    std::string GetTextLowerValue(std::string_view key, TextArgs parameters = {}) const;
    /// Lower case but for the first character.
    std::string GetTextFirstUpperValue(std::string_view key, TextArgs parameters = {}) const;

private:
    std::string FindText(std::string_view key) const override;
};

} // namespace Zandrel
