#pragma once

#include <functional>

#include "engine/core/Action.h"
#include "engine/core/Format.h"

namespace Engine {

/// Turns text keys into the player's language. The game supplies the look-up.
namespace Translation {

/// A text that begins with this is a key.
constexpr char KeyMark = '^';

/// The translator is given the key without its mark. Until there is one, a key stands for itself.
void SetTranslator(std::function<std::string(std::string_view key)> translator);
/// Makes every label look its key up again.
void LanguageChanged();
/// The translation of a key; any other text as it is.
std::string Resolve(std::string_view textOrKey);

} // namespace Translation

/// A text or a key, with the values for its placeholders: what it takes to say it again in another language.
/// Whoever shows one derives from this.
class TranslatedText {
public:
    TranslatedText();
    TranslatedText(const TranslatedText&) = delete;

protected:
    ~TranslatedText();

    /// Called for each one that exists.
    virtual void OnLanguageChanged() = 0;
    void KeepArguments(std::initializer_list<FormatArg> arguments);
    bool HasArguments() const { return !m_arguments.empty(); }
    /// Translates a key and fills in the kept values.
    std::string Compose(std::string_view textOrKey) const;

private:
    friend void Translation::LanguageChanged();

    /// A `FormatArg` only looks at its text, so the texts are kept beside them.
    List<FormatArg> m_arguments;
    List<std::string> m_argumentTexts;
};

} // namespace Engine
