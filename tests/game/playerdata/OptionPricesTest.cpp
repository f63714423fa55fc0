/*
 * Checks option prices as they appear on screen, from the player's discounts and the service's
 * limits down to the text in the window. ShowsPrices builds a block of diamond options, shows it,
 * searches the screen and hides it again, so one test can compare several settings in turn. Those
 * settings pile up between calls, and the test ends the discounts itself before it turns to the
 * service's prices.
 */
#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/net/records/shop/PassRecords.h"
#include "game/net/records/shop/PropRecords.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/storywindows/StoryWindowsTest.h"
#include "game/storywindows/choices/UIBookOptionWindow.h"

namespace Zandrel {
namespace {

/// The prices a reader sees on the option window of a complete story.
struct OptionPricesTest : StoryWindowsTest {
    void SetUp() override {
        StoryWindowsTest::SetUp();
        ReadChapter(2, true);
        Book()->m_iEngIsUpdate = EBookUpdateType::TheEnd;
    }

    /// Shows one block of diamond options, and tells whether the first texts are on screen and the others are not.
    bool ShowsPrices(std::initializer_list<int> prices, std::initializer_list<const char*> shown,
                     std::initializer_list<const char*> hidden = {}) {
        const auto block = MakeShared<BookScriptCmd_SwitchModule>();
        List<Shared<BookScriptCmd_SelectBranchOption>> options;
        char letter = 'a';
        for (const int price : prices) {
            auto option = MakeShared<BookScriptCmd_SelectBranchOption>();
            option->option = std::string(1, letter++);
            option->headMsg = Concat("Option ", option->option);
            option->propertyList = MakeShared<BookScriptCmdPropertyList>();
            option->propertyList->costType = ECostType::Diamond;
            option->propertyList->costCount = price;
            block->AddButtonCmd(nullptr, option);
            options.push_back(option);
        }
        // The highest cost can be counted only once the options are all in the block. The window
        // needs it for each item, because the service's high price applies to the dearest option
        // alone.
        block->CountHighCost();
        const auto window = UI::Get()->GetWindow<UIBookOptionWindow>();
        for (const auto& option : options) window->AddItem(option, block->GetHighCost());
        window->Show();
        Settle();
        // Results are gathered instead of returned at once, so that the window is hidden and
        // settled before the next call uses it again.
        bool all = true;
        for (const char* text : shown) all = all && Shows(text);
        for (const char* text : hidden) all = all && !Shows(text);
        window->Hide();
        Settle();
        return all;
    }
};

TEST_F(OptionPricesTest, TheWindowShowsWhatVipPassAndServiceMakeOfAPrice) {
    EXPECT_TRUE(ShowsPrices({20}, {"20"}, {"14"}));
    User().SetVip(30);
    User().m_idiscountModel = 1;
    EXPECT_TRUE(ShowsPrices({20}, {"14"}));
    PropData().AddProp(List<int>{104, 1});
    // The pass is copied because using it removes it from the props, while its expiry time is
    // still needed for the call.
    const DataProp pass = *PropData().FindProp(104);
    PropData().HandleUseProp({}, {.propId = 104, .expireTime = pass.expireTime, .propNum = 1, .bigBookId = Story});
    EXPECT_FALSE(PropData().HasProp(104));
    // 0.7 of 20 is 14, and the pass halves that to 7.
    EXPECT_TRUE(ShowsPrices({20}, {"7"}, {"14"}));

    // Ends the VIP card and the day pass by moving their expiry into the past, so that the next
    // prices depend on the service's limits alone.
    User().m_iMonthCardOver = 0;
    BookData().m_choiceDayPassList[Story]->expireDate = 0;
    auto& record = *Book()->GetReadRecord();
    record.highPrice = 30;
    record.lowPrice = 15;
    // 25 is the highest of the block and becomes 30; 10 is under the low price and becomes 15.
    EXPECT_TRUE(ShowsPrices({25, 10}, {"30", "15"}, {"25", "10"}));
    // A low price of 0 means no lower limit, so 10 is shown as it is.
    record.lowPrice = 0;
    EXPECT_TRUE(ShowsPrices({25, 10}, {"30", "10"}, {"25", "15"}));
}

} // namespace
} // namespace Zandrel
