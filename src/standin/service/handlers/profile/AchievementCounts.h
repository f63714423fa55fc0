#pragma once

#include "standin/service/handlers/Handler.h"
#include "standin/service/handlers/profile/ProfileRules.h"

/// The service's own count of the achievements of the table "achievement_new": what it answers adds to them, and a
/// kind that the account counts anyway is read from there, as the client reads it. No count is taken from the client.
namespace Zandrel::Service::AchievementCounts {

/// The task types that the service counts into the achievements' progress.
enum ECounted { Choice = 5, PayChoice = 6, Chapter = 7, Book = 11 };

/// Adds to every achievement of the kind, up to its last target.
void Count(Call& call, ECounted kind, int amount);
/// How far the player has come with the achievement.
int Progress(Call& call, int achievementId, const ProfileRules::Achievement& achievement);

} // namespace Zandrel::Service::AchievementCounts
