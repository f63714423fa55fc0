/*
 * Turns the "year/month/day" text of a sign-in row into the numbers that the getters of
 * `MonthlyAccumDate` return.
 */
#include "game/net/records/events/SignInRecords.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace Zandrel {

void MonthlyAccumDate::Split(std::string_view date) {
    const List<std::string> parts = Strings::Split(date, "/");
    const auto part = [&](int index) {
        // A missing part gives 0 without a warning: "2024/3" leaves the day 0 and logs nothing.
        if (index >= parts.Count()) return 0;
        const auto number = Engine::Numbers::ParseInt(parts[index]);
        if (!number) Log::Warning("monthly sign-in: the date {0} does not read", date);
        return number.value_or(0);
    };
    year = part(0);
    month = part(1);
    day = part(2);
}

} // namespace Zandrel
