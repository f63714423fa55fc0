/*
 * Collects named definitions from a template's markup and resolves "$name" words against them. A
 * theme stores pointers to markup elements instead of copies, so whatever owns the markup has to
 * stay alive. Lookups try a theme's own tables first and then its outer theme, while imports merge
 * into the theme's own tables.
 */
#include "engine/templates/Theme.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/scene/Loop.h"
#include "engine/templates/Template.h"

namespace Engine {
namespace {

// The order of the members matters: the theme is built from the two before it, and `source` keeps
// alive the markup that its definitions point to.
struct CommonTheme {
    Shared<Template> source = Assets::LoadBuiltIn<Template>(Template::ThemePath);
    Markup none;
    Theme theme{source ? source->Root() : none, nullptr};
};

std::unique_ptr<CommonTheme> s_common;
// The next call of Common loads the theme afresh, so no reference to it may be kept across a
// reset.
const bool s_joined = Loop::Join(EPhase::Reset, [] { s_common.reset(); });

} // namespace

const Theme& Theme::Common() {
    if (!s_common) s_common = std::make_unique<CommonTheme>();
    return s_common->theme;
}

Color Theme::ColorOf(std::string_view name) {
    Color color;
    if (!ParseValue(Common().ValueOf(name, "Theme"), color)) throw Error(Format("${} is not a colour", name));
    return color;
}

bool Theme::IsDefinition(const Markup& element) {
    return element.name == "Value" || element.name == "Style" || element.name == "Piece" || element.name == "Import";
}

// With an outer theme the include pattern is inherited, and an "includes" on this root is not
// read.
Theme::Theme(const Markup& root, const Theme* outer)
    : m_outer(outer), m_includePattern(outer ? outer->m_includePattern : root.attributes.Get("includes")) {
    Define(root);
}

void Theme::Define(const Markup& root) {
    for (const Markup& element : root.children) {
        if (element.name == "Import") {
            Import(element);
        } else if (IsDefinition(element)) {
            Definitions& kind = element.name == "Value" ? m_values : element.name == "Style" ? m_styles : m_pieces;
            const std::string name = element.attributes.Get("name");
            // Names are unique within a kind, imports included, but a value and a style may share
            // one.
            if (name.empty() || !kind.TryAdd(name, &element))
                throw TemplateError(element.place, Format("a {} needs a name of its own", element.name));
        }
    }
}

void Theme::Import(const Markup& element) {
    const std::string path = element.attributes.Get("from");
    const Shared<Template> imported = Assets::Find<Template>(path);
    if (!imported) throw TemplateError(element.place, Format("there is no template \"{}\"", path));
    // Recorded before its definitions are read, so a repeated import of the same path adds nothing
    // and circular imports come to an end.
    if (m_imports.TryAdd(path, imported)) Define(imported->Root());
}

// The member pointer picks the table to search, so the same kind is searched at every level and an
// inner definition hides an outer one.
const Markup* Theme::Find(Definitions Theme::*kind, std::string_view name) const {
    const Markup* own = (this->*kind).Get(name);
    return own || !m_outer ? own : m_outer->Find(kind, name);
}

Shared<Template> Theme::TemplateFor(std::string_view elementName) const {
    if (m_includePattern.empty()) return {};
    return Assets::LoadBuiltIn<Template>(Format(m_includePattern, elementName));
}

std::string Theme::ValueOf(std::string_view name, std::string_view place) const {
    const size_t slash = name.find('/');
    const Markup* definition = Find(&Theme::m_values, name.substr(0, slash));
    if (!definition) throw TemplateError(place, Format("the theme has no value ${}", name));
    const std::string value = definition->attributes.Get("is");
    if (slash == std::string_view::npos) return value;
    // A percentage that cannot be read counts as 100.
    const int percent = std::clamp(Numbers::ParseInt(name.substr(slash + 1)).value_or(100), 0, 100);
    // Only the first seven characters are kept, so the new alpha replaces one that the value
    // already has. For "ink/60", 60 * 255 / 100 is 153, which appends "99".
    return Format("{}{:02X}", value.substr(0, std::size("#RRGGBB") - 1), percent * 255 / 100);
}

std::string Theme::Substitute(std::string_view text, std::string_view place) const {
    if (!Strings::Contains(text, "$")) return std::string(text);
    List<std::string> words = Strings::Split(text, ' ');
    // The rest of the word is the name, so punctuation must stand apart. A lone "$" or "$5" stays
    // as it is, and an inserted value is not searched for further names.
    for (std::string& word : words)
        if (word.size() > 1 && word[0] == '$' && Strings::IsLetter(static_cast<unsigned char>(word[1])))
            word = ValueOf(std::string_view(word).substr(1), place);
    return Strings::Join(words, " ");
}

} // namespace Engine
