#pragma once

#include "game/config/core/Segment.h"

namespace Zandrel {

/// A day of a monthly calendar.
struct ConfigMonthlyAccum : ConfigRowAutoParse {
    int groupId = 0;
    int day = 0;
    std::string reward;
    /// 1 doubles it for VIPs.
    int vipDouble = 0;
    FIELDS(ConfigMonthlyAccum, groupId, day, reward, vipDouble)
};

class ConfigMonthlyAccumList : public TConfigList<ConfigMonthlyAccum> {
public:
    Shared<ConfigMonthlyAccum> GetMonthlyAccumConfig(int groupId, int day) const;

    /// By group, then by day.
    Dict<int, Dict<int, Shared<ConfigMonthlyAccum>>> dicMonthlyAccum;

private:
    void OnLoaded() override;
};

/// A reward for signing in on so many days of one month of the year.
struct ConfigMonthlyAccumExtra : ConfigRowAutoParse {
    int groupId = 0;
    int month = 0;
    int day = 0;
    std::string reward;
    FIELDS(ConfigMonthlyAccumExtra, groupId, month, day, reward)
};

class ConfigMonthlyAccumExtraList : public TConfigList<ConfigMonthlyAccumExtra> {
public:
    List<Shared<ConfigMonthlyAccumExtra>> GetConfigMonthlyAccumExtras(int groupId, int month) const;

    /// By group, then by month.
    Dict<int, Dict<int, List<Shared<ConfigMonthlyAccumExtra>>>> dicMonthlyAccumExtra;

private:
    void OnLoaded() override;
};

/// Which calendar a segment gets.
struct ConfigMonthlyAccumGroup : ConfigCalendarRow {
    int groupId = 0;
    FIELDS(ConfigMonthlyAccumGroup, groupId)
};

class ConfigMonthlyAccumGroupList : public TConfigList<ConfigMonthlyAccumGroup> {
public:
    /// 0 when no row fits.
    int GetGroupId(std::string_view country, std::string_view layer) const;
};

} // namespace Zandrel
