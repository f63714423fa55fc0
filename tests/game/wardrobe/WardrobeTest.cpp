/*
 * Builds the small wardrobe that the wardrobe tests share: menus, styles, tags, items for both
 * sexes, parameters and picture descriptions, all held in memory. SetUp writes the tables and the
 * image source first and only then makes the manager build itself from them. A test that changes a
 * table or adds items afterwards calls Rebuild to make the manager read them. TearDown empties the
 * manager and removes the image source before the base fixture goes down. The remaining helpers
 * reach the avatar and the items through the manager.
 */
#include "game/wardrobe/WardrobeTest.h"

#include "game/config/Config.h"
#include "game/config/wardrobe/ConfigWardrobeParam.h"
#include "game/wardrobe/WardrobeUtil.h"
#include "game/wardrobe/model/Character.h"
#include "game/wardrobe/model/EntityMgr.h"

namespace Zandrel {
namespace {

/// One picture on a layer, named so that a face shows its expression 1 and skin 1.
std::string ImagesOf(std::initializer_list<std::pair<std::string_view, int>> pictures) {
    std::string json = R"({"images":[)";
    bool first = true;
    for (const auto& [name, layer] : pictures) {
        // Doubled braces stand for single ones in the format text. One offset is written as a
        // number and the other as a text, so both spellings are read in every test that loads
        // pictures.
        json += Format(R"({}{{"mResName":"{}","mLayer":{},"mOffX":0,"mOffY":"0.5"}})", first ? "" : ",", name, layer);
        first = false;
    }
    return json + "]}";
}

// There are 15 columns, and a row leaves a value out by keeping its tab. A tab too few shifts the
// later values into the wrong columns, for instance a withdrawn mark into the style.
constexpr std::string_view ItemHead =
    "id\tmenu\tresName\tstar\tprice\tconflictMenu\tremoveMenu\thideLayer\tselfHideLayer\tconflictItem\tjumpParam\t"
    "notShownMenu\tdeprecated\tstyle\ttag";

/// The rows of the item tables as the small wardrobe wrote them, so that a test can add to them.
Dict<std::string, std::string>& ItemTables() {
    // The store outlives a single test. SetUp writes all three item tables anew through SetItems,
    // so no text from an earlier test is carried over.
    static Dict<std::string, std::string> tables;
    return tables;
}

} // namespace

void WardrobeTest::SetUp() {
    GameTest::SetUp();
    // Some rows are irregular on purpose for the menu tree: lace and hat are on layer 3 directly
    // below a layer 1 menu, orphan names a parent that has no row, and gown sorts before top
    // despite its higher id.
    SetTable("wardrobe_menu", {
                                  "id\tlayer\tsort\tname\tparent\ticon\tmaleIcon\tdisableSwitchUnselect",
                                  "1\t1\t1\tbody\t\tm_body\tm_body_m\t0",
                                  "2\t2\t1\tskin\tbody\tm_skin\tm_skin\t1",
                                  "3\t2\t2\tface\tbody\tm_face\tm_face\t1",
                                  "4\t2\t3\texpression\tbody\tm_expr\tm_expr\t1",
                                  "5\t1\t2\tcloth\t\tm_cloth\tm_cloth\t0",
                                  "6\t2\t2\ttop\tcloth\tm_top\tm_top\t0",
                                  "7\t2\t1\tgown\tcloth\tm_gown\tm_gown\t0",
                                  "8\t2\t3\tbottom\tcloth\tm_bottom\tm_bottom\t0",
                                  "9\t3\t1\tlace\tcloth\tm_lace\tm_lace\t0",
                                  "10\t1\t3\tunder\t\tm_under\tm_under\t0",
                                  "11\t2\t1\tbra\tunder\tm_bra\tm_bra\t1",
                                  "12\t2\t2\tpants\tunder\tm_pants\tm_pants\t1",
                                  "13\t1\t4\taccessory\t\tm_acc\tm_acc\t0",
                                  "14\t3\t1\that\taccessory\tm_hat\tm_hat\t0",
                                  "15\t1\t5\tgender\t\tm_gender\tm_gender\t1",
                                  "16\t1\t6\tbackground\t\tm_bg\tm_bg\t0",
                                  "17\t2\t9\torphan\tnowhere\tm_x\tm_x\t0",
                              });
    SetTable("wardrobe_style", {"id\tname\tbgName", "1\tElegant\tbg1", "2\tDaring\tbg2"});
    SetTable("wardrobe_tag", {"id\tname", "1\tBallroom", "2\tSeaside"});
    // The hat 300300 and the sash 100040 in the female table name each other as conflicting items,
    // so the pair can be tried from either side.
    SetItems("wardrobe_item_common", {
                                         std::string(ItemHead),
                                         "300001\tbackground\tquay\t1\t\t\t\t\t\t\t\t0\t0\t\t",
                                         "300100\tgender\tgender_f\t0\t\t\t\t\t\t\t\t0\t0\t\t",
                                         "300101\tgender\tgender_m\t0\t\t\t\t\t\t\t\t0\t0\t\t",
                                         "300200\tskin\tskin_1\t0\t\t\t\t\t\t\t\t0\t0\t\t",
                                         "300300\that\tcloche\t5\t3,15\t\t\t\t\t100040\t\t0\t0\t1,10\t2",
                                     });
    // The rows cover one special case each where they can: 100021 lists its own layers 3 and 4
    // against the hat 300300, 100050 has a jump target and no price, 100060 is withdrawn, 100070
    // is marked as not shown, and 100080 belongs to a menu that does not exist.
    SetItems("wardrobe_item_female",
             {
                 std::string(ItemHead),
                 "100001\tface\tface_a\t0\t\t\t\t\t\t\t\t0\t0\t\t",
                 "100002\texpression\texpr_2\t0\t\t\t\t\t\t\t\t0\t0\t\t",
                 "100010\tbra\tbra_plain\t0\t\t\t\t\t\t\t\t0\t0\t\t",
                 "100011\tpants\tpants_plain\t0\t\t\t\t\t\t\t\t0\t0\t\t",
                 "100020\ttop\tblouse\t5\t1,30\tbra\t\t7\t\t\t\t0\t0\t1,80|2,20\t1",
                 "100021\tgown\tvelvet\t5\t1,60\tbra,pants\t\t\t300300,3|300300,4\t\t\t0\t0\t1,90\t1",
                 "100022\tbottom\tskirt\t2\t3,20\t\t\t7\t\t\t\t0\t0\t2,40\t2",
                 "100030\ttop\tcorset\t5\t1,40\tgown,bra\t\t\t\t\t\t0\t0\t\t",
                 "100040\tbottom\tsash\t5\t3,10\tpants\t\t\t\t300300\t\t0\t0\t\t",
                 "100050\tgown\tbook_gown\t5\t\t\t\t\t\t\t1,1001,0\t0\t0\t\t",
                 "100060\ttop\tgone\t1\t1,5\t\t\t\t\t\t\t0\t1\t\t",
                 "100070\ttop\thidden\t1\t\t\t\t\t\t\t\t1\t0\t\t",
                 "100080\tnowhere\tlost\t1\t\t\t\t\t\t\t\t0\t0\t\t",
             });
    SetItems("wardrobe_item_male", {
                                       std::string(ItemHead),
                                       "200001\tface\tface_m\t0\t\t\t\t\t\t\t\t0\t0\t\t",
                                       "200011\tpants\tpants_m\t0\t\t\t\t\t\t\t\t0\t0\t\t",
                                       "200020\ttop\tcoat\t3\t1,45\t\t\t\t\t\t\t0\t0\t2,70\t2",
                                   });
    // The default parts name menus, and the default ids fill them: face, bra and pants give
    // 100001, 100010 and 100011 for the female, face and pants give 200001 and 200011 for the
    // male. The manager tests expect exactly these lists.
    SetTable("wardrobe_param", {
                                   "Key\tValue",
                                   "wardrobe_default_gender\t2",
                                   "wardrobe_command_capacity\t10",
                                   "wardrobe_default_part_female\tface,bra,pants",
                                   "wardrobe_default_part_male\tface,pants",
                                   "wardrobe_not_selected_wear_bra\ttop,gown,bra",
                                   "wardrobe_not_selected_wear_pants\tbottom,gown,pants",
                                   "wardrobe_default_id_face\t100001",
                                   "wardrobe_default_id_bra\t100010",
                                   "wardrobe_default_id_pants\t100011",
                                   "wardrobe_male_default_id_face\t200001",
                                   "wardrobe_male_default_id_pants\t200011",
                                   "wardrobe_male_default_id_gender\t300101",
                                   "wardrobe_f_white_skin_id\t300200",
                               });
    // Items without a picture rule of their own get one picture on layer 5, such as "cloche_pic".
    // The joined name is a temporary that lasts until the statement ends, and by then Images has
    // copied it into its text.
    for (const char* name : {"quay", "gender_f", "gender_m", "bra_plain", "pants_plain", "pants_m", "expr_2",
                             "book_gown", "corset", "sash", "cloche"})
        m_images.Set(name, Images({{Concat(name, "_pic"), 5}}));
    m_images.Set("face_a", Images({{"face_a_x_1_10000", 9}, {"face_a_x_2_10000", 9}, {"face_base", 8}}));
    m_images.Set("face_m", Images({{"face_m_x_1_10000", 9}}));
    m_images.Set("skin_1", Images({{"skin_body", 1}}));
    m_images.Set("blouse", Images({{"blouse_pic", 6}, {"blouse_sleeve", 7}}));
    // The veil and the train lie on layers 3 and 4, the two that item 100021 lists for the hat,
    // while the main picture on 6 is not listed.
    m_images.Set("velvet", Images({{"velvet_pic", 6}, {"velvet_veil", 3}, {"velvet_train", 4}}));
    // The blouse 100020 names layer 7 as hidden, which holds the skirt's main picture. The hem on
    // layer 4 is not named there.
    m_images.Set("skirt", Images({{"skirt_pic", 7}, {"skirt_hem", 4}}));
    m_images.Set("coat", Images({{"coat_pic", 6}}));
    // The source looks the name up at each call, so pictures that a test sets later are found too.
    // A name without an entry, such as "gone", gives no description.
    WardrobeMgr::SetImageSource([this](const std::string& name) -> std::optional<std::string> {
        const std::string* text = m_images.Find(name);
        return text ? std::optional(*text) : std::nullopt;
    });
    // The manager is shared between tests and may still hold what an earlier one built, so it is
    // released before it reads the new tables.
    Manager().Release();
    Manager().InitDisplayBase();
    TakeErrors();
}

void WardrobeTest::TearDown() {
    Manager().Clear();
    Manager().Release();
    // The source holds a pointer to this fixture and must not outlast it.
    WardrobeMgr::SetImageSource({});
    GameTest::TearDown();
}

void WardrobeTest::Rebuild() {
    Manager().Release();
    Manager().InitDisplayBase();
}

std::string WardrobeTest::Images(std::initializer_list<std::pair<std::string_view, int>> pictures) {
    return ImagesOf(pictures);
}

void WardrobeTest::SetItems(std::string_view table, std::initializer_list<std::string_view> lines) {
    const std::string text = Table(lines);
    ItemTables().Set(std::string(table), text);
    SetTable(table, {text});
}

void WardrobeTest::AddItems(std::string_view table, std::initializer_list<std::string_view> rows) {
    // This is a copy, and the longer text is not stored back. A second call for the same table
    // starts again from the rows of SetItems, so rows that belong together go into one call.
    std::string text = ItemTables().Get(std::string(table));
    for (std::string_view row : rows) text += Concat("\n", row);
    SetTable(table, {text});
}

// Changes one parameter and keeps the others. The new row is written first and the loaded row of
// the same key is skipped, so the key appears once; a key that was not there is simply added.
void WardrobeTest::SetParam(std::string_view key, std::string_view value) {
    ConfigWardrobeParamDic& params = *Config::Get()->wardrobe_param;
    std::string text = Concat("Key\tValue\n", key, "\t", value);
    for (const auto& [name, row] : params.values())
        if (name != key) text += Concat("\n", name, "\t", row->value.content);
    // Loading comes after the loop, because the loop still reads the rows that are about to be
    // replaced.
    params.LoadContent("wardrobe_param", text);
}

Character& WardrobeTest::Avatar() {
    return Manager().GetCharacter();
}

Item& WardrobeTest::ItemOf(int id) {
    Item* item = Manager().GetItemById(id);
    // An unknown id ends the test with its number in the message instead of a null access. Wear
    // gets its item here too, so a mistyped id never reaches the manager's change.
    if (!item) throw Error(Format("no wardrobe item {}", id));
    return *item;
}

void WardrobeTest::Wear(int id) {
    Manager().ExecuteChangeItem(ItemOf(id), false);
}

List<int> WardrobeTest::Worn() {
    return WardrobeUtil::CurrentItemIds();
}

} // namespace Zandrel
