#pragma once

#include "game/net/records/social/AchievementRecords.h"
#include "game/net/records/social/ProfileRecords.h"

namespace Zandrel::Service {

/// What the service keeps of one player's profile and progression. Follows and likes, which join players, are
/// rows of their own tables.
struct ProfileState {
    /// Experience, the day's counters and the rewarded level, as the login tells them.
    PlayerLevelData level;
    /// Medals, title, signature, birthday and renames; the counters are counted from the rows when asked for.
    PlayerInfoData info;
    /// The UTC day whose like diamonds `info.todayLikeDiamond` counts.
    int likeDiamondDay = 0;
    AchievementNew achievements;
    List<int> equippedAchievements;
    FIELDS(ProfileState, level, info, likeDiamondDay, achievements, equippedAchievements)
};

} // namespace Zandrel::Service
