#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel::Drive {

/// A line of a script that did not hold.
class Failure : public Error {
public:
    using Error::Error;
};

/// One command with its arguments. Asking for an argument that is missing, or of another kind, throws `Failure`.
struct Line {
    /// Words are apart by blanks; double quotes keep them together, with \" and \n inside. "#" starts a comment.
    static List<Line> ParseScript(std::string_view text);

    int Count() const { return args.Count(); }
    const std::string& Word(int index) const;
    std::string WordOr(int index, std::string fallback = {}) const;
    bool IsQuoted(int index) const { return quoted.Contains(index); }
    float Number(int index) const;
    int Integer(int index) const;

    int number = 0;
    std::string text;
    std::string command;
    List<std::string> args;
    List<int> quoted;
};

} // namespace Zandrel::Drive
