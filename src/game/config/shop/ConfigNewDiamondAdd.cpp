/*
 * Parses each row's extras once in LinkInfo and finds the one for a `payId` in the row that fits
 * the player's country and noted layer.
 */
#include "game/config/shop/ConfigNewDiamondAdd.h"

#include "game/kernel/util/UtilString.h"
#include "game/net/records/account/UserStateRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

void ConfigNewDiamondAdd::LinkInfo() {
    m_extras.clear();
    // An entry with fewer than three numbers is dropped; numbers after the third are ignored.
    for (const List<int>& entry : UtilString::SplitStrToIntArr2(discount))
        if (entry.Count() >= 3) m_extras.push_back(MakeShared<NewShopAdd>(entry[0], entry[1], entry[2]));
}

Shared<NewShopAdd> ConfigNewDiamondAdd::GetShopAdd(int payId) const {
    return m_extras.Find([payId](const auto& extra) { return extra->payId == payId; });
}

Shared<NewShopAdd> ConfigNewDiamondAddList::GetShopAdd(int payId) const {
    DataCenterUser& user = *DataCenter::Get()->m_dataCenterUser;
    if (!user.m_userGuild) return nullptr;
    std::string& firstLayer = user.m_userGuild->fl;
    // `firstLayer` is a reference, so this lookup writes to the player's record. A player noted in
    // A2 who leaves the three layers still gets the row of A2.
    if (firstLayer.empty() || Strings::Contains("A1,A2,A3", user.m_UserLayer)) firstLayer = user.m_UserLayer;
    const auto row = FindLayerConfig(user.m_RegCountry, firstLayer);
    return row ? row->GetShopAdd(payId) : nullptr;
}

int ConfigNewDiamondAddList::GetAddDiamond(int payId) const {
    const auto extra = GetShopAdd(payId);
    return extra ? extra->addDiamond : 0;
}

int ConfigNewDiamondAddList::GetAddPercent(int payId) const {
    const auto extra = GetShopAdd(payId);
    return extra ? extra->addPercent : 0;
}

} // namespace Zandrel
