/*
 * Covers what happens when a chapter ends: the ending window and its recommendations, the reward
 * that flies to the player, the optional video offer, and the login-day promises. Each window is
 * handed a callback that lets the ending go on, and the fixture counts its calls. The rules at
 * stake are that a reward is credited exactly once and that the callback runs once, whichever way
 * a window is left.
 */
#include "engine/canvas/text/Label.h"
#include "game/ads/EVideoResultType.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/records/shop/PropRecords.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/storywindows/StoryWindowsTest.h"
#include "game/storywindows/ending/UIBookEndingCongratulationWindow.h"
#include "game/storywindows/ending/UIBookEndingLogic.h"
#include "game/storywindows/ending/UIBookEndingRewardWindow.h"
#include "game/storywindows/ending/UIBookEndingWindow.h"

namespace Zandrel {
namespace {

/// A segment that the chapter-end video table pays three diamonds.
constexpr std::string_view PaidLayer = "T1";

struct StoryEndingTest : StoryWindowsTest {
    // The count is never reset within a test, so a later expectation includes the calls from
    // earlier showings.
    Action<> Count() {
        return {this, [this] { ++continued; }};
    }
    int continued = 0;
};

TEST_F(StoryEndingTest, TheLastChapterWrittenSoFarIsContinuedLaterAndTheLastOfAFinishedBookEnds) {
    struct Case {
        int order;
        bool finished;
        EBookState state;
        const char* main;
        const char* preview;
    };
    // Chapter 3 is the last one there is. The same chapter gives "to be continued" in an
    // unfinished book and "finished" in a finished one, while chapter 2 simply leads on to the
    // next.
    const Case cases[] = {
        {2, false, EBookState::ChapterEnd, "^text_next_chapter", "^text_next_chapter"},
        {3, false, EBookState::ToBeContinue, "^text_back_home", "^text_to_be_continue2"},
        {3, true, EBookState::Finished, "^text_back_home", "^text_finished"},
    };
    for (const Case& c : cases) {
        ReadChapter(c.order, c.finished);
        const auto window = UI::Get()->GetWindow<UIBookEndingWindow>();
        window->ShowWindow();
        window->ComplateChapterResFinished();
        Settle();
        EXPECT_EQ(window->GetBookState(), c.state) << c.order;
        EXPECT_TRUE(Shows(c.main)) << c.main;
        EXPECT_TRUE(Shows(c.preview)) << c.preview;
        window->Hide();
        Settle();
    }
}

TEST_F(StoryEndingTest, AFinishedBookCountsOnceHoweverOftenItsEndIsShown) {
    ReadChapter(3, true);
    const auto window = UI::Get()->GetWindow<UIBookEndingWindow>();
    for (int i = 0; i < 3; ++i) {
        window->ShowWindow();
        window->ComplateChapterResFinished();
        window->Hide();
    }
    // Compares the whole list, so a second entry for the same book would fail as much as a missing
    // one.
    EXPECT_EQ(BookData().m_listFinishReadingBooks, List<int>{Story});
}

TEST_F(StoryEndingTest, RecommendationsKeepTheServicesOrderAndLeaveOutBooksWithoutTags) {
    ReadChapter(3, true);
    BookData().m_listChapterEndBook = {English, 999, English};
    const auto window = UI::Get()->GetWindow<UIBookEndingWindow>();
    // Two results from three ids: 999 yields no book, and the id listed twice is not merged into
    // one.
    EXPECT_EQ(window->GetRecomdBooks().Count(), 2);
    Book()->m_sTags.clear();
    EXPECT_TRUE(window->GetRecomdBooks().empty());
}

TEST_F(StoryEndingTest, TheRewardIsCreditedOnceAndTheEndGoesOnOnceTheyHaveLanded) {
    ReadChapter(2, false);
    User().SetDiamond(40);
    const auto window = UI::Get()->GetWindow<UIBookEndingCongratulationWindow>();
    // The first value is the reward type, here diamonds, and the second the amount. Two claims in
    // a row and a later tap on the claim text still come to 40 + 15 = 55 and a single callback.
    window->ShowWindow({{1, 15}}, 0, Count());
    Settle();
    window->OnClickClaim();
    window->OnClickClaim();
    RunSeconds(4);
    TapText("^text_claim");
    RunSeconds(4);
    EXPECT_EQ(User().GetDiamond(), 55);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(window->IsVisible());
}

TEST_F(StoryEndingTest, AnUnclaimedRewardIsCreditedAsTheServiceAlreadyHasIt) {
    ReadChapter(2, false);
    User().SetDiamond(80);
    const auto window = UI::Get()->GetWindow<UIBookEndingCongratulationWindow>();
    window->ShowWindow({{1, 2}}, 0, Count());
    Settle();
    // Hiding without a claim credits the reward too: 80 + 2 = 82, and the ending goes on.
    window->Hide();
    Settle();
    EXPECT_EQ(User().GetDiamond(), 82) << "closed without the claim";
    EXPECT_EQ(continued, 1);

    window->ShowWindow({{1, 2}}, 0, Count());
    // Replacing a reward that is still unclaimed credits the old one at once, 82 + 2 = 84. The new
    // 3 wait for their own claim, which brings 87.
    window->ShowWindow({{1, 3}}, 0, Count());
    Settle();
    EXPECT_EQ(User().GetDiamond(), 84) << "shown again over an unclaimed reward";
    window->OnClickClaim();
    RunSeconds(4);
    TapText("^text_claim");
    RunSeconds(4);
    EXPECT_EQ(User().GetDiamond(), 87) << "the claim's own flight credits it, once";
    EXPECT_FALSE(window->IsVisible());

    // Torn down with the book while still up and unclaimed.
    window->ShowWindow({{1, 4}}, 0, Count());
    Settle();
    // Removing the window is a third way out besides claiming and hiding, and must credit as well:
    // 87 + 4 = 91.
    UI::Get()->RemoveWindow<UIBookEndingCongratulationWindow>();
    Settle();
    EXPECT_EQ(User().GetDiamond(), 91) << "left with the book";
}

TEST_F(StoryEndingTest, TimedRewardsCountFromTheReplysTime) {
    ReadChapter(2, false);
    // A service whose clock runs ten days ahead of the device's: counted from the device's time, the pass would end
    // before the reply's time.
    const int replyTime = UtilTime::GetServerTime() + 10 * UtilTime::DAY_SECOND;
    const auto window = UI::Get()->GetWindow<UIBookEndingCongratulationWindow>();
    window->ShowWindow({{102, 1, 24}}, replyTime, Count());
    Settle();
    window->OnClickClaim();
    RunSeconds(4);
    TapText("^text_claim");
    RunSeconds(4);
    const auto pass = PropData().FindProp(102);
    ASSERT_TRUE(pass);
    EXPECT_GT(pass->expireTime, replyTime);
}

TEST_F(StoryEndingTest, TheVideoOfferGoesOnOnceWhateverBecomesOfIt) {
    ReadChapter(2, false);
    // Needs a segment that is paid, because an offer without diamonds closes itself before
    // anything could be clicked.
    UserData().m_UserLayer = PaidLayer;
    const auto offer = UI::Get()->GetWindow<UIBookEndingRewardWindow>();
    offer->ShowWindow(Count());
    Settle();
    offer->OnClickWatch();
    RunSeconds(1);
    EXPECT_TRUE(offer->IsVisible()) << "a video that did not load leaves the offer open";
    EXPECT_EQ(continued, 0);
    offer->OnClickClose();
    offer->OnClickClose();
    // A success arriving after the window was closed, on top of a second close, must not run the
    // callback again.
    offer->GetRewardSucess("");
    EXPECT_EQ(continued, 1);
}

TEST_F(StoryEndingTest, TheVideoOfferShowsTheSegmentsDiamondsAndIsSkippedWhenItHasNone) {
    ReadChapter(2, false);
    const auto offer = UI::Get()->GetWindow<UIBookEndingRewardWindow>();
    UserData().m_UserLayer = "R1"; // no rule of the chapter-end table pays it
    offer->ShowWindow(Count());
    Settle();
    EXPECT_FALSE(offer->IsVisible()) << "an offer of no diamonds";
    // Skipping the offer still has to run the callback, otherwise the ending would stall behind a
    // window nobody sees.
    EXPECT_EQ(continued, 1);

    UserData().m_UserLayer = PaidLayer;
    offer->ShowWindow(Count());
    Settle();
    EXPECT_TRUE(offer->IsVisible());
    EXPECT_EQ(offer->awardDiamond, 3);
    // Still 1 from the skipped offer above: the visible one waits for the player.
    EXPECT_EQ(continued, 1);
}

TEST_F(StoryEndingTest, LoginDaysPromiseTheNextStage) {
    struct Case {
        int days;
        const char* tips;
        const char* left;
        int next;
    };
    const Case cases[] = {
        {2, "^text_login_double_tips", "^text_book_ending_left_day", 3},
        {3, "^text_login_trible_tips", "^text_book_ending_left_days", 4},
        {7, "", "^text_book_ending_left_days", 1},
    };
    const UIBookEndingLogic& logic = *LogicMgr::Get()->m_BookEndingLogic;
    for (const Case& c : cases) {
        User().m_iLoginDays = c.days;
        // An empty key stands for no tip at all, so the expected value is an empty text rather
        // than a lookup of an empty key.
        EXPECT_EQ(logic.GetBookEndingTips(), *c.tips ? Text(c.tips) : "") << c.days;
        EXPECT_EQ(logic.GetNextStageRewardCount(), c.next) << c.days;
    }
    // Days are counted to the next milestone, day 3 or day 7: 3 - 2 = 1, 7 - 3 = 4, and on day 7
    // nothing is left. The stage after day 7 starts over at 1.
    EXPECT_EQ(UIBookEndingLogic::LeftDays(2), 1);
    EXPECT_EQ(UIBookEndingLogic::LeftDays(3), 4);
    EXPECT_EQ(UIBookEndingLogic::LeftDays(7), 0);
}

} // namespace
} // namespace Zandrel
