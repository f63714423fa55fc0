/*
 * Flattens a template's markup into a tree with one `Expanded` per node. Each element gathers its
 * attributes from styles, its own text and its user, and is then expanded by name as an include, a
 * piece, another template or a plain component. A `Scope` goes along to say whose parameters and
 * theme apply, and leads back to the user so that slots can take the user's children. The first
 * problem ends the expansion with a `TemplateError`.
 */
#include "engine/templates/Expansion.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/templates/Template.h"
#include "engine/templates/Theme.h"

namespace Engine {
namespace {

constexpr int DeepestExpansion = 96;
// Counts expanded elements rather than finished nodes: the use of a piece counts once for itself
// and once for the piece's root.
constexpr int MostNodes = 20000;

/// Where an element was written: inside which piece or template, with what parameters, and who used that.
struct Scope {
    const Theme& theme;
    /// Within its own definition a name means the component class.
    std::string_view defining;
    Attributes parameters;
    // The element whose children fill the slots, and the scope it was written in. Both are
    // borrowed and must outlive the expansion of the definition.
    const Markup* user = nullptr;
    const Scope* userScope = nullptr;
};

/// Later attributes replace earlier ones, but extra components add up.
void Overlay(Attributes& attributes, const Attributes& later) {
    // "with" lists are joined by a space, so "A" overlaid with "B" gives "A B". For other keys the
    // later value wins.
    for (const auto& [key, value] : later)
        attributes.Set(key, key == "with" ? Concat(attributes.Get(key), ' ', value) : value);
}

std::string Resolve(std::string text, const Scope& scope, std::string_view place) {
    // With the parameter `index` at 2, "row{index}" becomes "row2". The theme then substitutes in
    // the result.
    if (Strings::Contains(text, "{"))
        for (const auto& [name, value] : scope.parameters) text = Strings::Replace(text, Concat('{', name, '}'), value);
    return scope.theme.Substitute(text, place);
}

bool IsTrue(std::string_view value) {
    // Any other text counts as true, even "0".
    return !value.empty() && value != "false";
}

class Expander {
public:
    Expanded ExpandTemplate(const Template& source, const Attributes& given, const Markup* user,
                            const Scope* userScope) {
        const Theme theme(source.Root(), &Theme::Common());
        // The parameters start out empty: a template does not see those of its user. Values in
        // `given` were already resolved in the user's scope.
        const Scope scope{theme, source.name, {}, user, userScope};
        Expanded root = Expand(source.Root(), scope, given);
        root.isTemplateRoot = true;
        root.name = source.name;
        for (const char* packerSetting : {"path", "root"}) root.attributes.Remove(packerSetting);
        // A component class that shares the template's name belongs on the root, even if the
        // markup does not list it.
        if (ComponentType::Named(source.name) && !root.components.Contains(source.name))
            root.components.push_back(source.name);
        return root;
    }

private:
    /// The element's styles in their order, then its own attributes.
    Attributes Gather(const Markup& element, const Scope& scope, int depth = 0) {
        // With style="a b", the attributes of a come first, those of b replace them, and the
        // element's own replace both. Styles may use styles, hence the recursion and its limit.
        if (depth > DeepestExpansion) throw TemplateError(element.place, "styles refer to each other in a circle");
        Attributes gathered, own;
        for (const auto& [key, value] : element.attributes) own.Set(key, Resolve(value, scope, element.place));
        for (const std::string& name : Strings::SplitNonEmpty(own.Get("style"), ' ')) {
            const Markup* style = scope.theme.Style(name);
            if (!style) throw TemplateError(element.place, Format("there is no style \"{}\"", name));
            Overlay(gathered, Gather(*style, scope, depth + 1));
        }
        // These steer the expansion. Left in, they would be taken for component fields later on.
        for (const char* key : {"style", "if", "unless", "repeat", "slot"}) own.Remove(key);
        if (Theme::IsDefinition(element)) own.Remove("name");
        Overlay(gathered, own);
        return gathered;
    }

    /// `given` comes from the user of the piece or template whose root this is.
    Expanded Expand(const Markup& element, const Scope& scope, const Attributes& given = {}) {
        // The depth falls again on the way out, but the node count only grows, so it also stops
        // templates that are wide rather than deep.
        if (++m_depth > DeepestExpansion || ++m_nodes > MostNodes)
            throw TemplateError(element.place, "the template includes itself, or is too large");
        Attributes attributes = Gather(element, scope);
        Overlay(attributes, given);
        Expanded expanded = ExpandByName(element, scope, std::move(attributes));
        --m_depth;
        return expanded;
    }

    Expanded ExpandByName(const Markup& element, const Scope& scope, Attributes attributes) {
        if (element.name == "Include") {
            const std::string path = attributes.Get("from");
            const Shared<Template> included = Assets::Find<Template>(path);
            if (!included) throw TemplateError(element.place, Format("there is no template \"{}\"", path));
            attributes.Remove("from");
            return Use(element, scope, [&] { return ExpandTemplate(*included, attributes, &element, &scope); });
        }
        // Without the first test, a piece whose root bears its own name would expand itself until
        // the depth limit. Pieces are tried before templates.
        if (element.name != scope.defining && element.name != "Node") {
            if (const Markup* piece = scope.theme.Piece(element.name))
                return Use(element, scope, [&] { return ExpandPiece(*piece, attributes, element, scope); });
            if (const Shared<Template> included = scope.theme.TemplateFor(element.name))
                return Use(element, scope, [&] { return ExpandTemplate(*included, attributes, &element, &scope); });
        }
        return ExpandPlain(element, scope, attributes);
    }

    /// The user's children go to the slots, or below the root when the definition has none.
    template <class Definition>
    Expanded Use(const Markup& user, const Scope& scope, Definition expandDefinition) {
        // The definition must be expanded first, because its slots mark the children they take.
        Expanded expanded = expandDefinition();
        expanded.place = user.place;
        for (const Markup& child : user.children)
            if (!m_slotted.Remove(&child)) AppendChild(child, scope, expanded.children);
        return expanded;
    }

    Expanded ExpandPiece(const Markup& piece, Attributes given, const Markup& user, const Scope& userScope) {
        if (piece.children.size() != 1) throw TemplateError(piece.place, "a piece needs exactly one root");
        Scope scope{userScope.theme, user.name, {}, &user, &userScope};
        // The piece's attributes declare its parameters and their defaults. If it declares
        // title="OK" and is used with title="Go" and width="5", the parameter title is "Go", while
        // width is left in `given` and overlays the root.
        for (const auto& [name, fallback] : Gather(piece, userScope)) {
            scope.parameters.Set(name, given.Get(name, fallback));
            given.Remove(name);
        }
        Expanded expanded = Expand(piece.children[0], scope, given);
        expanded.name = user.name;
        return expanded;
    }

    Expanded ExpandPlain(const Markup& element, const Scope& scope, const Attributes& attributes) {
        Expanded expanded{element.name, element.place};
        // A style named like the component gives the defaults for each plain use of it, so it goes
        // in before the element's attributes.
        if (const Markup* defaults = scope.theme.Style(element.name)) expanded.attributes = Gather(*defaults, scope);
        Overlay(expanded.attributes, attributes);
        if (element.name != "Node") expanded.components.push_back(element.name);
        for (const std::string& name : Strings::SplitNonEmpty(expanded.attributes.Get("with"), ' '))
            if (!expanded.components.Contains(name)) expanded.components.push_back(name);
        expanded.attributes.Remove("with");
        for (const Markup& child : element.children) AppendChild(child, scope, expanded.children);
        return expanded;
    }

    void AppendChild(const Markup& element, const Scope& scope, List<Expanded>& siblings) {
        // Reads the element as written, before styles are gathered, so a style cannot supply these
        // settings.
        const auto setting = [&](const char* key, const char* fallback) {
            return Resolve(element.attributes.Get(key, fallback), scope, element.place);
        };
        if (Theme::IsDefinition(element) || !IsTrue(setting("if", "true")) || IsTrue(setting("unless", ""))) return;
        if (element.name == "Slot") return FillSlot(setting("name", ""), scope, siblings);
        if (!element.attributes.Contains("repeat")) return siblings.push_back(Expand(element, scope));

        const std::optional<int> count = Numbers::ParseInt(setting("repeat", ""));
        if (!count) throw TemplateError(element.place, "\"repeat\" needs a number");
        // A repeat of 3 gives `index` 0, 1, 2 and `number` 1, 2, 3. Zero or less gives no node.
        // The "if" and "unless" above were decided once, before the rounds.
        for (int index = 0; index < *count; ++index) {
            // A copy for each round, so a nested repeat hides the outer `index` only within
            // itself.
            Scope round = scope;
            round.parameters.Set("index", Concat(index));
            round.parameters.Set("number", Concat(index + 1));
            siblings.push_back(Expand(element, round));
        }
    }

    void FillSlot(std::string_view name, const Scope& scope, List<Expanded>& siblings) {
        // A template built on its own has no user, and its slots stay empty.
        if (!scope.user) return;
        for (const Markup& child : scope.user->children) {
            if (child.attributes.Get("slot") != name) continue;
            // The child was written in the user's scope, so it sees the user's parameters. If it
            // is itself a slot, it passes on the children of the next user out.
            AppendChild(child, *scope.userScope, siblings);
            // Marked even if a condition left the child out; otherwise `Use` would try it again
            // below the root.
            m_slotted.Set(&child, true);
        }
    }

    // Keyed by address, so the markup must stay in place during the expansion.
    Dict<const Markup*, bool> m_slotted;
    int m_depth = 0;
    int m_nodes = 0;
};

} // namespace

// A fresh `Expander` starts the depth and node counts at zero.
Expanded Expanded::Of(const Template& source) {
    return Expander().ExpandTemplate(source, {}, nullptr, nullptr);
}

} // namespace Engine
