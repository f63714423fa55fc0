/*
 * Checks the table readers from raw text up to the game's configuration: splitting text into
 * cells, filling typed fields, dropping and indexing rows, and loading again. Most tests pass
 * literal text to a table and compare the rows it keeps. The reload tests register assets instead,
 * because there the path and the earlier contents of a table decide the result.
 */
#include "engine/assets/Assets.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/config/Config.h"
#include "game/config/WorldParam.h"
#include "game/config/core/CSV.h"
#include "game/config/core/ConfigGeneralGiftList.h"
#include "game/config/core/Decimal.h"
#include "game/config/lobby/ConfigBookTag.h"
#include "game/config/story/ConfigStoryRes.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

using testing::ElementsAre;
using Tables = GameTest;

struct Sample : ConfigRowAutoParse {
    std::string name;
    // Filled from the column "count", without the underscore. The default of 9 shows that an
    // unreadable number is stored as 0 and does not leave the field as it was.
    int _count = 9;
    float rate = 0;
    bool flag = false;
    Decimal price;
    List<int> numbers;
    KeyValueList pairs;
    EResSubDir folder = EResSubDir::icon;
    FIELDS(Sample, name, _count, rate, flag, price, numbers, pairs, folder)
};

struct Gift : ConfigRowAutoParse {
    int id = 0;
    std::string countries;
    int giftId = 0;
    int subId = 0;
    FIELDS(Gift, id, countries, giftId, subId)
};

// Keeps the order of the rows, so the tests that use it check order as well as content.
template <class Rows>
List<int> IdsOf(const Rows& rows) {
    List<int> ids;
    for (const auto& row : rows) ids.push_back(row->GetKeyID());
    return ids;
}

TEST_F(Tables, TextIsReadLeniently) {
    const CSV csv("t",
                  "\xEF\xBB\xBF"
                  "a\t b \r\n\"x\\ny\"\t 12\r\nshort\n\n\tabc\nq\t\"z\"\r\n");
    // The line "short" and the blank line lack a second cell and are dropped. The line that starts
    // with a tab counts, as its first cell is merely empty.
    ASSERT_EQ(csv.GetRowNum(), 3);
    EXPECT_EQ(csv.GetText(0, "a"), "x\ny");
    EXPECT_EQ(csv.GetInt(0, "b"), 12);
    // An empty cell gives the caller's default, but a cell with text that is no number gives 0.
    EXPECT_EQ(csv.GetInt(1, "a", 5), 5);
    EXPECT_EQ(csv.GetInt(1, "b", 5), 0);
    EXPECT_EQ(csv.GetText(2, "b"), "z\"");
    EXPECT_EQ(csv.GetRowValue(3, "a") + csv.GetRowValue(0, "missing"), "");
    // "|" parts the groups and "," their members. The empty group in the middle is kept, so later
    // groups hold their positions.
    EXPECT_EQ(CSV("t", "g\na,b||c").GetGroups(0, "g"), StringGroups({{"a", "b"}, {}, {"c"}}));
}

TEST_F(Tables, SavingDropsBadRowsAndReportsFailure) {
    CSV csv;
    csv.PushHead({"a", "b"});
    csv.PushData({"1", "2"});
    // One cell under two headings: the row is reported and left out of the saved file.
    csv.PushData({"3"});
    const std::string path = Paths::Home() + "/table.txt";
    EXPECT_TRUE(csv.Save(path));
    EXPECT_EQ(Files::Read(path), "a\tb\n1\t2\n");
    // The path now names a file, so nothing can be created below it.
    EXPECT_FALSE(csv.Save(path + "/below"));
    EXPECT_EQ(TakeErrors().Count(), 2);
}

TEST_F(Tables, FieldsAreFilledFromTheirColumns) {
    TConfigList<Sample> table;
    // In numbers, empty parts and "no" are skipped, which leaves 1, 2 and 4. In pairs, "b-2" is
    // accepted but "c=3=4" has a part too many and is dropped.
    table.LoadContent("t", Table({"id\tname\tcount\trate\tflag\tprice\tnumbers\tpairs\tfolder",
                                  "4\tx\t3\t1,200.5\t10\t4.99\t1||2;no=4\ta=1;b-2|c=3=4\trole",
                                  "5\t\t99999999999\tno\t2\t1e3\t\t\tRole"}));
    const Sample& full = *table.Find(4);
    EXPECT_EQ(Concat(full.name, " ", full._count, " ", full.rate, " ", full.flag), "x 3 1200.5 true");
    EXPECT_EQ((full.price * 3).ToString(), "14.97");
    EXPECT_THAT(full.numbers, ElementsAre(1, 2, 4));
    EXPECT_THAT(full.pairs.values.Keys(), ElementsAre("a", "b"));
    EXPECT_EQ(full.folder, EResSubDir::role);

    // The count is too large for an int, and "1e3" is not read as a price. "Role" differs from
    // "role" in case, so the folder keeps its default.
    const Sample& bad = *table.Find(5);
    EXPECT_TRUE(bad._count == 0 && bad.rate == 0 && !bad.flag && bad.price == 0);
    EXPECT_EQ(bad.folder, EResSubDir::icon);
}

TEST_F(Tables, DecimalsAreExact) {
    // -1,234.505 is -123450.5 hundredths, and the half is rounded away from zero.
    EXPECT_EQ(Decimal::Parse(" -1,234.505 ")->Hundredths(), -123451);
    EXPECT_EQ(Decimal::Parse("100.00")->ToString(), "100");
    for (auto text : {"", ".", "1.2.3", "--1", "99999999999999999999"}) EXPECT_FALSE(Decimal::Parse(text)) << text;
}

TEST_F(Tables, RowsForOtherBuildsAreDroppedBeforeKeysAreCompared) {
    TConfigDictionary<Gift> table;
    // The version limits are inclusive: 312 to 312 is kept, while a minimum of 313 or a maximum of
    // 311 drops the row. Three rows have id 1, but the first is gone before keys are compared, so
    // only the last is reported as repeated.
    table.LoadContent("gifts",
                      Table({"id\tgiftId\tminVersion\tmaxVersion\tplatform", "1\t10\t313\t\t", "1\t11\t312\t312\t1",
                             "2\t0\t\t311\t", "3\t0\t\t\t2", "4\t0\t\t\t3", "1\t12\t\t\t"}));
    EXPECT_THAT(IdsOf(table.values().Values()), ElementsAre(1, 4));
    EXPECT_EQ(table.Find(1)->giftId, 11);
    EXPECT_THAT(TakeErrors(), ElementsAre("TConfigDictionary.LoadContent 有重复的KEY：1 Path：gifts"));
}

TEST_F(Tables, AListLoadsAgainButAFilledMapDoesNot) {
    TConfigList<Gift> list;
    TConfigDictionary<Gift> map;
    // In the first round only the lobby file exists, and both tables read id 1. In the second, the
    // list takes id 2 from "config/gifts", which goes before the lobby's file, while the map keeps
    // what it has.
    for (auto [path, text] : {std::pair{"lobby/config/gifts", "id\n1"}, {"config/gifts", "id\n2"}}) {
        Assets::Add(EAssetKind::Text, path, text);
        list.Load("gifts");
        map.Load("gifts");
    }
    // A file that does not exist leaves the list's rows in place and reports no error.
    list.Load("missing");
    EXPECT_THAT(IdsOf(list.values()), ElementsAre(2));
    EXPECT_THAT(map.values().Keys(), ElementsAre(1));
    EXPECT_THAT(TakeErrors(), ElementsAre());
}

TEST_F(Tables, AReloadReadsTheListsAgainButNotTheFilledMaps) {
    const auto state = [] {
        return Concat(Config::Get()->book_tag->GetTagName(1, false), " ", WorldParam("newRule", 0));
    };
    EXPECT_EQ(state(), "Romance 0");
    Assets::Add(EAssetKind::Text, "lobby/config/book_tag", "id\ttagId\ttagName\n1\t1\tSlow Romance");
    Assets::Add(EAssetKind::Text, "lobby/config/world_param", "Key\tValue\nnewRule\t7");
    Config::Get()->LoadResourcesConfig();
    Config::Get()->Load();
    // The tag list has the new name. The world parameters were filled before newRule was added, so
    // the default of 0 still comes back.
    EXPECT_EQ(state(), "Slow Romance 0");
}

TEST_F(Tables, ACountryWithGiftsOfItsOwnSeesNoDefaults) {
    ConfigGeneralGiftList<Gift> table;
    table.LoadContent("t", Table({"id\tcountries\tgiftId\tsubId", "1\tUS,FR\t7\t2", "2\tdefault\t8\t1", "3\tFR\t9\t1",
                                  "4\tFR\t7\t1", "5\t\t7\t3", "6\tFR\t7\t1"}));
    EXPECT_EQ(TakeErrors().Count(), 1);
    User().m_RegCountry = "FR";
    // Gift 7's rows come together, in file order, before gift 9. Row 6 repeats the gift and subId
    // of row 4 for the same country and is not returned.
    EXPECT_THAT(IdsOf(table.GetGifts()), ElementsAre(1, 4, 3));
    EXPECT_FALSE(table.GetGift(8, 1));
    User().m_RegCountry = "JP";
    // No row names JP, so the default row applies.
    EXPECT_THAT(IdsOf(table.GetGifts(8)), ElementsAre(2));
}

} // namespace
} // namespace Zandrel
