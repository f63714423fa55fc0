#include "game/events/GapIcon.h"

#include "engine/canvas/text/Label.h"

namespace Zandrel {
namespace {

bool IsContinuationByte(char byte) {
    constexpr unsigned char Mask = 0xC0, Continuation = 0x80;
    return (static_cast<unsigned char>(byte) & Mask) == Continuation;
}

} // namespace

std::optional<float> MiddleOfBlanks(const Label& label, int from) {
    const std::string shown = label.VisibleText();
    const std::string before = Strings::TrimEnd(Strings::Substring16(shown, 0, from));
    size_t next = before.size();
    while (next < shown.size() && shown[next] == ' ') ++next;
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
