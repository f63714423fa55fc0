/*
 * Checks the model the wardrobe builds from its item and menu tables: the menu tree, what each
 * menu lists, how an item's columns are parsed, and how sex and filters narrow the lists. Each
 * test reads through the shared manager that the base fixture provides, mostly as plain names and
 * ids so that a failed match prints something readable. Filters and the avatar's sex are state
 * kept between calls, so the order of calls inside a test matters. Rows that do not fit are
 * expected to be reported as errors and left out, not to stop the build.
 */
#include "game/wardrobe/WardrobeTest.h"
#include "game/wardrobe/model/Character.h"
#include "game/wardrobe/model/EntityMgr.h"

namespace Zandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WardrobeCatalogue : public WardrobeTest {
protected:
    static List<std::string> NamesOf(const List<Menu*>& menus) {
        List<std::string> names;
        for (const Menu* menu : menus) names.push_back(menu->GetName());
        return names;
    }
    static List<int> IdsOf(const List<Item*>& items) {
        List<int> ids;
        for (const Item* item : items) ids.push_back(item->GetId());
        return ids;
    }
    // Dereferences the lookup unchecked, so the name must be one the test tables define. Even a
    // misplaced menu such as "orphan" can be found here; it only lacks a parent.
    static Menu& MenuOf(std::string_view name) { return *Manager().GetMenuByName(name); }
};

TEST_F(WardrobeCatalogue, BuildsTheTreeBySortAndLeavesOutMisplacedMenus) {
    Rebuild();
    EXPECT_THAT(NamesOf(Manager().GetLevel1Menu()),
                ElementsAre("body", "cloth", "under", "accessory", "gender", "background"));
    EXPECT_THAT(NamesOf(MenuOf("cloth").GetNotFilterChildMenus()), ElementsAre("gown", "top", "bottom"));
    // A third level may hang under a first level only while that has no second level.
    EXPECT_THAT(NamesOf(MenuOf("accessory").GetNotFilterChildMenus()), ElementsAre("hat"));
    // The hat menu sits directly under "accessory", so having a child does not count as having a
    // second level.
    EXPECT_EQ(MenuOf("accessory").IsHaveSecondaryMenu(), 0);
    EXPECT_EQ(MenuOf("lace").GetParentMenu(), nullptr);
    EXPECT_EQ(MenuOf("orphan").GetParentMenu(), nullptr);
    const List<std::string> errors = TakeErrors();
    EXPECT_TRUE(errors.Any([](const std::string& e) { return Strings::Contains(e, "3级菜单不能直接挂在该1级菜单"); }));
    EXPECT_TRUE(errors.Any([](const std::string& e) { return Strings::Contains(e, "物品id:100080"); }));
}

TEST_F(WardrobeCatalogue, KnowsWhatIsFreeNewListedAndWithdrawn) {
    struct Case {
        int id;
        int count;
        bool isFree, isNew, listed;
    };
    // Owning and listing are independent: 100050 has a count of 0 and is listed, while 100070 has
    // a count of 1, is free and new, and is still not listed.
    for (const Case& c : {Case{100010, 1, true, true, true}, Case{100020, 0, false, false, true},
                          Case{100050, 0, false, false, true}, Case{100070, 1, true, true, false}}) {
        const Item& item = ItemOf(c.id);
        EXPECT_EQ(item.GetCount(), c.count) << c.id;
        EXPECT_EQ(item.IsFree, c.isFree) << c.id;
        EXPECT_EQ(item.IsNew, c.isNew) << c.id;
        // Compares addresses, so the menu must list the very Item object that the lookup by id
        // returns.
        EXPECT_EQ(MenuOf(item.GetMenuName()).FilterItemsByGender().Contains(&item), c.listed) << c.id;
    }
    EXPECT_FALSE(MenuOf("top").GetItems().Contains(&ItemOf(100060))) << "withdrawn";
    EXPECT_EQ(Manager().GetItemById(100080), nullptr) << "no menu";

    // The click is recorded outside the tables, so it has to survive the rebuild for the item to
    // stop being new.
    Manager().RecordClickedState(100010);
    Rebuild();
    EXPECT_FALSE(ItemOf(100010).IsNew) << "looked at before";
}

TEST_F(WardrobeCatalogue, ParsesTheColumnsOfAnItem) {
    const Item& gown = ItemOf(100021);
    // Keyed by the other item's id: while 300300 is worn, the gown hides its own layers 3 and 4.
    EXPECT_THAT(gown.GetSelfHideLayer()[300300], ElementsAre(3, 4)) << "two groups for one item add up";
    EXPECT_THAT(gown.GetPrice(), ElementsAre(1, 60));
    // An item without a jump still has one default entry, so front() has something to return.
    EXPECT_EQ(gown.GetJumpParam().front(), ItemJumpParam{});
    EXPECT_EQ(ItemOf(100050).GetJumpParam().front(), (ItemJumpParam{1, 1001, 0}));
    EXPECT_TRUE(ItemOf(100050).IsCanJump());
    EXPECT_THAT(ItemOf(100020).GetStyleKeys(), ElementsAre("Elegant", "Daring"));
    EXPECT_EQ(ItemOf(100020).GetStyle()[2], 20);
    EXPECT_THAT(ItemOf(300300).GetTagList(), ElementsAre("Seaside"));
    EXPECT_THAT(ItemOf(300300).GetConflictItemIds(), ElementsAre(100040));
}

TEST_F(WardrobeCatalogue, ListsTheItemsOfTheAvatarsSex) {
    EXPECT_THAT(IdsOf(MenuOf("top").GetItems()), ElementsAre(100020, 100030));
    Manager().ChangeGender(ESexType::male);
    EXPECT_THAT(IdsOf(MenuOf("top").GetItems()), ElementsAre(200020));
    // Sets the sex on the avatar itself, past the manager's ChangeGender, and the menu's list
    // follows at the next call.
    Avatar().SetSexType(ESexType::other);
    EXPECT_THAT(IdsOf(MenuOf("top").GetItems()), IsEmpty());
    EXPECT_THAT(IdsOf(MenuOf("hat").GetItems()), ElementsAre(300300)) << "common items serve every sex";
}

TEST_F(WardrobeCatalogue, FiltersMenusByStylesAndTags) {
    struct Case {
        WardrobeFilter filter;
        List<std::string> firstMenus;
    };
    // With a single style Or and And agree. Adding the tag "Seaside" under And drops "cloth",
    // because an item must then match both the style and the tag.
    const Case cases[] = {
        {{{"Elegant"}, {}, EWardrobeFilterLogic::Or}, {"cloth", "accessory"}},
        {{{"Elegant"}, {}, EWardrobeFilterLogic::And}, {"cloth", "accessory"}},
        {{{"Elegant"}, {"Seaside"}, EWardrobeFilterLogic::And}, {"accessory"}},
        {{{"Daring"}, {"Ballroom"}, EWardrobeFilterLogic::Or}, {"cloth"}},
    };
    for (const Case& c : cases) {
        // The filter stays in force between calls, so each case starts by dropping the one before.
        Manager().ClearFilter();
        EXPECT_EQ(NamesOf(Manager().GetFilterFirstMenuList(c.filter)), c.firstMenus);
    }

    Manager().ClearFilter();
    // Asking for the list also puts the filter in force: "gown" then disappears from the children
    // of "cloth", and "top" keeps only 100020 of its two items.
    Manager().GetFilterFirstMenuList({{"Daring"}, {}, EWardrobeFilterLogic::Or});
    EXPECT_THAT(NamesOf(MenuOf("cloth").GetChildMenus()), ElementsAre("top", "bottom"));
    EXPECT_THAT(IdsOf(MenuOf("top").GetItems()), ElementsAre(100020));
    // Nothing matches: the filter in force stays.
    EXPECT_THAT(Manager().GetFilterFirstMenuList({{"Nobody"}, {}, EWardrobeFilterLogic::Or}), IsEmpty());
    EXPECT_TRUE(Manager().GetFilter().styles.contains("Daring"));
    // An empty filter takes the place of the old one and so clears it, unlike a filter that
    // matches nothing.
    Manager().GetFilterFirstMenuList({});
    EXPECT_FALSE(Manager().IsHaveFilter());
}

} // namespace
} // namespace Zandrel
