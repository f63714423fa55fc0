/*
 * Loads the shop's tables into memory once per content folder and answers lookups on them by
 * scanning the rows. Of builds the catalogue under a lock and hands out a shared reference; the
 * lookups are const and take no lock, since nothing writes to a catalogue once it is stored.
 * Top-ups and gifts share one list of PriceRow, told apart by isGift, while the other tables stay
 * as text cells that are parsed at each lookup.
 */
#include "standin/service/handlers/shop/ShopCatalogue.h"

namespace Zandrel::Service {
namespace {

using Row = Dict<std::string, std::string>;

constexpr int DiamondProp = 1;

int Int(const Row& row, const char* column) {
    // A cell that does not parse as a number counts as 0, so callers cannot tell it from a real 0.
    return Numbers::ParseInt(row.Get(column)).value_or(0);
}

List<int> NumbersOf(std::string_view text, char separator) {
    List<int> numbers;
    // A piece that does not parse becomes 0 instead of being dropped, so the numbers after it keep
    // their positions.
    for (const std::string& piece : Strings::Split(text, separator))
        numbers.push_back(Numbers::ParseInt(piece).value_or(0));
    return numbers;
}

} // namespace

const ShopCatalogue& ShopCatalogue::Of(const World& world) {
    static std::mutex mutex;
    static Dict<std::string, std::shared_ptr<ShopCatalogue>> loaded;
    const std::string folder = Files::Join(Files::FolderOf(world.downloadFolder), "service/tables");
    // Held through the whole load, so that two first calls for a folder do not both read the
    // tables.
    const std::lock_guard lock(mutex);
    // The map holds shared pointers and no entry is removed, so a reference given out earlier
    // stays good when another folder is added.
    if (const auto* catalogue = loaded.Find(folder)) return **catalogue;
    auto catalogue = std::make_shared<ShopCatalogue>();
    // Top-ups go in before gifts: an id or store id found in both tables resolves to the top-up.
    for (const Row& row : ReadTable(folder, "infull_config"))
        catalogue->m_rows.push_back({.id = Int(row, "payid"),
                                     .awardType = Int(row, "awardtype"),
                                     .payUsd = Int(row, "payusd"),
                                     .addValue = Int(row, "addvalue"),
                                     .awardNum = row.Get("awardnum"),
                                     .adjustRewardStr = row.Get("adjustrewardstr"),
                                     .storeId = row.Get("googleplayitemid")});
    for (const Row& row : ReadTable(folder, "gift_config"))
        catalogue->m_rows.push_back({.id = Int(row, "giftid"),
                                     .isGift = true,
                                     .giftType = Int(row, "type"),
                                     .payUsd = Int(row, "payusd"),
                                     .awardStr = row.Get("awardstr"),
                                     .storeId = row.Get("googleplayid")});
    catalogue->m_bonuses = ReadTable(folder, "new_shop_diamond_add");
    catalogue->m_parameters = ReadTable(folder, "world_param");
    catalogue->m_props = ReadTable(folder, "prop");
    catalogue->m_rshop = ReadTable(folder, "rmoney_shop_config");
    catalogue->m_banks = ReadTable(folder, "diamond_bank");
    return *loaded.Set(folder, catalogue);
}

std::optional<PriceRow> ShopCatalogue::Find(int id) const {
    const int index = m_rows.FindIndex([id](const PriceRow& row) { return row.id == id; });
    return index < 0 ? std::nullopt : std::optional(m_rows[index]);
}

std::string ShopCatalogue::ScaleDiamonds(const Account& account, const std::string& rewards, int payId) const {
    const int index = account.adjustPayRewardIndex;
    const std::optional<PriceRow> row = Find(payId);
    if (index == 0 || !row || row->isGift) return rewards;
    const List<std::string> factors = Strings::Split(row->adjustRewardStr, ';');
    // The index counts from 1: with "1.2;1.5;2", index 2 takes "1.5". An index outside the list
    // falls back to the row's awardNum.
    const std::string& chosen = index >= 1 && index <= factors.Count() ? factors[index - 1] : row->awardNum;
    const float factor = Numbers::ParseFloat(chosen).value_or(0);
    // A factor that is 0 or does not parse leaves the rewards as they were, instead of wiping out
    // the diamonds.
    if (factor == 0) return rewards;
    List<std::string> entries;
    for (const std::string& entry : Strings::Split(rewards, '|')) {
        List<std::string> cells = Strings::Split(entry, ',');
        // Only diamond entries with an amount are scaled; other props, and any cells after the
        // amount, pass through.
        if (cells.Count() >= 2 && Numbers::ParseInt(cells[0]).value_or(0) == DiamondProp) {
            const int scaled = int(factor * float(Numbers::ParseInt(cells[1]).value_or(0)));
            // The product is cut to a whole number, then its last digit decides: 0 to 2 goes down
            // to 0, 3 to 7 becomes 5, 8 and 9 go up to the next ten. At factor 1.5, "1,25" gives
            // 37 and so "1,35", and "1,32" gives 48 and so "1,50".
            const int rest = scaled % 10;
            cells[1] = Concat(scaled - rest + (rest < 3 ? 0 : rest < 8 ? 5 : 10));
        }
        entries.push_back(Strings::Join(cells, ","));
    }
    return Strings::Join(entries, "|");
}

std::optional<PriceRow> ShopCatalogue::FindByStoreId(std::string_view storeId) const {
    // An empty id matches nothing; otherwise it would find the first row that has no store id.
    const int index = m_rows.FindIndex([&](const PriceRow& row) { return !storeId.empty() && row.storeId == storeId; });
    return index < 0 ? std::nullopt : std::optional(m_rows[index]);
}

// As the client reads it: the row of the player's country that mentions the layer, else the default one. The layer is
// the first one the guide stored, except for the layers A1 to A3, which always take their current one.
int ShopCatalogue::FirstPurchaseBonus(const Account& account, int payId) const {
    const bool current = account.guide.fl.empty() || Strings::Contains("A1,A2,A3", account.layerTag);
    const std::string layer = current ? account.layerTag : account.guide.fl;
    // Without a layer there is nothing to look for in the labels, so no bonus is given.
    if (layer.empty()) return 0;
    for (const std::string& country : {account.regCountry, std::string("default")}) {
        const int index = m_bonuses.FindIndex([&](const Row& row) {
            return !country.empty() && Strings::Contains(row.Get("country"), country) &&
                   Strings::Contains(row.Get("label"), layer);
        });
        if (index < 0) continue;
        for (const std::string& group : Strings::Split(m_bonuses[index].Get("discount"), '|')) {
            const List<int> numbers = NumbersOf(group, ',');
            // A group is "pay id,bonus,..." with at least three numbers: for payId 12, "12,50,1"
            // gives 50.
            if (numbers.Count() >= 3 && numbers[0] == payId) return numbers[1];
        }
        // The first matching row settles it: if the country's row does not list the pack, the
        // default row is not tried.
        return 0;
    }
    return 0;
}

std::string ShopCatalogue::Parameter(std::string_view key, std::string fallback) const {
    const int index = m_parameters.FindIndex([&](const Row& row) { return row.Get("key") == key; });
    // The fallback serves only a missing key; a key that is present gives its own value, even an
    // empty one.
    return index < 0 ? fallback : m_parameters[index].Get("value");
}

std::pair<int, int> ShopCatalogue::CouponTerms(int propId) const {
    const int index = m_props.FindIndex([&](const Row& row) { return Int(row, "propnumber") == propId; });
    if (index < 0) return {0, 0};
    // Only the part before the first "|" counts: "100,20|5" gives {100, 20}, and a missing second
    // number gives 0.
    const List<int> numbers = NumbersOf(Strings::Split(m_props[index].Get("param"), '|').front(), ',');
    return {numbers.front(), numbers.HasIndex(1) ? numbers[1] : 0};
}

const Dict<std::string, std::string>* ShopCatalogue::RShopRow(int itemId) const {
    const int index = m_rshop.FindIndex([&](const Row& row) { return Int(row, "itemid") == itemId; });
    // Points into the catalogue's own list, so the caller must not free it.
    return index < 0 ? nullptr : &m_rshop[index];
}

const Row* ShopCatalogue::BankRow(int bankId) const {
    // Bank 0 means none here; without this test it would match a row whose bankid does not parse.
    const int index = m_banks.FindIndex([&](const Row& row) { return bankId != 0 && Int(row, "bankid") == bankId; });
    return index < 0 ? nullptr : &m_banks[index];
}

int ShopCatalogue::NextBank(int bankId) const {
    // Follows the chain backwards through lastbank: if bank 2 names 1 as its last, NextBank(1) is
    // 2, and NextBank(2) stays 2 when no row names 2.
    const int index = m_banks.FindIndex([&](const Row& row) { return Int(row, "lastbank") == bankId; });
    return index < 0 ? bankId : Int(m_banks[index], "bankid");
}

} // namespace Zandrel::Service
