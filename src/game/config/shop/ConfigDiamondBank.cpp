/*
 * Looks up a bank level and works out how many diamonds it can hold, from its row and the player's
 * bank record.
 */
#include "game/config/shop/ConfigDiamondBank.h"

#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/UserFeatureRecords.h"

namespace Zandrel {

Shared<ConfigDiamondBank> ConfigDiamondBankList::GetDiamondBank(int bankId) const {
    return FindBy(&ConfigDiamondBank::bankId, bankId);
}

int ConfigDiamondBankList::GetMaxDiamondByBank(const Shared<ConfigDiamondBank>& diamondBank) const {
    if (!diamondBank) return 0;
    const auto& record = DataCenter::Get()->m_dataCenterUser->m_DataDiamondBank;
    const int capacity = diamondBank->diamondCount;
    if (!record || record->m_iBankId == 0 || record->m_iBankTime == 0) return capacity;

    // A bank that holds exactly its first capacity is raised once the days have passed: with
    // m_iBankUpDay 3, three days after m_iBankTime.
    const int64_t raiseTime = record->m_iBankTime + int64_t{record->m_iBankUpDay} * UtilTime::DAY_SECOND;
    const bool raised =
        record->m_iCharge > capacity || (record->m_iCharge == capacity && UtilTime::GetServerTime() >= raiseTime);
    // addDiamondCount is the whole raised capacity and is not added to the first.
    return raised ? diamondBank->addDiamondCount : capacity;
}

} // namespace Zandrel
