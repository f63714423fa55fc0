/*
 * Turns a number of days into a sign-in level, and a level's `stage` into its icon, outline colour
 * and font. HighestLevelUpTo scans the rows for the level number; the row itself then comes from
 * the index that OnLoaded builds.
 */
#include "game/config/signin/ConfigSevenDaySigninLevel.h"

#include <limits>

#include "game/widgets/UIFontMgr.h"

namespace Zandrel {

namespace {

struct StageLook {
    const char* outlineColor;
    const char* font;
};

StageLook LookOf(int stage) {
    switch (stage) {
        case 1: return {"207f75", "font34/font34"};
        case 2: return {"6337a4", "font37/font37"};
        case 3: return {"ac2728", "font38/font38"};
        default: return {"bc4314", "font39/font39"};
    }
}

} // namespace

std::string ConfigSevenDaySigninLevel::GetIcon() const {
    return Concat("task_img_reward_level0", stage);
}

std::string ConfigSevenDaySigninLevel::GetOutLineColor() const {
    return LookOf(stage).outlineColor;
}

std::string ConfigSevenDaySigninLevel::GetFont() const {
    return UIFontMgr::Get()->LoadFontByName(LookOf(stage).font);
}

Shared<ConfigSevenDaySigninLevel> ConfigSevenDaySigninLevelList::GetConfigByLevel(int level) const {
    return m_byLevel.Get(level);
}

int ConfigSevenDaySigninLevelList::GetMaxLevel() const {
    // No day exceeds this limit, so every row counts.
    return HighestLevelUpTo(std::numeric_limits<int>::max());
}

bool ConfigSevenDaySigninLevelList::IsMax(int level) const {
    // With an empty table the maximum is 0, so level 0 already counts as the highest.
    return level >= GetMaxLevel();
}

Shared<ConfigSevenDaySigninLevel> ConfigSevenDaySigninLevelList::GetLevelByDay(int day) const {
    return GetConfigByLevel(HighestLevelUpTo(day));
}

// Rows may stand in any order. With levels 1, 2 and 3 at days 3, 7 and 14, day 10 gives 2 and day
// 2 gives 0.
int ConfigSevenDaySigninLevelList::HighestLevelUpTo(int day) const {
    int highest = 0;
    for (const auto& row : values())
        if (row->day <= day) highest = std::max(highest, row->level);
    return highest;
}

void ConfigSevenDaySigninLevelList::OnLoaded() {
    m_byLevel = IndexBy(&ConfigSevenDaySigninLevel::level, "seven_day_signin_level");
}

} // namespace Zandrel
