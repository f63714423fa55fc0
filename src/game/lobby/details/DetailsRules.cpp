/*
 * Holds the calculations behind the book details, each working from its arguments alone.
 */
#include "game/lobby/details/DetailsRules.h"

namespace Zandrel::DetailsRules {
std::string CutSummary(std::string_view text) {
    if (Strings::Length16(text) <= SummaryLongest) return std::string(text);
    return Strings::Substring16(text, 0, SummaryCut) + "...";
}

int PageStep(Vec2 begin, Vec2 current) {
    const Vec2 moved = current - begin;
    // An exact diagonal still counts as sideways.
    if (std::abs(moved.y) > std::abs(moved.x)) return 0;
    if (moved.x > PageDragDistance) return -1;
    if (moved.x < -PageDragDistance) return 1;
    return 0;
}

float ChapterScrollPosition(int orderNum, int count) {
    if (count <= ChaptersInView) return 1;
    // With 20 chapters, number 8 gives 1 - 7/14 = 0.5, while number 18 falls below zero and is
    // clamped to the bottom.
    const float position = 1.f - float(orderNum - 1) / float(count - ChaptersInView);
    return std::clamp(position, 0.f, 1.f);
}

ChapterRowLook ChapterRow(int row, int currentOrderNum, bool notStarted) {
    // Tested first, so an unread current chapter is locked instead of resettable.
    if (notStarted) return {.resettable = false, .locked = true};
    if (row < currentOrderNum) return {};
    if (row == currentOrderNum) return {.resettable = true};
    return {.locked = true};
}

} // namespace Zandrel::DetailsRules
