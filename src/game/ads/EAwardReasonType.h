#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Why the player is given a reward.
enum class EAwardReasonType {
    NORMAL = 0,
    SEVEN_SIGNIN = 1,
    MONTHY_SIGN = 2,
    BAD_READ = 3,
    ACHIEVEMENT = 4,
    INVITE_CODE = 5,
    PAY = 6,
    GIFT = 7,
    EVENT_VIDEO = 8,
    CHAPTER_EDN_VIDEO = 9,
    BIG_AWARD_VIDEO = 10,
    BIND_ACCOUNT = 11,
    VIP_DALIY = 12,
    FREE_DIAMOND = 13,
    CODE = 14,
    MAIL = 15,
    WARDROBE_GUIDE = 16,
};

} // namespace Zandrel
