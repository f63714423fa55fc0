#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel::DetailsRules {

/// Summaries longer than this many UTF-16 units are cut when folded.
constexpr int SummaryLongest = 219;
constexpr int SummaryCut = 220;
/// A drag must go further than this sideways to turn the page.
constexpr float PageDragDistance = 100;
/// The chapter list shows this many rows without scrolling.
constexpr int ChaptersInView = 6;

/// The first 220 units and "...", for a text longer than 219; never half of a surrogate pair.
std::string CutSummary(std::string_view text);

/// -1 for the previous book, 1 for the next, 0 for a drag that is too short or more up and down than sideways.
int PageStep(Vec2 begin, Vec2 current);

/// The chapter list's vertical position (1 at the top) that shows the chapter at `orderNum` of `count`.
float ChapterScrollPosition(int orderNum, int count);

/// How a row of the chapter list looks.
struct ChapterRowLook {
    bool resettable = false;
    bool locked = false;
};
/// `notStarted` is true when row `row` is the chapter being read and nothing of it has been read.
ChapterRowLook ChapterRow(int row, int currentOrderNum, bool notStarted);

} // namespace Zandrel::DetailsRules
