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

/// The marks that follow a word without a space in English.
constexpr std::u32string_view Marks = U"?!.,:;…)";

/// Where the blanks start, where they end and where the character after them ends, in bytes; each the text's size
/// when it is missing.
struct Run {
    size_t start, end, next;
};

Run RunAt(std::string_view shown, int from) {
    const size_t start = StartOfBlanksBefore(shown, Strings::Substring16(shown, 0, from).size());
    size_t end = start;
    while (end < shown.size() && BlankAt(shown, end) > 0) end += BlankAt(shown, end);
    size_t next = end < shown.size() ? end + 1 : end;
    while (next < shown.size() && IsContinuationByte(shown[next])) ++next;
    return {start, end, next};
}

/// Where the character after the blanks starts, in x; nothing where the line breaks inside them.
std::optional<float> StartAfter(const Label& label, std::string_view shown, const Run& run) {
    if (run.start == 0 || run.end >= shown.size()) return std::nullopt;
    const std::string before(shown.substr(0, run.start)), upToNext(shown.substr(0, run.next));
    // One box a line: a different count means that the blanks end the line.
    const List<Rect> left = label.BoxesOf(before), right = label.BoxesOf(upToNext);
    if (left.empty() || right.Count() != left.Count()) return std::nullopt;
    return right.back().max.x - float(label.AdvanceOf(Strings::ToUtf16(upToNext).back()));
}

} // namespace

std::optional<float> BeforeMarkAfterBlanks(const Label& label, int from, int room, float width) {
    if (from < 0) return std::nullopt;
    const std::string shown = label.VisibleText();
    const Run run = RunAt(shown, from);
    if (run.end >= shown.size()) return std::nullopt;
    size_t at = run.end;
    if (Marks.find(Strings::Decode(shown, at)) == std::u32string_view::npos) return std::nullopt;
    const std::optional<float> mark = StartAfter(label, shown, run);
    if (!mark) return std::nullopt;
    // The blanks beyond the icon's room, from the place where the room starts to the mark.
    float beyond = 0;
    int blanks = 0;
    for (size_t blank = Strings::Substring16(shown, 0, from).size(); blank < run.end; blank += BlankAt(shown, blank))
        if (++blanks > room) beyond += float(label.AdvanceOf(shown[blank] == ' ' ? U' ' : U'\u3000'));
    // Where the room is too narrow for that, the icon keeps to the middle.
    const float left = *mark - beyond - width;
    if (left < label.BoxesOf(shown.substr(0, run.start)).back().max.x) return std::nullopt;
    return left + width / 2;
}

std::optional<float> MiddleOfBlanks(const Label& label, int from) {
    if (from < 0) return std::nullopt;
    const std::string shown = label.VisibleText();
    const Run run = RunAt(shown, from);
    const std::optional<float> start = StartAfter(label, shown, run);
    if (!start) return std::nullopt;
    return (label.BoxesOf(shown.substr(0, run.start)).back().max.x + *start) / 2;
}

} // namespace Zandrel
