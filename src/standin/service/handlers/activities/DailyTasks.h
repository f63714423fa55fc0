#pragma once

#include "standin/service/handlers/Handler.h"

/// The service's own count of the daily tasks of the table "daily_task": it counts what it answers, by the player's
/// day in their country's zone, and never takes a count from the client. Only the hours of a period task are the
/// device's, which is what the client shows.
namespace Zandrel::Service::DailyTasks {

/// The task types that the service counts.
enum ECounted {
    LoginEveryDay = 1,
    Choice = 5,
    PayChoice = 6,
    Chapter = 7,
    ChapterTotal = 8,
    ChapterOneDay = 9,
    ChapterPeriod = 10,
    ConsumeDiamond = 16,
    ConsumeTicket = 17,
    DailyTask = 30,
    /// Counted by the achievements: the stages claimed of the achievement that the task names second.
    ClaimAchievement = 126,
};

/// Adds to every task of the type, up to its last target; the period tasks count only through `CountChapter`.
void Count(Call& call, ECounted type, int amount);
/// A chapter completed now, at `clientTime` on the device whose day began at `clientZeroTime` (Unix seconds): the
/// period tasks take its hours by the device's clock, as the client does.
void CountChapter(Call& call, int clientTime, int clientZeroTime);
/// The record of the player's day, as the user information carries it.
std::string Record(Call& call);

} // namespace Zandrel::Service::DailyTasks
