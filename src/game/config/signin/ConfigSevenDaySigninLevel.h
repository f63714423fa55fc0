#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// A level of the repeating calendar, reached by signing in on enough days.
struct ConfigSevenDaySigninLevel : ConfigRowAutoParse {
    std::string GetIcon() const;
    /// Six hexadecimal digits.
    std::string GetOutLineColor() const;
    /// The name that a label takes.
    std::string GetFont() const;

    int level = 0;
    /// Chooses the look: 1, 2, 3 or any other.
    int stage = 0;
    int day = 0;
    /// Of making up for a missed day.
    int cost = 0;
    FIELDS(ConfigSevenDaySigninLevel, level, stage, day, cost)
};

class ConfigSevenDaySigninLevelList : public TConfigList<ConfigSevenDaySigninLevel> {
public:
    Shared<ConfigSevenDaySigninLevel> GetConfigByLevel(int level) const;
    int GetMaxLevel() const;
    bool IsMax(int level) const;
    /// The highest level that so many days reach, else level 0 if there is such a row.
    Shared<ConfigSevenDaySigninLevel> GetLevelByDay(int day) const;

private:
    void OnLoaded() override;
    int HighestLevelUpTo(int day) const;

    Dict<int, Shared<ConfigSevenDaySigninLevel>> m_byLevel;
};

} // namespace Zandrel
