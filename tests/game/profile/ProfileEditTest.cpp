#include <gtest/gtest.h>

#include "game/kernel/util/DateTime.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/profile/edit/UIProfileInfoEditWindow.h"
#include "game/support/GameTest.h"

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

using ProfileEditTexts = GameTest;

// The birthday reads as each language writes a date, with a space after the comma in English.
TEST_F(ProfileEditTexts, ABirthdayIsWrittenAsThePlayersLanguageWritesADate) {
    const struct {
        ELanguageType language;
        const char *march, *december;
    } cases[] = {
        {ELanguageType::EN, "Mar 21, 1994", "Dec 5, 2001"},
        {ELanguageType::SP, "21 mar 1994", "5 dic 2001"},
        {ELanguageType::FR, "21 mars 1994", "5 déc. 2001"},
        {ELanguageType::GE, "21. März 1994", "5. Dez. 2001"},
        {ELanguageType::PO, "21 de mar. de 1994", "5 de dez. de 2001"},
        {ELanguageType::RU, "21.03.1994", "05.12.2001"},
        {ELanguageType::ID, "21 Mar 1994", "5 Des 2001"},
    };
    for (const auto& c : cases) {
        User().m_curLanguage.SetValue(c.language);
        EXPECT_EQ(UIProfileInfoEditWindow::BirthdayText(DateTime(1994, 3, 21)), c.march);
        EXPECT_EQ(UIProfileInfoEditWindow::BirthdayText(DateTime(2001, 12, 5)), c.december);
    }
}

} // namespace
} // namespace Zandrel
