/*
 * Resolves text keys through a replaceable translator and tells all living texts when the language
 * changes. Each text enters a global set on construction and leaves it on destruction. It keeps
 * its pattern's values, so the same key can be composed again in another language.
 */
#include "engine/text/Translation.h"

#include "engine/scene/Loop.h"

namespace Engine {
namespace {

constexpr std::size_t MostArguments = 8;

std::function<std::string(std::string_view)> s_translator;
const bool s_joined = Loop::Join(EPhase::Reset, [] { s_translator = nullptr; });

/// Never destroyed, as a tree that is still standing at exit reaches for it.
std::unordered_set<TranslatedText*>& LivingTexts() {
    static auto& texts = *new std::unordered_set<TranslatedText*>();
    return texts;
}

// Moves the values one by one from the span into the parameter pack, because the braced list below
// needs a count known at compile time. Three values take three recursive steps; the limit ends the
// instantiation.
template <class... Taken>
std::string FormatAll(std::string_view pattern, std::span<const FormatArg> rest, const Taken&... taken) {
    if constexpr (sizeof...(Taken) < MostArguments)
        if (!rest.empty()) return FormatAll(pattern, rest.subspan(1), taken..., rest.front());
    return FormatList(pattern, {taken...});
}

} // namespace

void Translation::SetTranslator(std::function<std::string(std::string_view)> translator) {
    s_translator = std::move(translator);
    LanguageChanged();
}

void Translation::LanguageChanged() {
    for (TranslatedText* text : LivingTexts()) Guarded([text] { text->OnLanguageChanged(); });
}

std::string Translation::Resolve(std::string_view textOrKey) {
    if (!textOrKey.starts_with(KeyMark)) return std::string(textOrKey);
    return s_translator ? s_translator(textOrKey.substr(1)) : std::string(textOrKey.substr(1));
}

TranslatedText::TranslatedText() {
    LivingTexts().insert(this);
}

TranslatedText::~TranslatedText() {
    LivingTexts().erase(this);
}

void TranslatedText::KeepArguments(std::initializer_list<FormatArg> arguments) {
    // Thrown before anything is replaced, so the earlier values survive.
    if (arguments.size() > MostArguments) throw Error(Format("A text takes {} values at most", MostArguments));
    List<std::string> texts;
    for (const FormatArg& argument : arguments) texts.emplace_back(argument.text);
    m_argumentTexts = std::move(texts);
    m_arguments.assign(arguments);
    // Points each value at its own copy, once the strings have reached their final place.
    for (int i = 0; i < m_arguments.Count(); ++i) m_arguments[i].text = m_argumentTexts[i];
}

std::string TranslatedText::Compose(std::string_view textOrKey) const {
    const std::string text = Translation::Resolve(textOrKey);
    return m_arguments.empty() ? text : FormatAll(text, m_arguments);
}

} // namespace Engine
