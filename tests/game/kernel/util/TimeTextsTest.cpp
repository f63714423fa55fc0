#include "game/config/Texts.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

using TimeTexts = GameTest;

// A badge of time left capitalises the unit only where the language does: "60 Days", but "60 jours".
TEST_F(TimeTexts, ACountOfDaysLeftIsCasedAsEachLanguageWritesIt) {
    const struct {
        ELanguageType language;
        const char *many, *one, *plain;
    } cases[] = {
        {ELanguageType::EN, "60 Days", "1 Day", "60 days"},    {ELanguageType::SP, "60 días", "1 día", "60 días"},
        {ELanguageType::FR, "60 jours", "1 jour", "60 jours"}, {ELanguageType::GE, "60 Tage", "1 Tag", "60 Tage"},
        {ELanguageType::PO, "60 dias", "1 dia", "60 dias"},    {ELanguageType::RU, "60 дн.", "1 день", "60 дн."},
        {ELanguageType::ID, "60 hari", "1 hari", "60 hari"},
    };
    // Half a day more, so that the count is not cut by a second that passes.
    const int64_t sixtyDays = UtilTime::GetServerTime() + 60 * UtilTime::DAY_SECOND + UtilTime::DAY_SECOND / 2;
    const int64_t oneDay = UtilTime::GetServerTime() + UtilTime::DAY_SECOND + UtilTime::DAY_SECOND / 2;
    for (const auto& c : cases) {
        User().m_curLanguage.SetValue(c.language);
        EXPECT_EQ(UtilString::GetRemainTimeStr(sixtyDays, 1, EMulTextType::FirstUpper), c.many);
        EXPECT_EQ(UtilString::GetRemainTimeStr(oneDay, 1, EMulTextType::FirstUpper), c.one);
        EXPECT_EQ(UtilString::GetRemainTimeStr(sixtyDays, 1), c.plain);
    }
}

} // namespace
} // namespace Zandrel
