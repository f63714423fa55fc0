/*
 * Opens the real task windows, taps their nodes or fires events at them, lets frames run and reads
 * the result from the nodes and the player's balances. The reward box is checked for crediting its
 * content and calling back just once, the progress prompt for playing the list it shares with
 * TaskLogic, and the task centre for its pages, tab dots, check-in words and task rows. What a
 * window shows may take frames to arrive, so most checks come after Settle, RunFrames or
 * RunSeconds; those without a wait test what must happen at once.
 */
#include <set>

#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/TaskLogic.h"
#include "game/activities/UITaskCenterWindow.h"
#include "game/activities/prompt/UIBookTaskProgressPromptWindow.h"
#include "game/activities/tasks/UIDailyTaskItem.h"
#include "game/activities/tasks/UIGetBoxRewardWindow.h"
#include "game/events/signin/DataSevenDaySignin.h"
#include "game/events/signin/UILoopSigninPanel.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/profile/AchievementLogic.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"
#include "game/widgets/carousels/CardCollection.h"

namespace Zandrel {
namespace {

struct BoxReward : WindowTest {
    static Ref<UIGetBoxRewardWindow> Box() { return UI::Get()->GetWindow<UIGetBoxRewardWindow>(); }
    // Both balances start at zero, so a balance read later is exactly what the box has credited.
    void SetUp() override {
        WindowTest::SetUp();
        User().SetDiamond(0);
        User().SetTicket(0);
    }
    // The callback is bound to the fixture and only counts, which lets a test tell a missing call
    // from a doubled one.
    Action<> Count() {
        return {this, [this] { ++calls; }};
    }

    int calls = 0;
};

TEST_F(BoxReward, EveryWayOutCreditsTheGrantedBoxOnceAndRunsTheCallbackOnce) {
    // The lambdas capture nothing, so they fit a plain function pointer.
    struct Case {
        std::string_view way;
        void (*leave)();
    };
    for (const auto& [way, leave] :
         {Case{"cross", [] { Tap("UIGetBoxRewardWindow/btnCancel"); }}, Case{"back", [] { PressBack(); }},
          Case{"claim", [] { TapText("^text_claim"); }}}) {
        SCOPED_TRACE(way);
        User().SetDiamond(0);
        User().SetTicket(0);
        calls = 0;
        // Rewards are split by a bar, each a kind and an amount: 1,10 is ten diamonds and 2,2 is
        // two tickets.
        Box()->ShowWindow("1,10|2,2", 0, Count(), false);
        RunSeconds(3);
        leave();
        Settle();
        // The window has already been left by now. Hiding it once more must neither credit the box
        // nor call back a second time.
        Box()->Hide();
        Settle();
        // Diamonds and tickets each to their own balance.
        EXPECT_EQ(User().GetDiamond(), 10);
        EXPECT_EQ(User().GetTicket(), 2);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(Box()->IsVisible());
    }
}

TEST_F(BoxReward, AnEmptyBoxClosesAtOnceAndStillCallsBack) {
    Box()->ShowWindow("", 0, Count(), true);
    Settle();
    EXPECT_FALSE(Box()->IsVisible());
    EXPECT_EQ(calls, 1);
}

TEST_F(BoxReward, ANewBoxCreditsTheOneStillOpen) {
    Box()->ShowWindow("1,10", 0, Count(), false);
    // There is one window for both boxes, so showing the second would drop the first. The first is
    // therefore paid and called back inside this call, before a frame has run, while the second
    // waits for its own claim.
    Box()->ShowWindow("2,3", 0, Count(), false);
    EXPECT_EQ(User().GetDiamond(), 10);
    EXPECT_EQ(calls, 1);
    RunSeconds(3);
    TapText("^text_claim");
    Settle();
    EXPECT_EQ(User().GetTicket(), 3);
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace Zandrel

namespace Zandrel {
namespace {

struct TaskPrompt : WindowTest {
    static Ref<UIBookTaskProgressPromptWindow> Prompt() {
        return UI::Get()->GetWindow<UIBookTaskProgressPromptWindow>();
    }
    // A reference to TaskLogic's own list, not a copy: what a test adds or clears here is what the
    // prompt sees, and what the prompt clears is seen here.
    static List<Shared<BookTaskProgress>>& Pending() { return LogicMgr::Get()->m_TaskLogic->bookTaskProgressList; }
    static std::string Text(std::string_view id) {
        return Prompt()->GetNode()->FindDescendant(id)->Get<Label>()->VisibleText();
    }
    // Width of the fill over width of its track, so 1 is a full bar.
    static float BarShare() {
        const Ref<Node> root = Prompt()->GetNode();
        return root->FindDescendant("progressBar")->Size().x / root->FindDescendant("progressBg")->Size().x;
    }
    /// The task texts in the order the banners showed them, until the prompt hides.
    static List<std::string> Watch(const std::function<void(int)>& each = {}) {
        List<std::string> seen;
        // Looks once a frame and gives up after 1800 frames, 30 seconds at 60 a second, so a
        // prompt that never hides fails a check and doesn't hang the run. A text is noted only
        // when it differs from the last one, so banners in a row need different texts to be told
        // apart. The callback runs after the text is noted and gets the number seen so far, 1 for
        // the first banner.
        for (int frame = 0; frame < 60 * 30 && Prompt()->IsVisible(); ++frame) {
            const std::string text = Text("labTaskContent");
            if (seen.empty() || seen.back() != text) {
                seen.push_back(text);
                if (each) each(seen.Count());
            }
            RunFrames();
        }
        return seen;
    }
    // Progress stands at 1 of 2 for each entry; the tests that use the list tell entries apart by
    // their content.
    static void Add(int taskId, std::string content) {
        Pending().push_back(MakeShared<BookTaskProgress>(BookTaskProgress{.taskId = taskId,
                                                                          .type = ETaskPromptType::BonusRewards,
                                                                          .taskContent = content,
                                                                          .progress = 1,
                                                                          .taskNeed = 2}));
    }
};

TEST_F(TaskPrompt, PlaysTheListInOrderOneBannerAfterAnotherAndThenEmptiesIt) {
    Add(1, "Read a chapter");
    Add(2, "Make a choice");
    Add(3, "Finish a book");
    Prompt()->ShowWindow(Pending());
    EXPECT_EQ(Watch(), (List<std::string>{"Read a chapter", "Make a choice", "Finish a book"}));
    EXPECT_FALSE(Prompt()->IsVisible());
    EXPECT_TRUE(Pending().empty());
}

TEST_F(TaskPrompt, AReportThatClearsTheListMidPlayEndsItAfterTheBannerOnScreen) {
    Add(1, "Read a chapter");
    Add(2, "Make a choice");
    Prompt()->ShowWindow(Pending());
    // The list is emptied as soon as the first banner is seen. That banner plays to its end, but
    // the second must not come up from a copy taken at the start.
    EXPECT_EQ(Watch([](int) { Pending().clear(); }), List<std::string>{"Read a chapter"});
}

TEST_F(TaskPrompt, ASingleEntryShowsRawNumbersWithAFullBarAndStillEmptiesThePendingList) {
    // This entry must never be shown: the single banner below takes its place, and the pending
    // list is still emptied when that banner is done.
    Add(1, "Queued in the lobby");
    Prompt()->ShowWindow(ETaskPromptType::SevenDayTask, "Read five chapters", 5, 3);
    RunSeconds(1);
    // The label keeps the real count even above the need, 5 of 3, while the bar stops at its full
    // width.
    EXPECT_EQ(Text("labProgress"), "5/3");
    EXPECT_FLOAT_EQ(BarShare(), 1);
    EXPECT_EQ(Watch(), List<std::string>{"Read five chapters"});
    EXPECT_TRUE(Pending().empty());
}

} // namespace
} // namespace Zandrel

namespace Zandrel {
namespace {

using TaskCentre = WindowTest;

TEST_F(TaskCentre, EachShowingStartsOnTheTaskPageAndTheTabsSlideThePages) {
    InstallPackedContent();
    const auto centre = UI::Get()->GetWindow<UITaskCenterWindow>();
    const auto part = [&](std::string_view id) { return centre->GetNode()->FindDescendant(id); };
    centre->ShowWindow();
    Settle();
    const auto pages = part("cardCollection")->Get<CardCollection>();
    // Page 0 holds the tasks and page 1 the achievements.
    EXPECT_EQ(pages->GetCurrent(), 0);

    Tap("UITaskCenterWindow/imgAchievementToggle");
    Settle();
    EXPECT_EQ(pages->GetCurrent(), 1);
    EXPECT_TRUE(part("imgAchievementToggle")->Get<Toggle>()->IsOn());
    EXPECT_FALSE(part("imgTaskToggle")->Get<Toggle>()->IsOn());

    // Left on the achievements, it opens again on the tasks.
    centre->Hide();
    Settle();
    centre->ShowWindow();
    Settle();
    EXPECT_EQ(pages->GetCurrent(), 0);
    EXPECT_TRUE(part("imgTaskToggle")->Get<Toggle>()->IsOn());
}

// An achievement claimed or advanced refreshes the achievement page and its tab at once while that page is in front,
// and leaves the hidden page to the next showing; a hidden window no longer listens.
TEST_F(TaskCentre, AchievementEventsRefreshTheAchievementPageOnlyWhileItIsInFront) {
    InstallPackedContent();
    const auto centre = UI::Get()->GetWindow<UITaskCenterWindow>();
    const Ref<Node> dot = centre->GetNode()->FindDescendant("ToggleAchievementRedPoint");
    // What a refresh must set the dot to. It is read once, as the events fired below carry no
    // change to the achievements themselves.
    const bool finished = LogicMgr::Get()->m_AchievementLogic->HasFinished();
    // FireNow reaches the listeners before it returns, so the dot can be checked on the next line
    // with no frame in between.
    const auto fire = [](const Shared<GameEventArgs>& args) { EventComponent::Get()->FireNow({}, args); };
    centre->ShowWindow();
    Settle();
    Tap("UITaskCenterWindow/imgAchievementToggle");
    Settle();
    for (const auto& event : {Shared<GameEventArgs>(AchievementClaimEventArgs::Create()),
                              Shared<GameEventArgs>(AchievementUpdateProgressEventArgs::Create())}) {
        // The dot is first put in the wrong state. Without this, a window that ignored the event
        // could pass because its dot was right already.
        dot->SetActive(!finished);
        fire(event);
        EXPECT_EQ(dot->IsActiveSelf(), finished);
    }

    Tap("UITaskCenterWindow/imgTaskToggle");
    Settle();
    dot->SetActive(!finished);
    fire(AchievementClaimEventArgs::Create());
    EXPECT_EQ(dot->IsActiveSelf(), !finished) << "the task page is in front";

    centre->Hide();
    Settle();
    // Puts the achievement page in front by hand. Otherwise the task page in front would be enough
    // to explain an unchanged dot, and the check would say nothing about listening.
    centre->GetNode()->FindDescendant("cardCollection")->Get<CardCollection>()->MoveToImmediately(1);
    dot->SetActive(!finished);
    fire(AchievementClaimEventArgs::Create());
    EXPECT_EQ(dot->IsActiveSelf(), !finished) << "a hidden centre still listens";
}

// A tab's dot stands just after its name, not at the far end of the tab, whichever tab is on.
TEST_F(TaskCentre, EachTabsDotStandsJustAfterItsName) {
    // Both limits are in the label's own units, as the gap below is divided by the label's scale.
    constexpr float Nearest = 4, Farthest = 40;
    const auto centre = UI::Get()->GetWindow<UITaskCenterWindow>();
    centre->ShowWindow();
    Settle();
    for (const char* dotId : {"ToggleTaskRedPoint", "ToggleAchievementRedPoint"}) {
        const Ref<Node> dot = centre->GetNode()->FindDescendant(dotId);
        // Switched on by hand, since whether a tab has anything to claim doesn't matter for where
        // its dot stands.
        dot->SetActive(true);
        Settle();
        const Ref<Label> name = dot->GetInParents<Toggle>()->OwnNode().GetInChildren<Label>();
        ASSERT_TRUE(name) << dotId;
        // The end of the word and not of the label's box: half the preferred width to the right of
        // the label's origin, which is where text centred on that origin stops.
        const float nameEnd = name->OwnNode().ToWorld({name->PreferredWidth() / 2, 0}).x;
        // World distance over world scale brings the gap back to the label's units, so the limits
        // hold at any canvas size.
        const float gap = (dot->WorldRect().min.x - nameEnd) / name->OwnNode().WorldScale().x;
        EXPECT_GE(gap, Nearest) << dotId << " touches its name";
        EXPECT_LE(gap, Farthest) << dotId << " stands far from its name";
    }
}

} // namespace
} // namespace Zandrel

namespace Zandrel {
namespace {

// The check-in's word for its days takes each language's own count of one: a player with no day signed reads
// "0 days" in English and "0 jour" in French, and Russian names 21 as it names 1.
TEST_F(TaskCentre, TheCheckInNamesItsDaysAsEachLanguageCountsThem) {
    InstallPackedContent();
    const auto centre = UI::Get()->GetWindow<UITaskCenterWindow>();
    centre->ShowWindow();
    Settle();
    const Ref<UILoopSigninPanel> panel = centre->GetNode()->GetInChildren<UILoopSigninPanel>(true);
    ASSERT_TRUE(panel);
    struct Case {
        ELanguageType language;
        int days;
        const char* word;
    };
    // English takes the singular for 1 alone, French for 0 and 1, and Portuguese for 0 too.
    // Russian goes by the ending, so 21 reads like 1, but 11 does not and shares its short form
    // with 0.
    for (const Case& c :
         {Case{ELanguageType::EN, 0, "days"}, Case{ELanguageType::EN, 1, "day"}, Case{ELanguageType::EN, 2, "days"},
          Case{ELanguageType::GE, 0, "Tage"}, Case{ELanguageType::SP, 0, "días"}, Case{ELanguageType::FR, 0, "jour"},
          Case{ELanguageType::FR, 1, "jour"}, Case{ELanguageType::FR, 2, "jours"}, Case{ELanguageType::PO, 0, "dia"},
          Case{ELanguageType::RU, 21, "день"}, Case{ELanguageType::RU, 11, "дн."}, Case{ELanguageType::RU, 0, "дн."}}) {
        // The language has to be set before ShowPanel, because the word is chosen while the panel
        // is being filled.
        User().m_curLanguage.SetValue(c.language);
        auto data = MakeShared<DataSevenDaySignin>();
        data->m_iSigninDays = c.days;
        data->m_iLevel = 1;
        panel->ShowPanel(data);
        Settle();
        EXPECT_EQ(panel->OwnNode().FindDescendant("txtDayUnit")->Get<Label>()->VisibleText(), c.word)
            << EnumName(c.language) << " " << c.days;
    }
}

// A row's bar shows its share from the first frames of a showing, before the list has given the track its width: the
// login row of a player who never claimed it reads 1/1 and is full.
TEST_F(TaskCentre, ARowsBarIsFullAtOneOfOneFromTheFirstFrames) {
    InstallPackedContent();
    const auto centre = UI::Get()->GetWindow<UITaskCenterWindow>();
    centre->ShowWindow();
    // Three frames and not Settle: once the layout has come to rest the bar could be right even if
    // it was wrong when the window appeared.
    RunFrames(3);
    // The lookup stops at the first match, so this is the top row of the list, the login task.
    const Ref<Node> row =
        centre->GetNode()->FindDescendant("uIDailyTaskPanel")->FindDescendant("content")->FindDescendant("canvasGroup");
    ASSERT_TRUE(row);
    ASSERT_EQ(row->FindDescendant("txtProgress")->Get<Label>()->Text(), "1/1");
    const float track = row->FindDescendant("imgProgressBottom")->Size().x;
    // With a track of no width, an empty bar would equal it and the last check would pass for
    // nothing.
    ASSERT_GT(track, 0);
    EXPECT_FLOAT_EQ(row->FindDescendant("imgProgress")->Size().x, track);
}

} // namespace
} // namespace Zandrel

namespace Zandrel {
namespace {

// Each row wears its task's own picture, and the rows after the first enter one after another.
TEST_F(TaskCentre, EachRowWearsItsTasksPictureAndTheRowsEnterInTurn) {
    InstallPackedContent();
    const auto centre = UI::Get()->GetWindow<UITaskCenterWindow>();
    centre->ShowWindow();
    const Ref<Node> list = centre->GetNode()->FindDescendant("uIDailyTaskPanel")->FindDescendant("content");
    List<Ref<UIDailyTaskItem>> rows;
    // The list may hold children that are not task rows, so only nodes carrying a row component
    // are kept, in list order.
    for (const Ref<Node>& child : list->Children())
        if (const auto row = child->Get<UIDailyTaskItem>()) rows.push_back(row);
    // The delays below are checked for three rows, so fewer would read past the end.
    ASSERT_GE(rows.Count(), 3);
    const auto icon = [](const Ref<UIDailyTaskItem>& row) {
        return row->GetNode()->FindDescendant("imgIcon")->Get<Image>();
    };
    // A picture's node may become active some frames after its row, so this waits until no row has
    // an inactive one before the sprites are compared.
    ASSERT_TRUE(RunUntil([&] { return !rows.Any([&](const auto& row) { return !icon(row)->GetNode()->IsActive(); }); }))
        << "a task's picture never showed";
    // Sprites are compared by address: rows sharing one picture add a single entry, so a size
    // above 1 means at least two tasks look different.
    std::set<const Sprite*> pictures;
    for (const auto& row : rows) pictures.insert(icon(row)->GetSprite().Get());
    EXPECT_GT(pictures.size(), 1u) << "every task wears the same picture";

    // Seconds before each row enters. The first doesn't wait, the second starts at 0.16 and the
    // third 0.1 after it.
    const float delays[] = {0, 0.16f, 0.26f};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(rows[i]->EntryDelay(), delays[i], 1e-4f) << "row " << i;
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace Zandrel
