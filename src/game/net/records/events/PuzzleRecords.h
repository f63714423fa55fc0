#pragma once

// The collect-puzzle event's replies.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

/// One group of pieces that is exchanged for its award.
struct DataExchangePuzzle {
    int id = 0;
    std::string awardStr;
    /// "piece,count|..."; two, four or six entries, the group's size.
    std::string need;
    int exchangeLimit = 0;
    /// "identity,count|..." of the extra exchanges, or "0" for none.
    std::string extraTimes;
    FIELDS(DataExchangePuzzle, id, awardStr, need, exchangeLimit, extraTimes)
};

struct CollectPuzzleGetInfoResDef : ResHeadDef {
    List<DataExchangePuzzle> exchangeConfigList;
    /// JSON texts: owned pieces by id (wild cards under "51"), exchanges made by group, claimed identities by group.
    std::string icons;
    std::string exchangeCount;
    std::string extraTimesState;
    FIELDS(CollectPuzzleGetInfoResDef, exchangeConfigList, icons, exchangeCount, extraTimesState)
};

struct CollectPuzzleExchangeResDef : ResHeadDef {
    std::string award;
    FIELDS(CollectPuzzleExchangeResDef, award)
};

struct CollectPuzzleGetMoreChanceResDef : ResHeadDef {};

struct CollectPuzzleExchangeWildResDef : ResHeadDef {};

} // namespace Zandrel
