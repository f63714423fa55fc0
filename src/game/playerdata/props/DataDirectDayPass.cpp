/*
 * Reads a story's day pass offer from the service's values and tells whether it can still be
 * bought.
 */
#include "game/playerdata/props/DataDirectDayPass.h"

#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"

namespace Zandrel {

void DataDirectDayPass::ParseInfo(const std::string& id, const List<int64_t>& info) {
    m_iBigBookId = UtilString::StrToInt(id);
    // A short record changes the id but leaves the end and the bought flag as they were.
    if (info.Count() < 2) return;
    // Whole seconds, to match the server time: 5999 becomes 5.
    m_iExpireTime = Numbers::Narrow(info[0] / 1000);
    m_bIsBuy = info[1] == 1;
}

int DataDirectDayPass::GetBookId() const {
    return m_iBigBookId;
}

bool DataDirectDayPass::IsBuyable() const {
    return !m_bIsBuy && BookData().GetBookDataByBigId(m_iBigBookId) && UtilTime::GetServerTime() < m_iExpireTime;
}

} // namespace Zandrel
