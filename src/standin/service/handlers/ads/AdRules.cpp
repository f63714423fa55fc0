/*
 * Finds the player's row in an ad table and turns its text into numbers, with a default where text
 * is missing or unreadable. Find narrows the rows by country first and by layer second; Number
 * accepts its empty result, so callers need not test for a rule. World parameters come from a
 * table of keys and values, without regard to the player.
 */
#include "standin/service/handlers/ads/AdRules.h"

namespace Zandrel::Service::AdRules {

namespace {

bool Lists(const std::string& items, std::string_view item) {
    return Strings::Split(items, ',').Contains(std::string(item));
}

} // namespace

std::optional<Row> Find(const Call& call, std::string_view table) {
    const std::string& layer = call.account.layerTag;
    const std::string& country = call.account.regCountry;
    if (layer.empty()) return std::nullopt;
    List<Row> rows = ReadTable(call.world.tablesFolder, table);
    List<Row> ofCountry =
        rows.Filter([&](const Row& row) { return !country.empty() && Lists(row.Get("country"), country); });
    if (ofCountry.empty())
        ofCountry = rows.Filter([](const Row& row) { return Strings::Contains(row.Get("country"), "default"); });
    // The first row in table order wins when several list the layer.
    const int index = ofCountry.FindIndex([&](const Row& row) { return Lists(row.Get("label"), layer); });
    if (index < 0) return std::nullopt;
    return ofCountry[index];
}

int Number(const std::optional<Row>& rule, const char* column) {
    return rule ? Numbers::ParseInt(rule->Get(column)).value_or(0) : 0;
}

// "3,20" gives 20; "3" and "3,x" give 0.
int SecondNumber(const std::string& pair) {
    const List<std::string> parts = Strings::Split(pair, ',');
    return parts.HasIndex(1) ? Numbers::ParseInt(parts[1]).value_or(0) : 0;
}

std::string WorldParamText(const Call& call, std::string_view key, const std::string& fallback) {
    for (const Row& row : ReadTable(call.world.tablesFolder, "world_param"))
        if (row.Get("key") == key) return row.Get("value");
    return fallback;
}

int WorldParam(const Call& call, std::string_view key, int fallback) {
    return Numbers::ParseInt(WorldParamText(call, key, "")).value_or(fallback);
}

} // namespace Zandrel::Service::AdRules
