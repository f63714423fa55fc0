#include "engine/core/Format.h"

#include <fmt/format.h>

#include "engine/core/Numbers.h"

namespace Engine {
namespace {

/// Longer than any useful shape, and too short to ask for a huge width.
constexpr size_t MaxShapeLength = 4;

void AppendPlain(std::string& out, const FormatArg& arg) {
    switch (arg.kind) {
        case FormatArg::EKind::Text: out += arg.text; break;
        case FormatArg::EKind::Integer: out += std::to_string(arg.integer); break;
        case FormatArg::EKind::Float: out += Numbers::ToString(static_cast<float>(arg.real)); break;
        case FormatArg::EKind::Double: out += Numbers::ToString(arg.real); break;
    }
}

bool AppendShaped(std::string& out, const FormatArg& arg, std::string_view shape) {
    if (shape.size() > MaxShapeLength) return false;
    const std::string pattern = Concat("{:", shape, "}");
    try {
        switch (arg.kind) {
            case FormatArg::EKind::Text: out += fmt::format(fmt::runtime(pattern), arg.text); break;
            case FormatArg::EKind::Integer: out += fmt::format(fmt::runtime(pattern), arg.integer); break;
            default: out += fmt::format(fmt::runtime(pattern), arg.real);
        }
        return true;
    } catch (const fmt::format_error&) {
        return false;
    }
}

/// `inside` is what stands between the braces.
bool AppendPlaceholder(std::string& out, std::string_view inside, std::initializer_list<FormatArg> args, int& next) {
    const size_t colon = inside.find(':');
    const std::string_view position = inside.substr(0, colon);
    const int index = position.empty() ? next++ : Numbers::ParseInt(position).value_or(-1);
    if (index < 0 || index >= static_cast<int>(args.size())) return false;
    if (colon != std::string_view::npos) return AppendShaped(out, args.begin()[index], inside.substr(colon + 1));
    AppendPlain(out, args.begin()[index]);
    return true;
}

} // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string out;
    int next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            ++i;
        } else if (c == '{') {
            const size_t close = pattern.find_first_of("{}", i + 1);
            if (close != std::string_view::npos && pattern[close] == '}' &&
                AppendPlaceholder(out, pattern.substr(i + 1, close - i - 1), args, next)) {
                i = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string ConcatList(std::initializer_list<FormatArg> args) {
    std::string out;
    for (const FormatArg& arg : args) AppendPlain(out, arg);
    return out;
}

} // namespace Engine
