/*
 * Reads the top tier of the contribution event and adds progress to two totals, summing in 64 bits
 * before narrowing.
 */
#include "game/playerdata/EventData.h"

namespace Zandrel {

int DataLtc::GetMaxTotalContribution() const {
    return m_totalList.empty() ? 0 : m_totalList.back().contribution;
}

void DataLtc::AddLcrProcess(int process) {
    m_totalContribution = Numbers::Narrow(int64_t{m_totalContribution} + process);
    ltc_c = Numbers::Narrow(int64_t{ltc_c} + process);
}

} // namespace Zandrel
