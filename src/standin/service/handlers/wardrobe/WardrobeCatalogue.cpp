#include "standin/service/handlers/wardrobe/WardrobeCatalogue.h"

#include <mutex>

#include "engine/io/Files.h"
#include "standin/service/state/Account.h"
#include "standin/service/state/Content.h"

namespace Zandrel::Service {
namespace {

using Row = Dict<std::string, std::string>;

int Number(std::string_view text) {
    return Numbers::ParseInt(Strings::TrimView(text)).value_or(0);
}

WardrobeCatalogue::Item ItemOf(const Row& row) {
    WardrobeCatalogue::Item item{.id = Number(row.Get("id")), .menu = row.Get("menu"), .star = Number(row.Get("star"))};
    const List<std::string> price = Strings::Split(row.Get("price"), ',');
    if (price.Count() >= 2) {
        item.currency = Number(price[0]);
        item.amount = Number(price[1]);
    }
    item.deprecated = Number(row.Get("deprecated")) == 1;
    const std::string jump = row.Get("jumpparam");
    item.elsewhere = !jump.empty() && Number(Strings::Split(Strings::Split(jump, '|').front(), ',').front()) != 0;
    return item;
}

} // namespace

const WardrobeCatalogue& WardrobeCatalogue::Of(const std::string& contentFolder) {
    static std::mutex mutex;
    static Dict<std::string, std::unique_ptr<WardrobeCatalogue>> read;
    const std::lock_guard lock(mutex);
    if (const auto* found = read.Find(contentFolder)) return **found;
    auto catalogue = std::make_unique<WardrobeCatalogue>();
    const std::string tables = Files::Join(contentFolder, "service/tables");
    for (const char* table : {"wardrobe_item_common", "wardrobe_item_female", "wardrobe_item_male"})
        for (const Row& row : ReadTable(tables, table)) {
            const Item item = ItemOf(row);
            catalogue->m_items.Set(item.id, item);
        }
    for (const Row& row : ReadTable(tables, "wardrobe_item_discount"))
        catalogue->m_discounts.push_back({.factor = Numbers::ParseFloat(row.Get("discount")).value_or(1),
                                          .countries = Strings::Split(row.Get("country"), ','),
                                          .layers = Strings::Split(row.Get("userlayer"), ','),
                                          .minLife = Number(row.Get("minlife")),
                                          .maxLife = Number(row.Get("maxlife"))});
    for (const Row& row : ReadTable(tables, "wardrobe_param"))
        catalogue->m_params.Set(row.Get("key"), row.Get("value"));
    return *read.Set(contentFolder, std::move(catalogue));
}

int WardrobeCatalogue::Param(std::string_view key, int fallback) const {
    const std::string* value = m_params.Find(key);
    return value ? Numbers::ParseInt(Strings::TrimView(*value)).value_or(0) : fallback;
}

// As the game picks it: a country that has rows of its own never falls back to the default rows.
float WardrobeCatalogue::DiscountFor(const Account& account, int lifeDay) const {
    const auto fits = [&](const Discount& row) {
        const bool layer = row.layers.Contains(account.layerTag) || row.layers.Contains("default");
        return lifeDay >= row.minLife && (row.maxLife < 1 || lifeDay <= row.maxLife) && layer;
    };
    const bool own = m_discounts.Any([&](const Discount& row) { return row.countries.Contains(account.regCountry); });
    for (const Discount& row : m_discounts)
        if (row.countries.Contains(own ? account.regCountry : std::string("default")) && fits(row)) return row.factor;
    return 1;
}

int WardrobeCatalogue::ScoreOf(const Dict<int, int>& items) const {
    int score = 0;
    for (const auto& [id, count] : items)
        if (const Item* item = m_items.Find(id); item && count > 0) score += item->star;
    return score;
}

} // namespace Zandrel::Service
