/*
 * Checks the static functions by which UICommentItemMy decides whether a text is folded, without
 * building a row. Lines and characters have separate limits, and passing either one folds the
 * text.
 */
#include "game/social/comments/UICommentItemMy.h"

#include <gtest/gtest.h>

namespace Zandrel {
namespace {

// A count below 1 still gives one line. Four lines are 19 characters, far under both character
// limits, so these cases test the line limit alone.
std::string Lines(int count) {
    std::string text = "line";
    for (int i = 1; i < count; ++i) text += "\nline";
    return text;
}

// An answer has room for four lines and 102 characters, a top comment for three and 136.
TEST(UICommentItemMyTest, FoldsPastTheLinesAndCharactersThatTheRowHolds) {
    struct Case {
        std::string text;
        bool hasTarget;
        bool folds;
    };
    const Case cases[] = {
        {"", false, false},
        {Lines(3), false, false},
        {Lines(4), false, true},
        {Lines(4), true, false},
        {Lines(5), true, true},
        {std::string(136, 'a'), false, false},
        {std::string(137, 'a'), false, true},
        {std::string(102, 'a'), true, false},
        {std::string(103, 'a'), true, true},
        // Characters, not bytes: 136 two-byte letters still fit.
        {[] {
             std::string text;
             for (int i = 0; i < 136; ++i) text += "é";
             return text;
         }(),
         false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UICommentItemMy::NeedsFold(c.text, c.hasTarget), c.folds)
            << c.text.size() << " bytes, target " << c.hasTarget;
    // An empty text has no line at all, while the blank line between two breaks counts as one.
    EXPECT_EQ(UICommentItemMy::GetCommentLines(""), 0);
    EXPECT_EQ(UICommentItemMy::GetCommentLines("a\n\nb"), 3);
}

} // namespace
} // namespace Zandrel
