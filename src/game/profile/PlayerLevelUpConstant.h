#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct PlayerLevelUpConstant {
    /// What a player earns experience for.
    enum class LevelEnum {
        LoginIn = 1,
        ChooseOption = 2,
        CompleteChapter = 3,
        CompleteBook = 4,
        CusumeDiamond = 5,
        GetCloth = 6,
        Share = 7,
        Like = 8,
        RewardAd = 9,
        BindAccount = 10,
    };
};

} // namespace Zandrel
