#pragma once

#include "game/config/core/Segment.h"

namespace Zandrel {

/// What the weekly calendars share. Days count from 1; any other day reads as an empty text.
struct ConfigWeekRow : ConfigCalendarRow {
    int signinId = 0;
    std::string day1;
    std::string day2;
    std::string day3;
    std::string day4;
    std::string day5;
    std::string day6;
    std::string day7;
    FIELDS(ConfigWeekRow, signinId, day1, day2, day3, day4, day5, day6, day7)

protected:
    std::string DayCell(int day) const;
};

/// The week of a new or a returning player. A day is an icon and a reward string, apart by ";".
struct ConfigSevenDaySignin : ConfigWeekRow {
    std::string GetIcon(int day) const;
    std::string GetReward(int day) const;
};

class ConfigSevenDaySingInList : public TConfigList<ConfigSevenDaySignin> {
public:
    Shared<ConfigSevenDaySignin> GetConfig(int signinId) const;

private:
    void OnLoaded() override;

    Dict<int, Shared<ConfigSevenDaySignin>> m_bySigninId;
};

/// The week that repeats, for one segment and sign-in level. A day is a reward string.
struct ConfigSevenDaySignInLoop : ConfigWeekRow {
    std::string GetReward(int day) const;
    std::string GetVipReward(int day) const;

    std::string day1Vip;
    std::string day2Vip;
    std::string day3Vip;
    std::string day4Vip;
    std::string day5Vip;
    std::string day6Vip;
    std::string day7Vip;
    int level = 0;
    FIELDS(ConfigSevenDaySignInLoop, day1Vip, day2Vip, day3Vip, day4Vip, day5Vip, day6Vip, day7Vip, level)
};

class ConfigSevenDaySignInLoopList : public TConfigList<ConfigSevenDaySignInLoop> {
public:
    Shared<ConfigSevenDaySignInLoop> GetConfigById(int signinId) const;
    /// The row of that level for the player's segment.
    Shared<ConfigSevenDaySignInLoop> GetConfigByLevel(int level) const;

private:
    void OnLoaded() override;

    Dict<int, Shared<ConfigSevenDaySignInLoop>> m_bySigninId;
};

} // namespace Zandrel
