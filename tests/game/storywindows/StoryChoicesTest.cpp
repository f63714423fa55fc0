/*
 * Checks the windows in which a reader picks something: branch options, item choices, searches,
 * the free video offer, and the feedback that follows a choice. The fixture builds a block of
 * options from a list of prices and feeds it to a window, and the tests then tap, wait and look
 * for texts on screen. Prices depend on player data, book data and saved preferences, so tests
 * arrange those before the options are shown. Several tests show the same window type twice, to
 * prove that nothing of the first showing leaks into the second.
 */
#include "engine/gfx/Screen.h"
#include "game/ads/AdLogic.h"
#include "game/ads/VideoManager.h"
#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/storywindows/StoryWindowsTest.h"
#include "game/storywindows/choices/UIBookOptionFeedBackWindow.h"
#include "game/storywindows/choices/UIBookOptionItem.h"
#include "game/storywindows/choices/UIBookOptionWindow.h"
#include "game/storywindows/choices/UIFreeLoaderGiftWindow.h"
#include "game/storywindows/choices/UIOptionPropChange.h"
#include "game/storywindows/choices/UIPaymentOptionAlertWindow.h"
#include "game/storywindows/choices/UIStorySearchWindow.h"
#include "game/storywindows/choices/UIStorySelectItemWindow.h"
#include "game/storywindows/lines/UIBookNarratorTalkWindow.h"
#include "game/storywindows/lines/UIRoleTalkWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr int Day = 24 * 3600;

struct StoryChoicesTest : StoryWindowsTest {
    void SetUp() override {
        StoryWindowsTest::SetUp();
        ReadChapter(2, false);
    }

    /// Options of one block; the block lives as long as the test.
    List<Shared<BookScriptCmd_SelectBranchOption>> Block(std::initializer_list<int> prices) {
        // The fixture holds the block, so that it outlives this call while windows use its
        // options. A further call replaces it, and GetHighCost then speaks for the new block.
        m_block = MakeShared<BookScriptCmd_SwitchModule>();
        List<Shared<BookScriptCmd_SelectBranchOption>> options;
        char letter = 'a';
        for (const int price : prices) {
            auto option = MakeShared<BookScriptCmd_SelectBranchOption>();
            // Options are lettered in the order of the prices, so Block({0, 25, 0}) yields "a"
            // (free), "b" (25 diamonds) and "c" (free). Tests name the default of a countdown by
            // these letters.
            option->option = std::string(1, letter++);
            option->headMsg = Concat("Option ", option->option);
            // Zero leaves the option without a property list, which makes it free. Otherwise the
            // sign picks the currency and the absolute value is the cost.
            if (price != 0) {
                option->propertyList = MakeShared<BookScriptCmdPropertyList>();
                option->propertyList->costType = price > 0 ? ECostType::Diamond : ECostType::Magic;
                option->propertyList->costCount = std::abs(price);
            }
            m_block->AddButtonCmd(nullptr, option);
            options.push_back(option);
        }
        // Has to follow the last AddButtonCmd, since the highest cost is taken over the options
        // added so far.
        m_block->CountHighCost();
        return options;
    }

    Ref<UIBookOptionWindow> ShowChoices(std::initializer_list<int> prices, float seconds = -1,
                                        const std::string& byDefault = "") {
        const auto window = UI::Get()->GetWindow<UIBookOptionWindow>();
        // A negative time, the default, means a choice without a countdown. The timer is set
        // before the options are added and the window is shown.
        if (seconds > 0) window->SetTimedOption(seconds, byDefault);
        // Block runs once, before the first pass of the loop, so m_block in the body is already
        // the new block and not the one from an earlier call.
        for (const auto& option : Block(prices)) window->AddItem(option, m_block->GetHighCost());
        window->Show();
        window->PlayShowAnimation();
        return window;
    }

    /// A player of three days, who is not VIP, in a finished book.
    void OfferVip() {
        // Each of these settings feeds the VIP price. The registration date matters in particular:
        // a player registered today gets no such price, as the price cases show.
        User().m_iRegDate = UtilTime::GetServerTime() - 3 * Day;
        User().m_idiscountModel = 1;
        Book()->m_iEngIsUpdate = EBookUpdateType::TheEnd;
    }

    Shared<BookScriptCmd_SwitchModule> m_block;
};

TEST_F(StoryChoicesTest, PricesFollowTheBookThePassesAndThePlayer) {
    struct Case {
        const char* name;
        std::function<void(StoryChoicesTest&)> arrange;
        int price;
        List<const char*> shown;
        List<const char*> hidden;
    };
    // The cases run in order against the same player and build on each other. Only the two saved
    // preferences are cleared after each; the discount model, the finished book and the
    // registration date stay. The last case thus still has today's registration from the one
    // before it, and a pass added earlier would be there for every later case.
    const Case cases[] = {
        {"list price", [](StoryChoicesTest&) {}, 25, {"25"}, {"18", "^text_choice_vip"}},
        {"VIP prompt due", [](StoryChoicesTest& t) { t.OfferVip(); }, 25, {"18", "25", "^text_choice_vip"}, {}},
        {"answered two days ago",
         [](StoryChoicesTest& t) {
             t.OfferVip();
             // An answer given two days ago still holds the prompt back, so the offer is gone
             // although everything else about the player qualifies.
             ISavedPrefs::SetInt(UIPaymentOptionAlertWindow::AnsweredKey, UtilTime::GetServerTime() - 2 * Day, true);
         },
         25,
         {"25"},
         {"18"}},
        {"registered today",
         [](StoryChoicesTest& t) {
             t.OfferVip();
             User().m_iRegDate = UtilTime::GetServerTime();
         },
         25,
         {"25"},
         {"18"}},
        {"choice pass preferred",
         [](StoryChoicesTest&) {
             // Owning passes is not enough to change the price: the preference has to be set as
             // well. The button then shows one pass in place of 25 diamonds.
             PropData().AddProp(List<int>{102, 2});
             ISavedPrefs::SetInt(ISavedPrefs::PropPriosity, 1, true);
         },
         25,
         {"1"},
         {"25"}},
    };
    for (const Case& c : cases) {
        c.arrange(*this);
        const auto window = ShowChoices({c.price});
        Settle();
        for (const char* text : c.shown) EXPECT_TRUE(Shows(text)) << c.name << ": " << text;
        for (const char* text : c.hidden) EXPECT_FALSE(Shows(text)) << c.name << ": " << text;
        // The window has to be fully gone before the next case, or texts of this one could still
        // be found on screen.
        window->Hide();
        Settle();
        ISavedPrefs::RemoveItem(UIPaymentOptionAlertWindow::AnsweredKey, true);
        ISavedPrefs::RemoveItem(ISavedPrefs::PropPriosity, true);
    }
}

TEST_F(StoryChoicesTest, TappingThePassToggleTwiceBringsThePreferenceAndThePriceBack) {
    PropData().AddProp(List<int>{102, 2});
    const auto window = ShowChoices({25});
    Settle();
    const auto toggle = window->GetNode()->GetInChildren<UIOptionPropChange>();
    ASSERT_TRUE(toggle);
    // The test needs the preference off at the start; were it on, the first tap would turn it off
    // and every later expectation would be reversed.
    ASSERT_FALSE(DataCenterProp::IsUseProp());
    EXPECT_TRUE(Shows("25"));
    toggle->OnClickItemButton();
    Settle();
    EXPECT_TRUE(DataCenterProp::IsUseProp());
    EXPECT_FALSE(Shows("25"));
    toggle->OnClickItemButton();
    Settle();
    EXPECT_FALSE(DataCenterProp::IsUseProp());
    EXPECT_TRUE(Shows("25"));
    // Removes the stored key itself, since switching the preference off again may still leave a
    // value behind for later tests.
    ISavedPrefs::RemoveItem(ISavedPrefs::PropPriosity, true);
}

TEST_F(StoryChoicesTest, TheFirstTapOnADueVipPriceAsksAndAnAnswerBringsTheFullPriceBack) {
    OfferVip();
    const auto window = ShowChoices({25});
    Settle();
    // While the VIP price is due, the first tap opens the prompt rather than picking the option.
    // Turning the prompt down refreshes the option that is already on screen: 18 disappears, 25
    // stays, and the next tap would no longer ask.
    window->GetOptions()[0]->OnClick();
    Settle();
    EXPECT_TRUE(Shows("^text_vip_prompt_title"));
    EXPECT_FALSE(window->GetOptions()[0]->IsPlayingClickAnim()) << "nothing is picked yet";
    TapText("^text_vip_prompt_cancel");
    Settle();
    EXPECT_FALSE(Shows("18"));
    EXPECT_TRUE(Shows("25"));
    EXPECT_FALSE(window->GetOptions()[0]->IsShowVipPurchaseWindow());
}

TEST_F(StoryChoicesTest, TheItemChoicesButtonAlsoLosesTheVipPriceOnceTurnedDown) {
    OfferVip();
    const auto window = UI::Get()->GetWindow<UIStorySelectItemWindow>();
    for (const auto& option : Block({25})) window->AddItem(option);
    window->Show();
    Settle();
    // Fatal, as the rest of the test taps a text inside the prompt, which only comes up when the
    // offer is due.
    ASSERT_TRUE(window->OptionButton()->IsShowVipPurchaseWindow());
    window->OptionButton()->OnClick();
    Settle();
    ASSERT_TRUE(Shows("^text_vip_prompt_title"));
    TapText("^text_vip_prompt_cancel");
    Settle();
    EXPECT_FALSE(window->OptionButton()->IsShowVipPurchaseWindow());
    EXPECT_FALSE(Shows("18"));
    EXPECT_TRUE(Shows("25"));
}

TEST_F(StoryChoicesTest, TheCountdownGivesWayToAPickThatIsUnderWay) {
    for (const bool picked : {false, true}) {
        // The default is given as "A" although Block letters the option "a"; the pass without a
        // tap still expects that first option to be taken.
        const auto window = ShowChoices({0, 0}, 1, "A");
        // Stopping with less than 0.2 seconds left means that the 0.25 seconds run below carry the
        // countdown past zero in both passes.
        ASSERT_TRUE(RunUntil([&] { return window->IsCountingDown() && window->SecondsLeft() < 0.2f; }, 3));
        if (picked) window->GetOptions()[1]->OnClick();
        RunSeconds(0.25f);
        // Inequality covers both passes: without a tap the first option plays its click as time
        // runs out, and with a tap on the second option the first must stay still.
        EXPECT_NE(window->GetOptions()[0]->IsPlayingClickAnim(), picked) << picked;
        RunSeconds(1);
        window->Hide();
        Settle();
    }
}

TEST_F(StoryChoicesTest, AHideThatOutlastsItsWaitDoesNotStartTheNextCountdown) {
    auto window = ShowChoices({0, 0, 0, 0}, 5, "a");
    ASSERT_TRUE(RunUntil([&] { return window->IsCountingDown(); }, 5));
    // Hide follows the hide animation at once, with no time in between for it to finish.
    window->PlayHideAnimation();
    window->Hide();
    Settle();
    window = ShowChoices({0, 0}, 5, "a");
    // No time has run since the second showing, so a countdown already going here could only stem
    // from the first. The second one must still start by itself within three seconds.
    EXPECT_FALSE(window->IsCountingDown());
    EXPECT_TRUE(RunUntil([&] { return window->IsCountingDown(); }, 3));
}

TEST_F(StoryChoicesTest, TheCountdownStandsAboveTheBoardOnShortAndTallScreens) {
    for (const int height : {1440, 2340}) {
        Screen::SetShape(1080, height);
        const auto role = UI::Get()->ShowWindow<UIRoleTalkWindow>();
        role->SetProperty(EDialog::normal, "I have tended these trees for eleven years. They never once let me in.", "",
                          "Corin", "", 0);
        // The board opens over time, and its rectangle is compared below, so it has to reach its
        // final size first.
        RunSeconds(1);
        const auto window = ShowChoices({10, 0}, 5, "b");
        Settle();
        const Ref<Node> ring = window->GetNode()->FindDescendant("countDown");
        ASSERT_TRUE(ring && ring->IsActive()) << height;
        // Not overlapping would also be true of a ring under the board. Comparing the lower edges
        // as well rules that out.
        EXPECT_TRUE(ring->WorldRect().Intersection(role->GetCurDialog()->board->WorldRect()).IsEmpty()) << height;
        EXPECT_GT(ring->WorldRect().min.y, role->GetCurDialog()->board->WorldRect().min.y) << height;
        window->PlayHideAnimation();
        window->Hide();
        role->Hide();
        Settle();
    }
}

TEST_F(StoryChoicesTest, OptionsStayBelowTheBoardAndClearOfTheRightEdge) {
    for (const bool spoken : {true, false}) {
        // Declared outside the branches so that one loop can check the options against either kind
        // of board. The role window exposes its board directly, while the narrator's has to be
        // found by node name.
        Ref<Node> board;
        Ref<UIWindow> line;
        if (spoken) {
            const auto role = UI::Get()->ShowWindow<UIRoleTalkWindow>();
            role->SetProperty(EDialog::normal, "Which way now?", "", "Conductor", "", 0);
            RunSeconds(1);
            board = role->GetCurDialog()->board;
            line = role;
        } else {
            const auto narrator = UI::Get()->ShowWindow<UIBookNarratorTalkWindow>();
            narrator->SetProperty(EDialog::normal, "The corridor forks.", "", "", "", false);
            // The narrator's line is started explicitly here, which the role window above does
            // without.
            narrator->PlayShowAnimation();
            RunSeconds(1);
            board = narrator->GetCurDialog()->GetNode()->FindDescendant("rectDialog");
            line = narrator;
        }
        // A paid option between two free ones puts both kinds of button into the same layout
        // check.
        const auto window = ShowChoices({0, 25, 0});
        Settle();
        for (const auto& item : window->GetOptions()) {
            const Rect button = item->GetNode()->WorldRect();
            EXPECT_TRUE(button.Intersection(board->WorldRect()).IsEmpty()) << spoken << " " << item->GetOption();
            // The HUD's handle stands in the last hundred units of the right edge.
            EXPECT_LT(button.max.x, UI::SCREEN_WIDTH - 90) << spoken << " " << item->GetOption();
        }
        window->PlayHideAnimation();
        window->Hide();
        line->Hide();
        Settle();
    }
}

TEST_F(StoryChoicesTest, AnOnlyItemIsSelectedInEveryBlock) {
    const auto window = UI::Get()->GetWindow<UIStorySelectItemWindow>();
    // The second pass adds a new item to a window that has been used and hidden before. The lone
    // item must again be selected without a tap, and the confirming button must be out.
    for (int block = 0; block < 2; ++block) {
        for (const auto& option : Block({15})) window->AddItem(option);
        window->Show();
        Settle();
        EXPECT_EQ(window->SelectedIndex(), 0) << block;
        EXPECT_TRUE(window->OptionButton()->IsActiveSelf()) << block;
        window->PlayHideAnimation();
        Settle();
    }
}

TEST_F(StoryChoicesTest, WhatWasFoundIsNotOfferedAgain) {
    auto key = MakeShared<BookScriptCmd_SelectBranchOption_Searching>();
    // The name is written in three different cases in this test, because completed items are
    // matched without regard to case.
    key->itemName = "Brass_Key";
    const auto window = UI::Get()->GetWindow<UIStorySearchWindow>();
    // Comes before AddItem, which is where a found item is left out. The record also has to
    // survive showing and hiding the window.
    window->SetCompleted("brass_key");
    window->AddItem(key);
    EXPECT_TRUE(window->Items().empty());
    window->Show();
    window->Hide();
    Settle();
    EXPECT_TRUE(window->IsCompleted("BRASS_KEY"));
}

TEST_F(StoryChoicesTest, TheFreeLoaderOfferTakesTheOptionOnceWhateverTheVideoDoes) {
    int taken = 0;
    const auto offer = UI::Get()->GetWindow<UIFreeLoaderGiftWindow>();
    offer->ShowWindow({this, [&] { ++taken; }}, "b");
    Settle();
    // Set to true beforehand, so that finding it false afterwards proves that the click cleared
    // it.
    VideoManager::Get()->m_bUpdateProgress = true;
    offer->OnClickWatchVideo();
    // Its video does not count toward the task of watching videos.
    EXPECT_EQ(VideoManager::Get()->m_openSource, "VideoChoiceOption");
    EXPECT_FALSE(VideoManager::Get()->m_bUpdateProgress);
    // A second click while the first video is under way must not take the option again; the count
    // is read only after a second has passed for both to play out.
    offer->OnClickWatchVideo();
    RunSeconds(1);
    EXPECT_EQ(taken, 1);
    offer->ShowWindow({this, [&] { ++taken; }}, "b");
    Settle();
    PressBack();
    Settle();
    EXPECT_EQ(taken, 1) << "closing takes nothing";
}

TEST_F(StoryChoicesTest, AdvertsNeededGrowWithThePrice) {
    // The exact counts are pinned because they do not follow one simple slope: 10 and 40 need one
    // advert each, 25 needs two.
    const AdLogic& ads = *LogicMgr::Get()->m_adLogic;
    EXPECT_EQ(ads.GetGloalOptionAdNum(10), 1);
    EXPECT_EQ(ads.GetGloalOptionAdNum(25), 2);
    EXPECT_EQ(ads.GetGloalOptionAdNum(40), 1);
}

TEST_F(StoryChoicesTest, FeedbackNumbersKeepTheirSignAndZeroDrawsOne) {
    const auto window = UI::Get()->GetWindow<UIBookOptionFeedBackWindow>();
    // The last of the five values is the number shown. -3 keeps its sign, while 0 is replaced by a
    // drawn number from 5 to 12 with a plus in front.
    window->ShowWindow("number", "Rowan", "1,1,1,1,-3");
    EXPECT_EQ(window->Shown()->NumberText(), "-3");
    window->ShowWindow("number", "Rowan", "1,1,1,1,0");
    // Drops the sign before parsing, as the sign has a check of its own below.
    const int drawn = std::stoi(window->Shown()->NumberText().substr(1));
    EXPECT_EQ(window->Shown()->NumberText()[0], '+');
    EXPECT_TRUE(drawn >= 5 && drawn <= 12) << drawn;
    // A kind without an item of its own falls back to the normal item.
    window->ShowWindow("other", "Rowan", "1");
    EXPECT_EQ(window->Shown()->GetNode()->Name(), "normalItem");
}

TEST_F(StoryChoicesTest, AFeedbackThatNamesNoRowShowsNothing) {
    const auto window = UI::Get()->GetWindow<UIBookOptionFeedBackWindow>();
    // Three ways of naming no row: a plain word, ids that no row has, and an empty text. The
    // window is first shown with valid attributes each time, so that its being hidden is the work
    // of the second call and not simply its starting state.
    for (const std::string attributes : {"Theo", "999,998,997,996,5", ""}) {
        window->ShowWindow("normal", "He knows", "1,0,1,0,0");
        ASSERT_TRUE(window->IsVisible());
        window->ShowWindow("normal", "He knows", attributes);
        EXPECT_FALSE(window->IsVisible()) << attributes;
    }
    window->ShowWindow("icon", "He knows", "0,2,0,0,0");
    EXPECT_TRUE(window->IsVisible()) << "an icon row alone is enough";
}

TEST_F(StoryChoicesTest, APaintedFeedbackRibbonIsNotFramedByThePlainGround) {
    const auto window = UI::Get()->GetWindow<UIBookOptionFeedBackWindow>();
    window->ShowWindow("number", "Rowan", "1,1,1,1,5");
    // The reference is kept across the next ShowWindow, which relies on the window reusing its
    // number item for a second feedback of the same kind.
    const auto item = window->Shown();
    ASSERT_TRUE(item->imgGlass);
    RunSeconds(1);
    EXPECT_FALSE(item->imgGlass->IsActiveSelf());
    // Only the first value changes in kind: row 1 has a painted ribbon that replaces the ground,
    // 999 finds none, so the ground must come back on an item that had it switched off.
    window->ShowWindow("number", "Rowan", "999,1,1,1,5");
    RunSeconds(1);
    EXPECT_TRUE(item->imgGlass->IsActiveSelf()) << "a row without a ribbon keeps its ground";
}

} // namespace
} // namespace Zandrel
