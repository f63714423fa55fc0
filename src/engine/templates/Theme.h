#pragma once

#include "engine/core/Math.h"
#include "engine/core/Shared.h"
#include "engine/templates/Markup.h"

namespace Engine {

class Template;

/// Named values, styles and pieces: those of the shared theme, or those that one template adds to it.
class Theme {
public:
    /// The one at `Template::ThemePath`; empty when there is none.
    static const Theme& Common();
    /// A colour of the common theme, such as "gold" or "ink/60", for code that changes colours. Throws if unknown.
    static Color ColorOf(std::string_view name);
    /// True for the elements that define something instead of making a node.
    static bool IsDefinition(const Markup& element);

    /// Takes the definitions among the root's children. The root must outlive the theme.
    Theme(const Markup& root, const Theme* outer);

    /// Null when there is none.
    const Markup* Style(std::string_view name) const { return Find(&Theme::m_styles, name); }
    const Markup* Piece(std::string_view name) const { return Find(&Theme::m_pieces, name); }
    /// The template that an element of this name stands for; empty when there is none.
    Shared<Template> TemplateFor(std::string_view elementName) const;
    /// Replaces each "$name" word. "$name/40" is that colour at 40 % alpha.
    std::string Substitute(std::string_view text, std::string_view place) const;

private:
    using Definitions = Dict<std::string, const Markup*>;

    void Define(const Markup& root);
    void Import(const Markup& element);
    const Markup* Find(Definitions Theme::*kind, std::string_view name) const;
    std::string ValueOf(std::string_view name, std::string_view place) const;

    const Theme* m_outer;
    std::string m_includePattern;
    Definitions m_values, m_styles, m_pieces;
    Dict<std::string, Shared<Template>> m_imports;
};

} // namespace Engine
