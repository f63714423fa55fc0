/*
 * Covers the bag from its pure functions up to the window on screen. Sorting, picture names and
 * bubble counts are called directly with made-up input, while the fixture's tests put props into
 * the player's data and read back the lines the window builds from them. The fixture empties that
 * data and resets the stored order before each test, because both outlive a window.
 */
#include "game/config/profile/ConfigProp.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/shop/PropRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/profile/bag/UIBagUsageWindow.h"
#include "game/profile/bag/UIBagWindow.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

Shared<DataProp> Entry(int id, int getDate, int expireTime) {
    auto prop = MakeShared<DataProp>();
    prop->propId = id;
    prop->propNum = 1;
    prop->getDate = getDate;
    prop->expireTime = expireTime;
    return prop;
}

List<int> Ids(const List<Shared<DataProp>>& props) {
    List<int> ids;
    // Packs the id and arrival into one number, so entry (5, 3) becomes 53. This stays unambiguous
    // while arrivals are single digits.
    for (const auto& prop : props) ids.push_back(prop->propId * 10 + prop->getDate);
    return ids;
}

TEST(BagOrder, EachSortIsStableAndPermanentPropsComeAfterTimedOnes) {
    // Ids of the entry and its arrival, to tell equal props apart.
    const List<Shared<DataProp>> props{Entry(5, 1, 0), Entry(3, 2, 900), Entry(5, 3, 400), Entry(3, 4, 0),
                                       Entry(7, 5, 400)};
    // By arrival from 5 down to 1.
    EXPECT_EQ(Ids(UIBagWindow::Sorted(props, EBagSortType::RecentlyReceived)), (List<int>{75, 34, 53, 32, 51}));
    // The two that expire at 400 keep their given order, 53 before 75; then comes 900, and the
    // permanent ones, with expiry 0, close the list in their given order.
    EXPECT_EQ(Ids(UIBagWindow::Sorted(props, EBagSortType::ExpiringSoon)), (List<int>{53, 75, 32, 51, 34}));
    // Ids rise, and within one id the timed prop leads: 32 expires at 900 and precedes the
    // permanent 34.
    EXPECT_EQ(Ids(UIBagWindow::Sorted(props, EBagSortType::SameType)), (List<int>{32, 34, 53, 51, 75}));
}

TEST(BagGuide, PagesBelowTenTakeALeadingZero) {
    EXPECT_EQ(UIBagUsageWindow::PictureName("guide_pass", 9), "guide_pass09");
    EXPECT_EQ(UIBagUsageWindow::PictureName("guide_pass", 10), "guide_pass10");
}

class BagWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        PropData().m_lstProps.clear();
        UserData().SetCurrentBagSortType(EBagSortType::RecentlyReceived);
    }
    /// Through the player's data, so that its index knows the entry too.
    static void Add(int id, int expireTime) {
        // The third number only tells permanent (0) from timed (1). The exact expiry is written
        // afterwards to the last entry, which relies on a new prop being appended to the list.
        PropData().AddProp(List<int>{id, 1, expireTime == 0 ? 0 : 1});
        const Shared<DataProp> prop = PropData().m_lstProps.back();
        prop->expireTime = expireTime;
        prop->SetRedPoint(true);
    }
    static int Filled(const UIBagWindow& bag) {
        int filled = 0;
        // Lines are built with their full set of places, and a place without a prop is blank, so
        // places are counted by what they hold.
        for (const auto& line : bag.Lines())
            for (const auto& item : line->bagItems) filled += item->Prop() ? 1 : 0;
        return filled;
    }
};

TEST_F(BagWindowTest, SevenPropsFillThreeLinesAndATimedOneLeavesTheBagAndThePlayersDataAsItRunsOut) {
    const int now = UtilTime::GetServerTime();
    for (int id : {101, 103, 104, 108, 201, 202}) Add(id, 0);
    // Six permanent props and this one make seven. Three places to a line give three lines; when
    // it expires after two seconds, six props fit in two.
    Add(501, now + 2);
    const auto bag = Show<UIBagWindow>();
    EXPECT_EQ(bag->Lines().Count(), 3);
    EXPECT_EQ(Filled(*bag), 7);
    RunSeconds(4);
    EXPECT_EQ(Filled(*bag), 6);
    EXPECT_EQ(bag->Lines().Count(), 2);
    // The expired prop must also be gone from the player's data, not merely from the lines drawn.
    EXPECT_EQ(PropData().m_lstProps.Count(), 6);
}

TEST_F(BagWindowTest, TheCloseButtonDropsInOnceTheBagHasOpenedAndRisesAwayBeforeItCloses) {
    const auto bag = UI::Get()->ShowWindow<UIBagWindow>();
    const Ref<Node> close = bag->GetNode()->FindDescendant("btnBack");
    EXPECT_FALSE(close->IsActive()) << "while the bag opens";
    Settle();
    EXPECT_TRUE(close->IsActive());
    Tap("UIBagWindow/btnBack");
    // A second tap while the button is still rising must not cut the motion short or close the bag
    // at once.
    Tap("UIBagWindow/btnBack");
    EXPECT_TRUE(bag->IsVisible()) << "the button rises first";
    Settle();
    EXPECT_FALSE(bag->IsVisible());
    // Shown again, it comes back with its button.
    Show<UIBagWindow>();
    EXPECT_TRUE(close->IsActive());
}

TEST_F(BagWindowTest, AnEmptyBagShowsItsNoticeAndHiddenPropsLeaveTwoBlankLines) {
    Show<UIBagWindow>();
    EXPECT_TRUE(Shows("^text_bag_empty"));
    // An expiry of -1 makes a hidden prop: the bag no longer counts as empty, so the notice goes,
    // yet no place is filled and the minimum number of blank lines remains.
    Add(901, -1);
    const auto bag = UI::Get()->GetWindow<UIBagWindow>();
    // The window was already open when the prop was added, so it is told to rebuild its lines.
    bag->RefreshBag();
    Settle();
    EXPECT_FALSE(Shows("^text_bag_empty"));
    EXPECT_EQ(bag->Lines().Count(), UIBagWindow::MINLINE);
    EXPECT_EQ(Filled(*bag), 0);
}

TEST_F(BagWindowTest, ChoosingAPlaceClearsItsDotForGoodAndAnotherOrderIsStoredAndShown) {
    const int now = UtilTime::GetServerTime();
    Add(101, 0);
    Add(103, now + 3600);
    const auto bag = Show<UIBagWindow>();
    const auto first = bag->Lines()[0]->bagItems[0];
    // Fixes the starting order, so that finding 103 here later can only come from the change of
    // sorting.
    ASSERT_EQ(first->Prop()->propId, 101);
    first->OnClickItemButton();
    Settle();
    EXPECT_TRUE(first->IsSelected());
    EXPECT_FALSE(first->Prop()->redPoint->State());
    EXPECT_TRUE(Shows("^text_prop_des101"));

    bag->OnClickSortTypeButton();
    Settle();
    // Opening the choice of orders changes nothing by itself; the bag is sorted again once an
    // order is tapped.
    EXPECT_EQ(bag->Lines()[0]->bagItems[0]->Prop()->propId, 101);
    TapText("^text_expire_soon");
    Settle();
    EXPECT_EQ(UserData().GetCurrentBagSortType(), EBagSortType::ExpiringSoon);
    // 103 runs out in an hour and 101 is permanent, so the timed one moves to the front.
    EXPECT_EQ(bag->Lines()[0]->bagItems[0]->Prop()->propId, 103);
    EXPECT_FALSE(UI::Get()->GetWindow<UIBagSortWindow>()->IsVisible());
}

// A page's bubbles are counted from the text keys that name them: one for a page with a text of its own, as many as
// its numbered texts otherwise. Asking for each numbered text in turn logged the first one missing as a fault, on
// every page.
TEST_F(BagWindowTest, AGuidePageCountsItsBubblesFromItsKeysAndLooksUpNoneThatIsMissing) {
    // Page 1 has a text of its own, page 2 has two numbered ones and page 3 has none, which still
    // counts as one. The key for page 12 begins with page 1's whole key and must not be counted as
    // one of its bubbles.
    SetTable("mul_language", {"wordKey\tlanEn", "^text_guide_page1\tOne", "^text_guide_page2_1\tFirst",
                              "^text_guide_page2_2\tSecond", "^text_guide_page12_1\tAnother page's"});
    ConfigProp row;
    row.textName = "^text_guide_page";
    EXPECT_EQ(UIBagUsageWindow::GetCurrentDesCount(row, 1), 1);
    EXPECT_EQ(UIBagUsageWindow::GetCurrentDesCount(row, 2), 2);
    EXPECT_EQ(UIBagUsageWindow::GetCurrentDesCount(row, 3), 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre());
}

} // namespace
} // namespace Zandrel
