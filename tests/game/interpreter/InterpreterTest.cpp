/*
 * Reads small scripts frame by frame and checks how the command manager moves through them: when a
 * command ends, what a tap does, where jumps and resumes land, and which steps a line is given.
 * Most tests hand a script to Read, run to the next wait and compare the current line, while some
 * build a BookScriptCmdFrame by hand and load or question it directly. No story windows are asked
 * for, so a choice block is passed without waiting unless a test puts in one that waits. Taps,
 * saved story data and the current frame are shared state, so resumes and item changes come after
 * Read.
 */
#include "game/interpreter/BookScriptCmdFrame.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/BookScriptWaitingCmd.h"
#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/interpreter/flow/FlowCmds.h"
#include "game/interpreter/talk/DialogueCmds.h"
#include "game/kernel/Constant.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/HttpMsgId.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/reader/BookHelperLogic.h"
#include "game/reader/support/ChapterTest.h"
#include "game/script/BookScriptParserList.h"
#include "game/ui/WindowTemplates.h"

namespace Zandrel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

/// A chapter of the skeletal sample book, read on its stage without story windows.
class InterpreterTest : public ChapterTest {
protected:
    /// The line that is current in each of the next frames.
    List<std::string> Frames(int count) {
        // Each entry is taken after its frame has run. A command that begins and ends within one
        // frame is never seen as current and leaves "-" behind.
        List<std::string> seen;
        for (int i = 0; i < count; ++i) {
            RunFrames(1);
            seen.push_back(Current());
        }
        return seen;
    }
    /// Runs until the current line waits for a tap.
    std::string ToNextWait() {
        EXPECT_TRUE(RunUntil([&] { return m_cmds->IsWaiting(); }, 10)) << "still at " << Current();
        return Current();
    }
    // The frame between tap and wait keeps the old line, which may still count as waiting, from
    // being returned as the next one.
    std::string TapAndWait() {
        m_cmds->Continue();
        RunFrames(1);
        return ToNextWait();
    }
    /// Of the tree, which the flat list does not hold.
    List<Shared<BookScriptCmd>> Blocks() const {
        // Looks up each index of the chapter from 0 upwards, so the blocks come out in reading
        // order. An index may have no command, hence the null test.
        List<Shared<BookScriptCmd>> blocks;
        for (int index = 0; index < m_reader->storyData->totalCmdCount; ++index)
            if (const auto cmd = m_cmds->SearchCmd(index); cmd && cmd->IsSwitchModule()) blocks.push_back(cmd);
        return blocks;
    }
    // The command must be a waiting command, as the cast is used unchecked. Names come from each
    // step's dynamic type. The list can still be read once the command has ended, which lets a
    // test ask about a line already passed.
    static List<std::string> StepsOf(const Shared<BookScriptCmd>& cmd) {
        List<std::string> names;
        for (const auto& step : cmd.As<BookScriptWaitingCmd>()->GetSubCmds())
            names.push_back(WindowTemplates::ClassName(typeid(*step)));
        return names;
    }
};

TEST_F(InterpreterTest, EachCommandTakesAtLeastAFrame) {
    // One frame goes to "#one", one to "#two" and one to the wait of 0, so the fourth is the first
    // to end with a current command. "#after" makes sure that the line stops for its tap and not
    // because the script is over.
    Read("#one\n#two\n* wait 0\nMara : Hi\n#after");
    // A plain command begins, runs and ends in its frame; the wait's single step finishes in its first frame too.
    EXPECT_THAT(Frames(4), ElementsAre("-", "-", "-", "Mara : Hi"));
    EXPECT_EQ(ToNextWait(), "Mara : Hi");
    RunSeconds(2);
    EXPECT_EQ(Current(), "Mara : Hi") << "a line waits for its tap";
}

TEST_F(InterpreterTest, ATapWaitsForTheNextWaitButNeverShortensAPause) {
    Read("Mara : One\n* wait 1.5\nJuno : Two\nMara : Three");
    EXPECT_EQ(ToNextWait(), "Mara : One");
    m_cmds->Continue();
    EXPECT_TRUE(RunUntil([&] { return Current() == "* wait 1.5"; }));
    // Taps during the pause stay pending, and end the next line's wait at once.
    m_cmds->Continue();
    // 1.4 of the 1.5 seconds: late enough to show that the tap did not cut the pause, with 0.1
    // left so that the pause cannot have run out by itself.
    RunSeconds(1.4f);
    EXPECT_EQ(Current(), "* wait 1.5");
    EXPECT_TRUE(RunUntil([&] { return Current() == "Mara : Three"; }, 3)) << "the pending tap took Two";
}

TEST_F(InterpreterTest, GotosJumpWhenTheirConditionHolds) {
    // The item is not held, so the first jump does not fire and "Without" is read. The second has
    // no condition and skips "Skipped". A label is a line with just its name.
    Read(
        "* goto later (condition: salt_letter)\nMara : Without\n* goto later\nMara : Skipped\nlater\nMara : After\n"
        "* goto nowhere\nMara : Last");
    EXPECT_EQ(ToNextWait(), "Mara : Without");
    EXPECT_EQ(TapAndWait(), "Mara : After");
    EXPECT_EQ(TapAndWait(), "Mara : Last") << "a jump that finds no label reads on";
}

TEST_F(InterpreterTest, AnEarlyEndIsPassedByAResumeAndFollowedByNothing) {
    Read("Mara : One\n* goto late\nend\nlate\nMara : Two\nend");
    const int target = Line("Mara : Two")->index;
    // The walk to the target is done when the call returns, with no frame run, so the checks can
    // follow directly. The "end" that stands before the target must not leave the chapter
    // unreadable.
    m_cmds->SetCurCmdIndex(target);
    EXPECT_TRUE(m_cmds->CanRead());
    EXPECT_EQ(Current(), "Mara : Two");
    // A tester's second jump walks from the top again, to the first command too.
    m_cmds->ResetAndGoto(0);
    EXPECT_EQ(Current(), "Mara : One");
    m_cmds->ResetAndGoto(target);
    EXPECT_EQ(Current(), "Mara : Two");
}

TEST_F(InterpreterTest, AResumeTakesBackAJumpThatTheSavedStateMakesFire) {
    Read("back\nMara : One\n* goto back (condition: salt_letter)\nMara : Two");
    // The item came later in reading, so the jump did not fire there. Replayed, it would loop for ever.
    m_reader->AddItem("salt_letter", 1, "+");
    // With the item held, the condition is true during the walk: "One", back to the label, "One"
    // again, and "Two" would never be reached. The index asked for has to win over the jump.
    m_cmds->SetCurCmdIndex(Line("Mara : Two")->index);
    EXPECT_EQ(Current(), "Mara : Two");
    EXPECT_EQ(ToNextWait(), "Mara : Two");
}

TEST_F(InterpreterTest, AResumeIntoABranchStandsInsideIt) {
    Read("Mara : Ask\n#option_go\nA. Stay\nB. Go\nA\nMara : Stayed\nB\nMara : Went\nMara : Far\n* * *\nMara : Both");
    // "Far" is the second line of B. Nobody picks during a resume, so the walk has to enter the
    // branch by itself and go past "Went" without stopping there.
    m_cmds->SetCurCmdIndex(Line("Mara : Far")->index);
    EXPECT_EQ(Current(), "Mara : Far");
    EXPECT_EQ(ToNextWait(), "Mara : Far");
    EXPECT_EQ(TapAndWait(), "Mara : Both") << "the branch returns to the frame that held its block";
}

TEST_F(InterpreterTest, ABlockSavesTheLineThatAsksUnlessItsAnswerWouldCountTwice) {
    Read(
        "Mara : Ask\n#option_a\nA. x\nB. y\nA\nB\n* * *\nJuno : Ask again\n* gain salt_letter\n#option_b\nA. x\nB. y\n"
        "A\nB\n* * *\nMara : Done");
    const auto blocks = Blocks();
    // Guards the two subscripts below; without two blocks they would read past the list.
    ASSERT_EQ(blocks.Count(), 2);
    // Neither question waits: the choice comes up under it.
    EXPECT_EQ(ToNextWait(), "Mara : Done");
    EXPECT_FALSE(StepsOf(Line("Mara : Ask")).Contains("BookSubCmdWaiting"));
    // Nothing stands between the first question and its block, so the saved place is the question
    // itself and a resume shows it again. The second block has a gain in between, and its
    // saveIndex stays 0.
    EXPECT_EQ(blocks[0]->saveIndex, Line("Mara : Ask")->index);
    EXPECT_EQ(blocks[1]->saveIndex, 0) << "a resume at the question would count the gain twice";
}

TEST_F(InterpreterTest, TheStageIsClearedOnlyWhenTheSpeakerChanges) {
    // The script puts one change between neighbours at a time: another face, another speaker, a
    // role line, narration after narration, and a line whose condition fails.
    Read(
        "Mara : One\nMara (smile) : Two\nJuno : Three\n* role Juno\nJuno : Four\nnarrator : Five\nnarrator : Six\n"
        "Mara : Seven (condition: nothing_of_the_kind)\nMara [1] : Eight");
    const List<std::string> onStage = {"BookSubCmdLoadRole", "BookSubCmdActorMotionShow", "BookSubCmdPlayFaceAnim",
                                       "BookSubCmdShowWindow", "BookSubCmdWaiting"};
    // A line that changes the speaker has the same steps as one that does not, with the two
    // clearing steps in front.
    List<std::string> cleared = {"BookSubCmdHideAllWindow", "BookSubCmdActorMotionHide"};
    cleared.Append(onStage);

    EXPECT_EQ(ToNextWait(), "Mara : One");
    EXPECT_THAT(StepsOf(Line("Mara : One")), ElementsAreArray(cleared)) << "an empty stage is cleared too";
    // The speaker stays and just the face differs, so nothing is hidden first.
    EXPECT_EQ(TapAndWait(), "Mara (smile) : Two");
    EXPECT_THAT(StepsOf(Line("Mara (smile) : Two")), ElementsAreArray(onStage));
    EXPECT_EQ(TapAndWait(), "Juno : Three");
    EXPECT_THAT(StepsOf(Line("Juno : Three")), ElementsAreArray(cleared));
    EXPECT_EQ(TapAndWait(), "Juno : Four");
    EXPECT_THAT(StepsOf(Line("Juno : Four")), ElementsAreArray(cleared)) << "the role stood in the middle";
    EXPECT_EQ(m_roles->curRole()->scenePos, EScenePos::right);

    EXPECT_EQ(TapAndWait(), "narrator : Five");
    EXPECT_THAT(StepsOf(Line("narrator : Five")),
                ElementsAre("BookSubCmdHideWindowSpecial", "BookSubCmdActorMotionHide",
                            "BookSubCmdSceneCameraMoveMiddle", "BookSubCmdShowWindow", "BookSubCmdWaiting"))
        << "the board stays up for more narration";
    // Narration sends the actor off, so no role is current until the next role line.
    EXPECT_FALSE(m_roles->curRole());
    EXPECT_EQ(TapAndWait(), "narrator : Six");
    // This is the last narration before a role speaks, so the hiding of its board is added as the
    // final step. "Five" has no such step because "Six" uses the board after it.
    EXPECT_EQ(StepsOf(Line("narrator : Six")).back(), "BookSubCmdHideWindow");

    // A line whose condition fails shows nothing and waits for nothing.
    EXPECT_EQ(TapAndWait(), "Mara [1] : Eight");
    EXPECT_THAT(StepsOf(Line("Mara : Seven (condition: nothing_of_the_kind)")), ElementsAre());
    EXPECT_TRUE(m_reader->IsMainPlayer("mara"));
}

/// A block that waits for its pick, as the choice windows make it do.
class WaitingBlock : public BookScriptCmd_SwitchModule {
protected:
    // Adds the wait and nothing else, so the block has no options or windows. A test has to pick
    // through Goto, and the block stays current for as long as it does not.
    void InitCmdList() override { AddWaitingComplete(); }
};

TEST_F(InterpreterTest, ATapInAChoiceIsDroppedAndOnlyAPickEndsIt) {
    Read("Mara : Before");
    EXPECT_EQ(ToNextWait(), "Mara : Before");
    const auto frame = MakeShared<BookScriptCmdFrame>();
    const auto block = MakeShared<WaitingBlock>();
    block->lineContent = "the block";
    frame->cmdList.push_back(block);
    // Drops a pending tap and clears what was being read, so that the frame made by hand starts
    // alone. A tap left over could otherwise be mixed up with those the test makes.
    m_cmds->UseContinue();
    m_cmds->ClearCMD();
    m_cmds->LoadFrame(frame);
    EXPECT_EQ(ToNextWait(), "the block");

    m_cmds->Continue();
    RunFrames(3);
    EXPECT_EQ(Current(), "the block") << "a tap beside the options";
    m_cmds->Continue();
    // The label does not exist, but the call still counts as the pick. Being picked does not
    // depend on the jump finding a place.
    m_cmds->Goto("no_such_label");
    EXPECT_TRUE(block->IsPicked());
    // A second pick, from a hotspot tapped twice, finds the block picked already.
    m_cmds->UseContinue();
    // The block is picked, but no frame has run, so it is still current. A tap at this point must
    // not be kept, or it would end the wait of the line after the branch.
    m_cmds->Continue();
    EXPECT_FALSE(m_cmds->IsContinued());
    RunFrames(1);
    EXPECT_FALSE(m_cmds->IsWaiting());
}

TEST_F(InterpreterTest, TheSharedNameOfACombinedBookIsTakenWithoutAsking) {
    // The part behind the bar is the name on offer. Of "Marisol 1" the shared name is "Marisol",
    // without the volume's number.
    Read("* Mara naming : A name for all the volumes? | Marisol 1\nMara : After");
    EXPECT_THAT(Frames(2), ElementsAre("-", "Mara : After")) << "the naming ends in the frame in which it begins";
    EXPECT_EQ(LogicMgr::Get()->m_BookHelperLogic->GetMainDefaultName(), "Marisol");
    EXPECT_EQ(LogicMgr::Get()->m_BookHelperLogic->GetMainRoleName(), "Mara");
}

TEST_F(InterpreterTest, AResumeKeepsWhoLeadsAndThePlotPointsAsTheyWere) {
    // Up to "Target" the script closes one section and opens a second, and the lead goes to Theo
    // by a line and then to Juno by a command.
    Read("* + drama\nTheo [1] : I lead now\n* Juno player\n* - drama\n* + drama\nMara : Target\n* - drama\nMara : End");
    m_cmds->SetCurCmdIndex(Line("Mara : Target")->index);
    // A standing change is replayed; a line's is not, nor the sections that a save already counts.
    EXPECT_TRUE(m_reader->IsMainPlayer("juno"));
    EXPECT_FALSE(m_reader->IsMainPlayer("theo"));
    // Still 0 although the walk went over a closing "- drama", while inPlotPoint is 1 because the
    // second section is open at the target. Reading on past the next "- drama" then counts one and
    // closes it.
    EXPECT_EQ(m_reader->storyData->plotPointIndex, 0);
    EXPECT_EQ(m_cmds->inPlotPoint, 1);

    EXPECT_EQ(ToNextWait(), "Mara : Target");
    EXPECT_EQ(TapAndWait(), "Mara : End");
    EXPECT_EQ(m_reader->storyData->plotPointIndex, 1);
    EXPECT_EQ(m_cmds->inPlotPoint, 0);
}

TEST_F(InterpreterTest, EveryFiftyFirstSpokenLineGoesToTheService) {
    Read("Mara : Opening");
    // A chapter that is being read, and not yet completed, is saved at the service.
    const auto book = BookData().GetBookDataById(UserData().m_iCurBookId);
    ASSERT_TRUE(book);
    // Puts the book on the reading list, under m_iBigBookId and not the id it was looked up by.
    // The test needs this for the save request it looks for.
    BookData().m_dicOfficialBookReadingList.Set(book->m_iBigBookId, MakeShared<DataOfficialBookRead>());
    // Looks for a pending save request and so tells whether one was sent. It has to be asked both
    // before and after the line in question to show which line sent it.
    const auto saving = [] { return HttpMsgReq::GetMsgReq(HttpMsgId::HANDLE_SYNC_BOOK_SAVE) != nullptr; };
    // Centred narration and plain commands are not counted; role lines and narration are.
    std::string script = "narrator * top : Centred\n* wait 0\n";
    for (int line = 1; line <= 51; ++line) script += Format("{} : Line {}\n", line % 2 ? "Mara" : "narrator", line);
    Read(script);
    EXPECT_EQ(ToNextWait(), "narrator * top : Centred");
    for (int line = 1; line <= 50; ++line) TapAndWait();
    EXPECT_EQ(Current(), "narrator : Line 50");
    EXPECT_FALSE(saving()) << "fifty lines send nothing yet";
    EXPECT_EQ(TapAndWait(), "Mara : Line 51");
    EXPECT_TRUE(saving());
}

TEST_F(InterpreterTest, AutoPlayEndsLinesButLeavesChoicesToThePlayer) {
    // autoPlayType is static and outlives the test. The destructor sets it back however the test
    // is left, also after a failed ASSERT, so later tests do not play by themselves.
    struct AutoPlay {
        AutoPlay() { Constant::autoPlayType = EAutoPlay::Half; }
        ~AutoPlay() { Constant::autoPlayType = EAutoPlay::Null; }
    };
    Read("Mara : One\nJuno : Two");
    EXPECT_EQ(ToNextWait(), "Mara : One");
    const AutoPlay autoPlay;
    RunSeconds(0.2f);
    EXPECT_EQ(Current(), "Mara : One");
    EXPECT_TRUE(RunUntil([&] { return Current() == "Juno : Two"; }, 1));

    const auto frame = MakeShared<BookScriptCmdFrame>();
    frame->cmdList.push_back(MakeShared<WaitingBlock>());
    m_cmds->ClearCMD();
    m_cmds->LoadFrame(frame);
    // Auto-play had at most 1.2 seconds to end the line above. Two seconds would therefore be
    // enough for it to end the block as well, if it did so at all.
    RunSeconds(2);
    EXPECT_TRUE(m_cmds->IsCurCmdSwitchModule() && m_cmds->IsWaiting());
}

TEST_F(InterpreterTest, ALineOfAnUnknownRoleIsReadLikeAnyOther) {
    Read("Mara : One\n??? : Two\nJuno : Three\nMara : Four");
    EXPECT_EQ(ToNextWait(), "Mara : One");
    EXPECT_EQ(TapAndWait(), "??? : Two");
    // Such a speaker has no model to look for: the line shows over an empty stage.
    EXPECT_FALSE(m_roles->curRole());
    EXPECT_EQ(TapAndWait(), "Juno : Three");
    EXPECT_EQ(m_roles->curRole()->roleName, "Juno");
    // The errors recorded so far are searched for the speaker's name. The line being shown is not
    // enough; it must not be reported as a fault either.
    EXPECT_THAT(TakeErrors(), testing::Not(testing::Contains(testing::HasSubstr("???"))));
}

TEST_F(InterpreterTest, APushedCloseComesFirstOnce) {
    Read("* wait 1\n* wait 1\nMara : Stop");
    // Set before the first frame, so the first wait is the command that takes it up. The hiding
    // step goes in front of the command's own step, and the flag is cleared with it.
    m_cmds->pushCloseAllWindow = true;
    RunFrames(1);
    EXPECT_THAT(StepsOf(m_cmds->GetCurCmd()), ElementsAre("BookSubCmdHideAllWindow", "BookSubCmdWaitForSeconds"));
    EXPECT_FALSE(m_cmds->pushCloseAllWindow);
    // The null test is needed because there may be no current command between the two waits, and
    // null also differs from the first line. The step list is then read from the second wait.
    EXPECT_TRUE(RunUntil([&] { return m_cmds->GetCurCmd() && m_cmds->GetCurCmd() != Lines()[0]; }));
    EXPECT_THAT(StepsOf(m_cmds->GetCurCmd()), ElementsAre("BookSubCmdWaitForSeconds"));
}

TEST_F(InterpreterTest, AFrameAnswersWhatComesNext) {
    Read(
        "Garden\n#option_a\nA. x\nB. y\nA\nInner\nB\n* * *\n* + drama\nMara : Ask\n* gain salt_letter\nJuno : Again\n"
        "#option_b\nA. x\nB. y\nA\nB\n* * *");
    BookScriptCmdFrame frame;
    // A flat frame of the same commands, without the letters that open the branches. It is
    // questioned but never loaded, so its cursor can be set freely.
    frame.cmdList = Lines().Filter([](const auto& cmd) { return cmd->GetCmdType() != ECmdType::SelectButtonFlag; });
    EXPECT_EQ(ToNextWait(), "Mara : Ask");
    // A label is found whatever its case and blanks, but not inside a branch.
    const Shared<BookScriptCmdFrame> top = BookScriptParserList::Get()->BuildCmdTree();
    // In the tree a branch has a frame of its own, so "Inner" is not found from the top, while the
    // flat frame below does hold it.
    EXPECT_EQ(top->FindFlagIndex("  garden "), 0);
    EXPECT_EQ(top->FindFlagIndex("Inner"), -1);
    EXPECT_GT(frame.FindFlagIndex("Inner"), 0);

    // With the cursor just past the current line, the next waiting command is Juno's line, not the block behind it.
    const int ask = frame.cmdList.FindIndex([](const auto& cmd) { return cmd->lineContent == "Mara : Ask"; });
    // The cursor stands on the gain, which does not wait, so the look ahead passes over it to
    // Juno's line. The look back finds "Ask" as the last line spoken; from cursor 0 there is
    // nothing behind to find.
    frame.curCmdIndex = ask + 1;
    EXPECT_FALSE(frame.IsNextSelectBranchCmd(*frame.cmdList[ask]));
    EXPECT_EQ(frame.GetNextCmdType(), ECmdType::RoleTalk);
    EXPECT_EQ(frame.GetLastTalkingCmd(), frame.cmdList[ask]);
    frame.curCmdIndex = 0;
    EXPECT_FALSE(frame.GetLastTalkingCmd());
    SetWorldParam("show_drama", "0");
    EXPECT_THAT(m_cmds->GetDramaBeginList(), ElementsAre()) << "plot points show only when the world says so";

    // Adds an end and counts the ends in the frame. An empty frame gets none, and a second call on
    // a frame that has one leaves the count at 1.
    const auto ends = [](BookScriptCmdFrame& frame) {
        frame.AddEndCmd();
        return frame.cmdList.Filter([](const auto& cmd) { return cmd->GetCmdType() == ECmdType::End; }).Count();
    };
    BookScriptCmdFrame empty;
    EXPECT_EQ(ends(empty), 0);
    EXPECT_EQ(ends(frame), 1);
    EXPECT_EQ(ends(frame), 1);
}

TEST_F(InterpreterTest, ALabelIsFoundAtItsFirstPlaceAsTheFrameChanges) {
    const auto label = [](std::string name) {
        const auto cmd = MakeShared<BookScriptCmd_Flag>();
        cmd->flag = std::move(name);
        return cmd;
    };
    BookScriptCmdFrame frame;
    // The places are Garden 0, a begin command 1, Garden again 2, Straße 3 and Kai 4. The second
    // Garden has a leading blank and capitals, but counts as the same label.
    frame.cmdList = {label("Garden"), MakeShared<BookScriptCmd_Begin>(), label(" GARDEN"), label("Straße"),
                     label("Kai")};
    EXPECT_EQ(frame.FindFlagIndex("garden "), 0) << "the first of two";
    EXPECT_EQ(frame.FindFlagIndex("STRAßE"), 3);
    EXPECT_EQ(frame.FindFlagIndex("strasse"), -1) << "a letter folds into one letter";
    EXPECT_EQ(frame.FindFlagIndex("\u212Aai"), 4) << "the Kelvin sign folds as a K";

    // Pushed straight into cmdList and not through a method of the frame, so a search has to
    // notice the change by itself.
    frame.cmdList.push_back(label("Pier"));
    EXPECT_EQ(frame.FindFlagIndex("pier"), 5) << "appended after a search";
    // Everything moves down by one: the second Garden goes from 2 to 1 and is now the first.
    frame.RemoveCmd(frame.cmdList[0]);
    EXPECT_EQ(frame.FindFlagIndex("Garden"), 1);
    // The new label goes in behind the command named, so it takes place 1 and pushes the older
    // Garden to 2. Replacing it below brings that one back as the first, with Pier at 5.
    frame.InsertCmd(frame.cmdList[0], label("garden"));
    EXPECT_EQ(frame.FindFlagIndex("Garden"), 1);
    frame.ReplaceCmd(frame.cmdList[1], MakeShared<BookScriptCmd_Begin>());
    EXPECT_EQ(frame.FindFlagIndex("Garden"), 2);
    EXPECT_EQ(frame.FindFlagIndex("Pier"), 5);
    // Leaves the two begin commands, so a place remembered from before would lie outside the list.
    frame.cmdList.resize(2);
    EXPECT_EQ(frame.FindFlagIndex("Garden"), -1) << "a shorter list is indexed again";
}

TEST_F(InterpreterTest, LinesAreWrittenBackAsTheScriptHasThem) {
    struct Case {
        std::string_view line, format;
    };
    // Pairs of a script line and the form it is written back in. The two need not match to the
    // letter: blanks around marks go, and keywords get a fixed spelling, as "narrator" becomes
    // "Narrator".
    const Case cases[] = {
        {"Mara (smile) * think : Hello", "Mara(smile)*think: Hello"},
        {"Mara : Hello (condition: salt_letter)", "Mara: Hello (condition: salt_letter)"},
        {"narrator : The city | It rains.", "Narrator: The city | It rains."},
        {"narrator * shout : Loud", "Narrator*shout: Loud"},
        {"narrator * top : Centre", "Narrator*Top normal: ... | Centre"},
        {"* Mara naming : What is your name? | Mara", "*Mara Naming:What is your name? | Mara"},
        {"* Theo name Theodore", "*Theo name Theodore"},
        {"* goto later (condition: salt_letter)", "*goto later (condition: salt_letter)"},
        {"* goto End", "*goto End"},
        {"* wait 1.5", "*wait 1.5"},
        {"* wait 1", "*wait 1"},
        {"* + drama", "*+drama"},
        {"* footprint start 100", "*FootPrint start 100"},
        {"* role Mara", "*role Mara"},
    };
    for (const Case& c : cases) {
        Read(c.line);
        // Compares the first command alone, so a case has to be a single line that gives its
        // command at the front of the list.
        EXPECT_EQ(Lines().front()->Format(), c.format) << c.line;
    }
}

} // namespace
} // namespace Zandrel
