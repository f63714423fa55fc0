#pragma once

// Props that the player owns.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

class LocalSwitch;

/// One entry of props. Entries of the same prop differ in their expiry.
struct DataProp {
    int propId = 0;
    int propNum = 0;
    int getDate = 0;
    int expireTime = 0; ///< Unix seconds; 0 or less never expires
    bool showBag = false;
    FIELDS(DataProp, propId, propNum, getDate, expireTime, showBag)

    /// An entry obtained now.
    static Shared<DataProp> Create(int propId, int propNum, int expireTime, bool showBag);
    bool IsLimit() const;
    /// Reads the entry's red dot from the player's settings.
    void InitRedPoint();
    void SetRedPoint(bool value);

    Shared<LocalSwitch> redPoint;
};

struct UsePropReqDef : ReqHeadDef {
    int propId = 0;
    int expireTime = 0;
    int propNum = 0;
    int bigBookId = 0;
    FIELDS(UsePropReqDef, propId, expireTime, propNum, bigBookId)
};

struct UsePropResDes : ResHeadDef {};

} // namespace Zandrel
