#include "game/events/GapIcon.h"

#include "engine/canvas/text/Label.h"

namespace Zandrel {
namespace {

/// The ideographic space, which some texts use for the room they leave.
constexpr std::string_view WideBlank = "\u3000";

bool IsContinuationByte(char byte) {
    constexpr unsigned char Mask = 0xC0, Continuation = 0x80;
    return (static_cast<unsigned char>(byte) & Mask) == Continuation;
}

/// The length of the blank at `at`, in bytes; 0 for any other character.
size_t BlankAt(std::string_view text, size_t at) {
    if (text.substr(at, 1) == " ") return 1;
    return text.substr(at, WideBlank.size()) == WideBlank ? WideBlank.size() : 0;
}

/// Where the run of blanks that ends at `end` begins.
size_t StartOfBlanksBefore(std::string_view text, size_t end) {
    while (end > 0) {
        if (text[end - 1] == ' ') {
            --end;
        } else if (end >= WideBlank.size() && text.substr(end - WideBlank.size(), WideBlank.size()) == WideBlank) {
            end -= WideBlank.size();
        } else {
            break;
        }
    }
    return end;
}

} // namespace

std::optional<float> MiddleOfBlanks(const Label& label, int from) {
    if (from < 0) return std::nullopt;
    const std::string shown = label.VisibleText();
    const std::string before = shown.substr(0, StartOfBlanksBefore(shown, Strings::Substring16(shown, 0, from).size()));
    size_t next = before.size();
    while (next < shown.size() && BlankAt(shown, next) > 0) next += BlankAt(shown, next);
    if (before.empty() || next >= shown.size()) return std::nullopt;
    size_t end = next + 1;
    while (end < shown.size() && IsContinuationByte(shown[end])) ++end;
    const std::string upToNext = shown.substr(0, end);
    // One box a line: a different count means that the blanks end the line.
    const List<Rect> left = label.BoxesOf(before), right = label.BoxesOf(upToNext);
    if (left.empty() || right.Count() != left.Count()) return std::nullopt;
    const float start = right.back().max.x - float(label.AdvanceOf(Strings::ToUtf16(upToNext).back()));
    return (left.back().max.x + start) / 2;
}

} // namespace Zandrel
