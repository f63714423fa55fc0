/*
 * Counts the exchanges of a shop item within its current day, week or month. No reset is written
 * when a period ends: `GetCount` reads a count last updated before the current period as 0, and
 * `AddCount` builds on that reading.
 */
#include "game/config/Config.h"
#include "game/config/shop/ConfigRMoneyShop.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/shop/CurrencyRecords.h"

namespace Zandrel {
namespace {

enum class ELimitPeriod { Daily = 2, Weekly = 3, Monthly = 4 };

/// Nothing for an item whose count never starts again.
std::optional<int> PeriodStart(int itemId) {
    const auto row = Config::Get()->rmoney_shop_config->GetConfig(itemId);
    const List<int> limit = row ? UtilString::SplitToInt(row->limitStr, ',') : List<int>();
    if (limit.empty()) return std::nullopt;
    switch (ELimitPeriod(limit[0])) {
        case ELimitPeriod::Daily: return UtilTime::GetDayZeroHourSecond();
        case ELimitPeriod::Weekly: return UtilTime::GetFirstDayOfWeek();
        case ELimitPeriod::Monthly: return UtilTime::GetFirstDayOfMonth();
    }
    return std::nullopt;
}

} // namespace

int DataRExchange::GetCount() const {
    const auto start = PeriodStart(itemId);
    return start && updateTime < *start ? 0 : count;
}

void DataRExchange::AddCount(int incrCount) {
    // This must come before `updateTime` moves, or an old count would pass as current. For a daily
    // item, 3 from yesterday plus 1 gives 1.
    count = Numbers::Narrow(int64_t{GetCount()} + incrCount);
    updateTime = UtilTime::GetServerTime();
}

} // namespace Zandrel
