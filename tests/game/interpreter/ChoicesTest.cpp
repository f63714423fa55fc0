/*
 * Reads short scripts through the command manager with the story windows up, and checks how a
 * choice block is offered, picked and left. A test hands Read a script, runs frames until the
 * current command waits, picks through an option, the avatar window or auto-play, and runs on to
 * see which line comes next. The command manager, the UI and the saved story data are shared by
 * these steps, so the order counts: role values are set after Read and before the frames that
 * judge them, and an option is looked up while its block is still current.
 */
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/interpreter/choices/OptionSteps.h"
#include "game/interpreter/stage/CameraSteps.h"
#include "game/interpreter/steps/SharedSteps.h"
#include "game/interpreter/things/AvatarCmds.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/books/ChoiceRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/reader/support/ChapterTest.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/script/BookScriptParserList.h"
#include "game/storywindows/choices/UIBookOptionItem.h"
#include "game/storywindows/choices/UIBookOptionWindow.h"
#include "game/storywindows/choices/UIStorySearchWindow.h"
#include "game/storywindows/lines/UIBookNarratorTalkWindow.h"
#include "game/storywindows/looks/UIBookSelectAvatarWindow.h"
#include "game/ui/UI.h"
#include "game/ui/WindowTemplates.h"

namespace Zandrel {
namespace {

using testing::ElementsAre;

/// A chapter of the skeletal sample book, read with the story windows at hand.
class ChoicesTest : public ChapterTest {
protected:
    // The UI is made only if none stands yet, and ignoreDomain is set just on the one made here. A
    // test should therefore not count on finding the UI fresh; where that matters, it checks first
    // that a window is absent.
    void SetUp() override {
        StageTest::SetUp();
        Open(EBook::Skeletal);
        if (!UI::Get()) UI::CreateForScene(EDomain::BookReader)->ignoreDomain = true;
    }
    // Gives the tests one string to compare. A choice block has no line worth naming and reads as
    // "block"; "-" means that no command is current, as between two commands.
    std::string Current() const {
        const auto cmd = m_cmds->GetCurCmd();
        if (!cmd) return "-";
        return cmd->IsSwitchModule() ? "block" : cmd->lineContent;
    }
    // Returns at once if the current command is waiting already. A timeout is an EXPECT failure
    // and not an ASSERT, so the method still returns the line it is stuck at and the caller's
    // comparison names it too.
    std::string ToNextWait() {
        EXPECT_TRUE(RunUntil([&] { return m_cmds->IsWaiting(); }, 10)) << "at " << Current();
        return Current();
    }
    // The single frame lets the tap take effect. Without it the old line could still count as
    // waiting, and ToNextWait would return that line instead of the next one.
    std::string TapAndWait() {
        m_cmds->Continue();
        RunFrames(1);
        return ToNextWait();
    }
    // The cast gives null when the current command is no block, and callers use the result
    // unchecked. Call it after a wait has returned "block".
    Shared<BookScriptCmd_SwitchModule> Block() const { return m_cmds->GetCurCmd().As<BookScriptCmd_SwitchModule>(); }
    // Searches the block's own buttons and not the window, so it also finds an option that its
    // condition keeps from being offered. An unknown letter gives null.
    Shared<BookScriptCmd_SelectBranchOption> Option(const std::string& letter) const {
        for (const auto& button : Block()->GetButtonCmdList())
            if (const auto option = button.As<BookScriptCmd_SelectBranchOption>(); option->option == letter)
                return option;
        return nullptr;
    }
    void Trust(int trust) { m_reader->storyData->GetRole("Mara")->SetProp("trust", trust); }
    // Reads the letters from the window, in its order, so this is what the player sees. GetWindow
    // would make a missing window where FindWindow returns null, so call this with the choice
    // already up.
    List<std::string> Offered() const {
        List<std::string> letters;
        for (const auto& item : UI::Get()->GetWindow<UIBookOptionWindow>()->GetOptions())
            letters.push_back(item->GetOption());
        return letters;
    }
};

// The shape the choice scripts here share: a head with "#", the options as "A. text", then each
// branch opened by its bare letter, and "* * *" to close the block. A line after that belongs to
// the frame around it.
constexpr std::string_view TwoWays =
    "Mara : Ask\n#option_a\nA. Stay\nB. Go\nA\nMara : Stayed\nB\nMara : Went\n* * *\n"
    "Mara : After";

TEST_F(ChoicesTest, OnlyAPickEndsTheWaitAndASecondPickIsIgnored) {
    Read(TwoWays);
    // The question does not wait: the choice comes up under it.
    ASSERT_EQ(ToNextWait(), "block");
    EXPECT_THAT(Offered(), ElementsAre("A", "B"));

    // The tap catcher, a pending tap or a gift bought here would skip the choice.
    m_cmds->Continue();
    RunSeconds(1);
    EXPECT_EQ(Current(), "block");

    // A hotspot tapped twice, or a second button, must not stack a second branch.
    const auto went = Option("B"), stayed = Option("A");
    ASSERT_TRUE(went->CanBePicked());
    // These three calls fall within one frame, before the manager can leave the block. The first
    // marks it picked at once, so the later pick of A and the repeated step into B must both come
    // to nothing.
    went->OnSelectThis();
    EXPECT_TRUE(Block()->IsPicked());
    stayed->OnSelectThis();
    went->GoToNextCmd();
    RunFrames(1);
    EXPECT_EQ(ToNextWait(), "Mara : Went");
    EXPECT_EQ(TapAndWait(), "Mara : After") << "the branch returns to the frame that held its block";
}

TEST_F(ChoicesTest, APickAfterALongShoutReadsOneBranch) {
    std::string shout;
    // Ninety words make 620 characters: ten of 6 with their blank, from word0 to word9, and eighty
    // of 7. A short shout would not put the two-tap display to the test.
    for (int word = 0; word < 90; ++word) shout += Format("word{} ", word);
    // Cutting TwoWays at its first "#" drops the question, so the shout itself is the line right
    // before the block.
    Read(Format("narrator * shout : {}end\n{}", shout, TwoWays.substr(TwoWays.find('#'))));
    // The narration stays up under the choice, whole: a tap meant to show its second half must not pick or skip.
    ASSERT_EQ(ToNextWait(), "block");
    const auto narrator = UI::Get()->FindWindow<UIBookNarratorTalkWindow>();
    ASSERT_TRUE(narrator);
    EXPECT_FALSE(narrator->m_bNeedTwice);
    m_cmds->Continue();
    RunSeconds(1);
    EXPECT_EQ(Current(), "block");

    const auto went = Option("B");
    went->OnSelectThis();
    // A is looked up only after B was picked. That works because no frame has run since, so the
    // block is still the current command.
    Option("A")->OnSelectThis();
    went->GoToNextCmd();
    RunFrames(1);
    EXPECT_EQ(ToNextWait(), "Mara : Went");
    EXPECT_EQ(TapAndWait(), "Mara : After");
}

TEST_F(ChoicesTest, AnAvatarChoiceFramesTheRoleAndAnnouncesOnlyTheMainRolesNewLook) {
    // Both roles read the same script and must branch alike. The difference lies in the steps
    // after the pick, where the message window belongs to the main role alone.
    for (const auto& [role, isMain] : {std::pair{"Mara", true}, std::pair{"Theo", false}}) {
        SCOPED_TRACE(role);
        Read(
            Format("* role {0}\n#option_look\nA. face 1\nB. face 2\nA\n{0} : First\nB\n{0} : Second\n* * *\n"
                   "{0} : After",
                   role));
        ASSERT_EQ(ToNextWait(), "block");
        const auto block = Block().As<BookScriptCmd_SwitchModule_Avatar>();
        ASSERT_TRUE(block);

        List<std::string> steps;
        // Turns the step list into words, keeping order. A step that fits none of the tests is
        // left out, so the comparison fixes the order of the named steps without claiming that
        // there are no others. The specific types are asked for before IsWaitingCmd, so that a
        // step is named by its type where it has one listed here.
        for (const auto& step : block->GetSubCmds()) {
            if (step.As<BookSubCmdCameraAvatar>())
                steps.push_back("avatar camera");
            else if (step.As<BookSubCmdCameraFar>())
                steps.push_back("far camera");
            else if (step.As<BookSubCmdUnLoadDiamondAvatarEffect>())
                steps.push_back("unload effect");
            else if (const auto show = step.As<BookSubCmdShowWindow>())
                steps.push_back("show " + show->mWindowName);
            else if (const auto hide = step.As<BookSubCmdHideWindow>())
                steps.push_back("hide " + hide->mWindowName);
            else if (step->IsWaitingCmd())
                steps.push_back("wait");
        }
        List<std::string> expected = {"avatar camera", "show UIBookSelectAvatarWindow", "wait",
                                      "hide UIBookSelectAvatarWindow"};
        if (isMain) expected.Append({"show UIBookChooseMessageWindow", "hide UIBookChooseMessageWindow"});
        expected.Append({"far camera", "unload effect"});
        EXPECT_EQ(steps, expected);

        // The looks are offered in the window, and auto-play confirms by the letter's place.
        const auto window = UI::Get()->FindWindow<UIBookSelectAvatarWindow>();
        ASSERT_TRUE(window);
        ASSERT_EQ(window->GetItems().Count(), 2);
        EXPECT_EQ(window->GetItems()[1]->option, "B");
        // The block can be waiting while its window is not visible yet, so visibility gets a wait
        // of its own before the pick.
        ASSERT_TRUE(RunUntil([&] { return window->IsVisible(); }, 5));
        // The place counts from 0: 1 is the second look, B, and so the branch that says "Second"
        // must follow.
        window->QuickOnOK(1);
        // The hide and camera steps still run after the pick, with the block current. Asking for
        // the next wait straight away could meet the block's own wait again.
        ASSERT_TRUE(RunUntil([&] { return Current() != "block"; }, 10));
        EXPECT_EQ(ToNextWait(), Format("{} : Second", role));
        EXPECT_EQ(TapAndWait(), Format("{} : After", role));
    }
}

TEST_F(ChoicesTest, NoOtherPickIsTakenWhileAPaidOneIsAtTheService) {
    // 50 covers the price of 20, so the pick goes out as a request and is not turned down for lack
    // of diamonds.
    User().SetDiamond(50);
    Read(
        "Mara : Ask\n* time 3 (default: B)\n#option_a\nA. Stay (cost: 20)\nB. Go\nA\nMara : Stayed\nB\n"
        "Mara : Went\n* * *\nMara : After");
    ASSERT_EQ(ToNextWait(), "block");
    Option("A")->OnSelectThis();
    const auto request = HttpMsgReq::GetMsgReq(HttpMsgId::HANDLE_BOOK_CHOICE);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->m_reqMsg.As<BookChoiceReq>().choiceItem, "A");
    EXPECT_EQ(request->m_reqMsg.As<BookChoiceReq>().price, 20);

    // The countdown's default, or another tap, would be paid for A and read B.
    Option("B")->OnSelectThis();
    // One second stays short of the 3 of the countdown, so the pick of B above has to stand in for
    // its default. The block remains unpicked until the service answers, and the request still
    // names A.
    RunSeconds(1);
    EXPECT_EQ(Current(), "block");
    EXPECT_FALSE(Block()->IsPicked());
    EXPECT_EQ(HttpMsgReq::GetMsgReq(HttpMsgId::HANDLE_BOOK_CHOICE)->m_reqMsg.As<BookChoiceReq>().choiceItem, "A");
    EXPECT_EQ(User().GetDiamond(), 50) << "nothing is charged before the service agrees";
}

TEST_F(ChoicesTest, ABlockThatOffersNothingGoesOn) {
    // Every condition fails: waiting would hang the chapter.
    Read(
        "Mara : Ask\n#option_a\nA. Stay (condition: Mara trust >= 5)\nB. Go (condition: Mara trust >= 9)\nA\n"
        "Mara : Stayed\nB\nMara : Went\n* * *\nMara : After");
    // The question does not stop the reading either, since a block follows it. The first wait is
    // therefore the line behind the block.
    EXPECT_EQ(ToNextWait(), "Mara : After");
}

TEST_F(ChoicesTest, AConditionOfferedOnlyWhenItHolds) {
    Read(
        "Mara : Ask\n#option_a\nA. Stay (condition: Mara trust >= 5)\nB. Go (condition: Mara "
        "trust >= 2)\nC. Run\nA\nMara : Stayed\nB\nMara : Went\nC\nMara : Ran\n* * *");
    // With 3, A fails its 5 and B meets its 2. C has no condition, so it is offered whatever the
    // value is.
    Trust(3);
    ASSERT_EQ(ToNextWait(), "block");
    EXPECT_THAT(Offered(), ElementsAre("B", "C"));
    // A ruled-out option still counts among the block's buttons.
    EXPECT_EQ(Block()->GetButtonCmdList().Count(), 3);
}

TEST_F(ChoicesTest, AConditionBlockTakesTheFirstThatHoldsWithoutWaiting) {
    struct Case {
        int trust;
        const char* line;
    };
    // 6 meets both conditions, so the order of the options decides for A. 3 meets the second
    // alone, and 0 meets neither.
    for (const Case& c : {Case{6, "Mara : High"}, Case{3, "Mara : Low"}, Case{0, "Mara : After"}}) {
        SCOPED_TRACE(c.trust);
        Read(
            Format("* condition\n#option_c\nA. (condition: Mara trust >= 5)\nB. (condition: "
                   "Mara trust >= 2)\nA\nMara : High\nB\nMara : Low\n* * *\nMara : After"));
        Trust(c.trust);
        EXPECT_EQ(ToNextWait(), c.line) << "no option matching goes on after the block";
    }
}

TEST_F(ChoicesTest, AResumeInsideAConditionBranchEntersItOnce) {
    Read(
        "* condition\n#option_c\nA. (condition: Mara trust >= 5)\nB. (condition: Mara trust >= 0)\nA\nMara : High\n"
        "B\nMara : Low\nMara : Lower\n* * *\nMara : After");
    // The initial frame is the flat list, which holds the lines of branches too. The target is the
    // second line of B, so a resume that merely entered the branch at its start would stop at
    // "Low".
    const auto target = BookScriptParserList::Get()->GetInitialFrame()->cmdList.Find(
        [](const auto& cmd) { return cmd->lineContent == "Mara : Lower"; });
    m_cmds->SetCurCmdIndex(target->index);
    EXPECT_EQ(ToNextWait(), "Mara : Lower");
    EXPECT_EQ(TapAndWait(), "Mara : After") << "a second entry would read the branch again";
}

TEST_F(ChoicesTest, AnUnaffordableChoiceIsNotPickedByAutoPlay) {
    // 3 is below both prices, 10 and 20, so auto-play has nothing it could pay for. The block must
    // then stay up, and the second below gives a wrong pick time to show.
    User().SetDiamond(3);
    Read("Mara : Ask\n#option_a\nA. Stay (cost: 10)\nB. Go (cost: 20)\nA\nMara : Stayed\nB\nMara : Went\n* * *");
    ASSERT_EQ(ToNextWait(), "block");
    Block()->SelectRandOption();
    RunSeconds(1);
    EXPECT_EQ(Current(), "block");
    EXPECT_EQ(Block()->GetHighCost(), 20);
    EXPECT_FALSE(Block()->hasFreeOption);
}

TEST_F(ChoicesTest, AFoundItemIsListedOnceAndOnlyInAWindowThatExists) {
    Read("* apple completed\n* Apple completed\nMara : Hi");
    ASSERT_EQ(UI::Get()->FindWindow<UIStorySearchWindow>(), nullptr);
    // Three frames are enough for the two item lines to be run, as a plain command takes one.
    RunFrames(3);
    EXPECT_EQ(UI::Get()->FindWindow<UIStorySearchWindow>(), nullptr) << "no window is made for it";
    // GetWindow makes the window this time. The same script is then read again, and the item is
    // asked for in capitals because its name is matched whatever the case.
    const auto search = UI::Get()->GetWindow<UIStorySearchWindow>();
    Read("* apple completed\n* Apple completed\nMara : Hi");
    EXPECT_EQ(ToNextWait(), "Mara : Hi");
    EXPECT_TRUE(search->IsCompleted("APPLE"));
}

TEST_F(ChoicesTest, CommandsWriteThemselvesBack) {
    Read(
        "* time 2.5 (default: b)\n* optionFB * icon (Theo) : He knows\n* condition\n* searching\n* key completed\n"
        "#option_a\nA. Stay (cost: 10) * goto far\nB. Go\nA\nB\n* * *");
    List<std::string> lines;
    for (const auto& cmd : BookScriptParserList::Get()->GetInitialFrame()->cmdList) lines.push_back(cmd->Format());
    // Formatting settles blanks and capitals, so "* time 2.5 (default: b)" comes back as "*Time
    // 2.5(Default:b)". The superset match leaves order and other commands of the frame out of the
    // comparison.
    EXPECT_THAT(lines, testing::IsSupersetOf({"*Time 2.5(Default:b)", "* optionFB * icon(Theo) : He knows",
                                              "*Condition", "*Searching", "*key Completed", "#option_a", "A", "B"}));
    Read("Mara : Ask\n#option_a\nA. Stay (cost: 10) * goto far\nB. Go\nA\nB\n* * *\nfar\nMara : Far");
    ASSERT_EQ(ToNextWait(), "block");
    List<std::string> options;
    for (const auto& option : Block()->GetButtonCmdList()) options.push_back(option->Format());
    EXPECT_THAT(options, ElementsAre("A. Stay(cost: 10) *goto far", "B. Go"));
    EXPECT_EQ(Block()->GetButtonCmdList()[0]->GetCmdType(), ECmdType::SelectBranchOptionButton);
}

} // namespace
} // namespace Zandrel
