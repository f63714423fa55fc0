/*
 * Reads the cells of weekly calendars and finds a calendar by `signinId`, or by level for the
 * player's segment. One kind of week splits a cell into icon and reward, the other hands it out
 * whole and has separate columns for VIPs. Lookups by `signinId` need the index that OnLoaded
 * builds.
 */
#include "game/config/signin/ConfigSevenDaySignin.h"

namespace Zandrel {

namespace {

/// Empty when there is none at that place.
std::string ItemAt(const List<std::string>& items, int64_t index) {
    return items.HasIndex(index) ? items[index] : "";
}

} // namespace

std::string ConfigWeekRow::DayCell(int day) const {
    // Widened before subtracting, as the lowest int minus 1 would overflow. Day 7 reads place 6;
    // day 0 gives -1 and so an empty text.
    return ItemAt({day1, day2, day3, day4, day5, day6, day7}, int64_t{day} - 1);
}

std::string ConfigSevenDaySignin::GetIcon(int day) const {
    return ItemAt(Strings::Split(DayCell(day), ';'), 0);
}

std::string ConfigSevenDaySignin::GetReward(int day) const {
    // A cell without ";" has an icon but no reward.
    return ItemAt(Strings::Split(DayCell(day), ';'), 1);
}

Shared<ConfigSevenDaySignin> ConfigSevenDaySingInList::GetConfig(int signinId) const {
    return m_bySigninId.Get(signinId);
}

void ConfigSevenDaySingInList::OnLoaded() {
    m_bySigninId = IndexBy(&ConfigWeekRow::signinId, "seven_day_signin");
}

std::string ConfigSevenDaySignInLoop::GetReward(int day) const {
    return DayCell(day);
}

std::string ConfigSevenDaySignInLoop::GetVipReward(int day) const {
    return ItemAt({day1Vip, day2Vip, day3Vip, day4Vip, day5Vip, day6Vip, day7Vip}, int64_t{day} - 1);
}

Shared<ConfigSevenDaySignInLoop> ConfigSevenDaySignInLoopList::GetConfigById(int signinId) const {
    return m_bySigninId.Get(signinId);
}

Shared<ConfigSevenDaySignInLoop> ConfigSevenDaySignInLoopList::GetConfigByLevel(int level) const {
    const Segment player = Segment::OfPlayer();
    // The level narrows the rows first, so the segment is matched only among calendars of that
    // level.
    return FindCalendarRow(FindAllBy(&ConfigSevenDaySignInLoop::level, level), player.country, player.layer);
}

void ConfigSevenDaySignInLoopList::OnLoaded() {
    m_bySigninId = IndexBy(&ConfigWeekRow::signinId, "seven_day_signin_loop");
}

} // namespace Zandrel
