#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// The first opens the window of one gift, the second that of several.
enum class EExclusiveGiftType { Rewards = 1, Offers = 2 };

struct ConfigExclusiveGift : ConfigRowAutoParse {
    /// An `EExclusiveGiftType`.
    int giftType = 0;
    int level = 0;
    /// Gift ids apart by commas.
    std::string payId;
    FIELDS(ConfigExclusiveGift, giftType, level, payId)
};

class ConfigExclusiveGiftList : public TConfigList<ConfigExclusiveGift> {};

} // namespace Zandrel
