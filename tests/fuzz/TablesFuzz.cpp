#include "fuzz/Fuzz.h"
#include "game/config/core/CSV.h"
#include "game/config/core/Decimal.h"
#include "game/config/story/ConfigStoryCloth.h"
#include "game/config/story/ConfigStoryRes.h"
#include "game/kernel/util/DateTime.h"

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
