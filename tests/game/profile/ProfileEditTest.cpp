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
        {3, 21, "Aries"},      {3, 20, "Pisces"},    {2, 19, "Pisces"},     {2, 18, "Aquarius"},
        {12, 22, "Capricorn"}, {1, 19, "Capricorn"}, {1, 20, "Aquarius"},   {12, 21, "Sagittarius"},
        {10, 23, "Libra"},     {10, 24, "Scorpio"},  {13, 1, "^text_none"}, {2, 0, "^text_none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIProfileInfoEditWindow::GetConstellation(c.month, c.day), c.sign) << c.month << "/" << c.day;
}

} // namespace
} // namespace Zandrel
