/*
 * Wraps the standard regular expressions behind a pointer to a type defined only here, so that
 * users of the header do not include them.
 */
#include "engine/core/Pattern.h"

#include <regex>
#include <utility>

namespace Engine {

struct Pattern::Compiled {
    std::regex expression;
};

Pattern::Pattern(std::string_view expression)
    : m_compiled(std::make_unique<Compiled>(Compiled{std::regex(expression.begin(), expression.end())})) {}

// Defaulted here because destroying the pointer needs the complete `Compiled`. A moved-from
// pattern holds no expression and may only be assigned to or destroyed.
Pattern::Pattern(Pattern&&) noexcept = default;
Pattern& Pattern::operator=(Pattern&&) noexcept = default;
Pattern::~Pattern() = default;

bool Pattern::Matches(std::string_view text) const {
    return std::regex_match(text.data(), text.data() + text.size(), m_compiled->expression);
}

std::optional<List<std::string>> Pattern::Search(std::string_view text) const {
    std::cmatch match;
    if (!std::regex_search(text.data(), text.data() + text.size(), match, m_compiled->expression)) return std::nullopt;
    List<std::string> found;
    // `match` points into `text`; `str` copies, so the result may outlive it.
    for (const auto& group : match) found.push_back(group.str());
    return found;
}

List<std::string> Pattern::Split(std::string_view text) const {
    List<std::string> pieces;
    const char* start = text.data();
    // Each piece runs from the end of the last match to the start of this one. Splitting "a,b," at
    // commas gives "a", "b" and a final empty piece.
    for (std::cregex_iterator match(start, start + text.size(), m_compiled->expression), end; match != end; ++match)
        pieces.emplace_back(std::exchange(start, (*match)[0].second), (*match)[0].first);
    pieces.emplace_back(start, text.data() + text.size());
    return pieces;
}

} // namespace Engine
