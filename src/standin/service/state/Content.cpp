/*
 * Parses tab-separated tables into rows and draws the service's rules from them. ReadTable and
 * ReadTableFile do the parsing, Cell picks single values by key, and FromTables turns these into
 * numbers. Missing tables and unreadable numbers are not errors but leave a default or 0, so a
 * misspelt table or column name shows only as a rule that does not follow its table.
 */
#include "standin/service/state/Content.h"

#include "standin/service/state/Clock.h"

namespace Zandrel::Service {
namespace {

constexpr int DaysInAWeek = 7;
/// The clock's first day was a Thursday.
constexpr int DaysFromMondayToTheEpoch = 3;

} // namespace

List<Row> ReadTable(const std::string& folder, std::string_view name) {
    return ReadTableFile(Format("{}/{}.txt", folder, name));
}

List<Row> ReadTableFile(const std::string& path) {
    // Blank lines are dropped, so a newline at the end makes no extra row.
    const List<std::string> lines = Strings::SplitNonEmpty(Files::TryRead(path).value_or(""), '\n');
    List<Row> rows;
    if (lines.empty()) return rows;
    const List<std::string> columns = Strings::Split(Strings::ToLower(lines.front()), '\t');
    for (int line = 1; line < lines.Count(); ++line) {
        const List<std::string> cells = Strings::Split(lines[line], '\t');
        Row& row = rows.emplace_back();
        // Cells belong to columns by position. A short line leaves its last columns unset, and
        // cells beyond the named columns are ignored.
        for (int i = 0; i < std::min(cells.Count(), columns.Count()); ++i) row.Set(columns[i], cells[i]);
    }
    return rows;
}

namespace {

/// A cell of the first row that has this key; empty when there is none.
std::string Cell(const List<Row>& rows, const char* keyColumn, std::string_view key, const char* column) {
    return rows.Find([&](const Row& row) { return row.Get(keyColumn) == key; }).Get(column);
}

} // namespace

Rules Rules::FromTables(const std::string& folder) {
    Rules rules;
    const List<Row> parameters = ReadTable(folder, "world_param");
    for (auto [key, value] : {std::pair{"recover_time_util", &rules.ticketHours},
                              {"max_recover_ticket", &rules.mostRecoveredTickets},
                              {"max_video_ticket_287", &rules.videoTicketsEachDay}})
        *value = Numbers::ParseInt(Cell(parameters, "key", key, "value")).value_or(*value);

    const std::string passTerms = Cell(ReadTable(folder, "prop"), "propnumber", "104", "param");
    // Only the part before the first "|" counts: "3,50|x" gives 3 discounts at 50 percent. Without
    // a second number the percent stays 100, the full price.
    const List<std::string> passNumbers = Strings::Split(Strings::Split(passTerms, '|').front(), ',');
    rules.discountsOfAPass = Numbers::ParseInt(passNumbers.front()).value_or(0);
    if (passNumbers.HasIndex(1)) rules.passDiscountPercent = Numbers::ParseInt(passNumbers[1]).value_or(0);
    // Each digit is a day, so "67" means Saturday and Sunday; other characters are skipped.
    for (char digit : Cell(ReadTable(folder, "lobby_moudle"), "moudleid", "TicketFree", "showday"))
        if (digit >= '1' && digit <= '7') rules.ticketFreeDays.push_back(digit - '0');
    // "GMT-5" becomes -5. Zones are whole hours, and one that does not parse counts as 0.
    for (const Row& zone : ReadTable(folder, "resources_time_zone"))
        rules.zoneHours.Set(zone.Get("regcountry"),
                            Numbers::ParseInt(Strings::Replace(zone.Get("zoneid"), "GMT", "")).value_or(0));
    rules.limitTimeTasks = ReadTable(folder, "limit_time_task");
    return rules;
}

int Rules::DayOf(int time, const std::string& country) const {
    // Added in 64 bits before dividing. At 82800, 23:00 on day 0, a zone of +8 gives 111600 and so
    // day 1.
    return Numbers::Narrow((time + int64_t{zoneHours.Get(country)} * HourSeconds) / DaySeconds);
}

bool Rules::IsTicketFreeDay(int time) const {
    // Time 0 gives (0 + 3) % 7 + 1 = 4, a Thursday; four days later the result is 1, a Monday. No
    // zone is applied, unlike in DayOf.
    return ticketFreeDays.empty() ||
           ticketFreeDays.Contains((time / DaySeconds + DaysFromMondayToTheEpoch) % DaysInAWeek + 1);
}

} // namespace Zandrel::Service
