/*
 * Indexes calendar days and extra rewards by group, and picks the group for a country and layer.
 * The day and extra lookups read only what OnLoaded has filled in, so they find nothing before the
 * tables are loaded.
 */
#include "game/config/signin/ConfigMonthlyAccum.h"

namespace Zandrel {

Shared<ConfigMonthlyAccum> ConfigMonthlyAccumList::GetMonthlyAccumConfig(int groupId, int day) const {
    const auto* days = dicMonthlyAccum.Find(groupId);
    return days ? days->Get(day) : nullptr;
}

void ConfigMonthlyAccumList::OnLoaded() {
    dicMonthlyAccum.clear();
    for (const auto& row : values()) AddToIndex(dicMonthlyAccum.GetOrAdd(row->groupId), row->day, row, "monthly_accum");
}

List<Shared<ConfigMonthlyAccumExtra>> ConfigMonthlyAccumExtraList::GetConfigMonthlyAccumExtras(int groupId,
                                                                                               int month) const {
    const auto* months = dicMonthlyAccumExtra.Find(groupId);
    if (!months) return {};
    return months->Get(month);
}

void ConfigMonthlyAccumExtraList::OnLoaded() {
    dicMonthlyAccumExtra.clear();
    // Several rows may share a group and month, so they are collected in a list, in the order of
    // the table.
    for (const auto& row : values()) dicMonthlyAccumExtra.GetOrAdd(row->groupId).GetOrAdd(row->month).push_back(row);
}

int ConfigMonthlyAccumGroupList::GetGroupId(std::string_view country, std::string_view layer) const {
    const auto row = FindCalendarRow(values(), country, layer);
    return row ? row->groupId : 0;
}

} // namespace Zandrel
