#include "fuzz/Fuzz.h"
#include "game/config/Config.h"
#include "game/config/core/CSV.h"
#include "game/config/core/ConfigTable.h"
#include "game/config/core/Decimal.h"
#include "game/config/story/ConfigStoryCloth.h"
#include "game/config/story/ConfigStoryRes.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/util/DateTime.h"
#include "game/support/PackedTables.h"
#include "support/UnansweredHost.h"

using namespace Zandrel;

namespace {

struct EveryKindOfCell : ConfigRowAutoParse {
    std::string text;
    float rate = 0;
    bool flag = false;
    Decimal price;
    DateTime date;
    List<int> numbers;
    StringList items;
    KeyValueList pairs;
    EResSubDir folder = EResSubDir::bg;
    FIELDS(EveryKindOfCell, text, rate, flag, price, date, numbers, items, pairs, folder)
};

/// The game's tables once for the whole run, as a start loads them.
void LoadTablesOnce() {
    static const bool loaded = [] {
        Time::SetStepped(true);
        OfferPackedTables();
        AddressTheUnansweredHost();
        LevelStartor::SetupGlobal();
        Zandrel::Config::Get()->LoadResourcesConfig();
        Zandrel::Config::Get()->Load();
        return true;
    }();
    (void)loaded;
}

} // namespace

FUZZ_TARGET(Table,
            "id\ttext\trate\tflag\tprice\tdate\tnumbers\titems\tpairs\tfolder\tminVersion\r\n"
            "1\t\"a\\nb\"\t1,200.5\ttrue\t-4.99\t2024/3/9 17:05\t1|2;3\ta=b\tx-1;y=2\trole\t0\r\n") {
    TConfigDictionary<EveryKindOfCell, std::string> table;
    table.LoadContent("fuzzed", input);
    for (const auto& [key, row] : table.values()) {
        const Decimal square = row->price * row->price;
        Fuzz::Require(Decimal::Parse(square.ToString()) == square, "a decimal reads back as it was written");
    }

    const CSV read("fuzzed", input);
    Fuzz::Require(CSV("written", read.ToText()).GetRowNum() >= read.GetRowNum(), "writing a table loses no row");
}

FUZZ_TARGET(ClothFile, "# outfits\n[mara]\n1\t2\t0\t0\t0\t0\t0\t8\n[end]\n") {
    ConfigStoryClothList().LoadContent(input);
}

/// Any of the game's tables as a download brings it: the first byte picks the table, the rest is its text. Its rows,
/// its own indexes and its links to the other tables are built from whatever it holds.
FUZZ_TARGET(EveryTable, std::string(1, '\0') + "id\tname\r\n1\ta\r\n",
            std::string(1, '\x10') + "id\tminVersion\treward\r\n1\t0\t1,5|2,1\r\n") {
    LoadTablesOnce();
    if (input.empty()) return;
    const Dict<std::string, Shared<IConfigList>>& tables = Zandrel::Config::Get()->Tables();
    const List<std::string> names = tables.Keys();
    const std::string& name = names[static_cast<unsigned char>(input[0]) % names.Count()];
    ConfigTable* const table = dynamic_cast<ConfigTable*>(tables[name].Get());
    if (!table) return;
    table->LoadContent(name, input.substr(1));
    table->LinkInfo();
}
