#pragma once

namespace Zandrel {

/// The kind of player a bonus task is written for (the `userTaskType` of its row): readers or spenders, each offered
/// an upgrade package or a random gift.
enum EBonusRewardUserType { ReadingUpgrade = 1, ConsumeUpgrade = 2, ReadingRandom = 3, ConsumeRandom = 4 };

} // namespace Zandrel
