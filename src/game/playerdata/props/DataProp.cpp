/*
 * Builds prop entries and ties each to a stored red point.
 */
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/shop/PropRecords.h"
#include "game/playerdata/LocalSwitch.h"

namespace Zandrel {

Shared<DataProp> DataProp::Create(int propId, int propNum, int expireTime, bool showBag) {
    const auto prop = MakeShared<DataProp>(DataProp{.propId = propId,
                                                    .propNum = propNum,
                                                    .getDate = UtilTime::GetServerTime(),
                                                    .expireTime = expireTime,
                                                    .showBag = showBag});
    // SetRedPoint uses the switch without a check, so it has to exist before the entry is handed
    // out.
    prop->InitRedPoint();
    return prop;
}

bool DataProp::IsLimit() const {
    // Both 0 and negative values count as permanent.
    return expireTime > 0;
}

void DataProp::InitRedPoint() {
    // The key is the id followed by the expiry: 1203 with expiry 0 gives 12030.
    redPoint = MakeShared<LocalSwitch>(Concat(propId, expireTime), false, true);
}

void DataProp::SetRedPoint(bool value) {
    redPoint->Set(value);
}

} // namespace Zandrel
