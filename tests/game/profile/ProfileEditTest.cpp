/*
 * Checks the star sign for dates on both sides of several edges, such as 20 March in Pisces and 21
 * March in Aries. Capricorn runs from 22 December to 19 January, and an impossible month or day
 * gives the "none" text.
 */
#include <gtest/gtest.h>

#include "game/profile/edit/UIProfileInfoEditWindow.h"

namespace Zandrel {
namespace {

TEST(ProfileEdit, StarSignsMeetAtTheirEdgesAndCapricornWrapsTheYear) {
    struct Case {
        int month, day;
        const char* sign;
    };
    const Case cases[] = {
        {3, 21, "^text_star_aries"},
        {3, 20, "^text_star_pisces"},
        {2, 19, "^text_star_pisces"},
        {2, 18, "^text_star_aquarius"},
        {12, 22, "^text_star_capricorn"},
        {1, 19, "^text_star_capricorn"},
        {1, 20, "^text_star_aquarius"},
        {12, 21, "^text_star_sagittarius"},
        {10, 23, "^text_star_libra"},
        {10, 24, "^text_star_scorpio"},
        {13, 1, "^text_none"},
        {2, 0, "^text_none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIProfileInfoEditWindow::GetConstellation(c.month, c.day), c.sign) << c.month << "/" << c.day;
}

} // namespace
} // namespace Zandrel
