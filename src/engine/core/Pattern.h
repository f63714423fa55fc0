#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/List.h"

namespace Engine {

/// A regular expression in the ECMAScript grammar, compiled once. Its matching is made in one file only: each file that
/// used the standard's expressions itself spent about five seconds of the optimising compiler on the same templates.
/// A malformed expression throws std::regex_error, as the standard's does.
class Pattern {
public:
    explicit Pattern(std::string_view expression);
    Pattern(Pattern&&) noexcept;
    Pattern& operator=(Pattern&&) noexcept;
    ~Pattern();

    /// Whether the whole of `text` matches.
    bool Matches(std::string_view text) const;
    /// The first match in `text`: its whole text, then each group's (empty for a group that took no part).
    std::optional<List<std::string>> Search(std::string_view text) const;
    /// The pieces of `text` between its matches, in order; a text without a match is one piece.
    List<std::string> Split(std::string_view text) const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> m_compiled;
};

} // namespace Engine
