/*
 * Splits a script into lines of a command and its arguments, and gives commands checked access to
 * those arguments. The two helpers each take one word off the front of `rest`, which `ParseScript`
 * trims between them until the line is used up.
 */
#include "tools/drive/Script.h"

namespace Zandrel::Drive {
namespace {

std::string TakeQuoted(std::string_view& rest, const Line& line) {
    std::string word;
    // Starts after the opening quote. A backslash keeps the next character as it is, except that
    // \n becomes a line break: "a\"b" gives a"b.
    for (size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return word;
        }
        const bool escaped = rest[i] == '\\' && i + 1 < rest.size();
        const char character = rest[escaped ? ++i : i];
        word += escaped && character == 'n' ? '\n' : character;
    }
    throw Failure(Format("line {}: the closing quote is missing", line.number));
}

std::string TakeWord(std::string_view& rest) {
    const std::string word(rest.substr(0, rest.find_first_of(" \t")));
    rest.remove_prefix(word.size());
    return word;
}

} // namespace

List<Line> Line::ParseScript(std::string_view text) {
    List<Line> lines;
    int number = 0;
    for (std::string_view rest : Strings::SplitViews(text, '\n')) {
        // Blank and comment lines are counted too, so the numbers in messages match the script.
        Line line{++number, Strings::Trim(rest)};
        // "#" opens a comment only where a word would begin; inside a word or quotes it is plain
        // text.
        while (!(rest = Strings::TrimView(rest)).empty() && rest[0] != '#') {
            if (line.command.empty()) {
                line.command = TakeWord(rest);
                continue;
            }
            // Noted before the argument is added, when the count equals its index.
            if (rest[0] == '"') line.quoted.push_back(line.Count());
            line.args.push_back(rest[0] == '"' ? TakeQuoted(rest, line) : TakeWord(rest));
        }
        if (!line.command.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

const std::string& Line::Word(int index) const {
    if (!args.HasIndex(index)) throw Failure(Format("\"{}\" needs more arguments", command));
    return args[index];
}

std::string Line::WordOr(int index, std::string fallback) const {
    return args.HasIndex(index) ? args[index] : fallback;
}

float Line::Number(int index) const {
    if (const std::optional<float> value = Numbers::ParseFloat(Word(index))) return *value;
    throw Failure(Format("\"{}\" is not a number", Word(index)));
}

int Line::Integer(int index) const {
    if (const std::optional<int> value = Numbers::ParseInt(Word(index))) return *value;
    throw Failure(Format("\"{}\" is not a whole number", Word(index)));
}

} // namespace Zandrel::Drive
