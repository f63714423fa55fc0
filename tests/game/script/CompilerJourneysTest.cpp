/*
 * Runs a sample book and short texts through the compiler and checks the commands, trees,
 * conditions and resume keys that result. ReadSample fetches the chapters, and the fixture starts
 * with the book's own word list. Printed gives a compilation as text, so that two can be compared,
 * while Walk goes through the nested tree built from the last one. The test of conditions and
 * names also needs story data, set before a role is asked for.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/interpreter/talk/DialogueCmds.h"
#include "game/interpreter/things/AvatarCmds.h"
#include "game/reader/state/DataStoryRole.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/script/ConditionCompareInfo.h"
#include "game/script/TokenMatch.h"
#include "game/script/support/CompilerTest.h"
#include "support/SourceFolder.h"

namespace Zandrel {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A file of the sample book, which lies beside the journeys of the compiler.
std::string ReadSample(std::string_view name) {
    const std::filesystem::path file = std::filesystem::path("tests/journeys/compiler") / name;
    const std::filesystem::path folder = SourceFolderHolding(file);
    std::ostringstream text;
    // Binary mode keeps the line ends as they are stored. A file that cannot be opened gives an
    // empty string, not an error.
    text << std::ifstream(folder / file, std::ios::binary).rdbuf();
    return text.str();
}

constexpr std::string_view SampleChapters[] = {"sample/1.txt", "sample/2.txt", "sample/3.txt"};

class CompilerJourneysTest : public CompilerTest {
protected:
    CompilerJourneysTest() : CompilerTest(ReadSample("sample/words.tsv")) {}

    /// What the driver's `compile` prints: the line and the parser of every command line.
    List<std::string> Printed(std::string_view text) {
        const auto cmds = Compile(text);
        List<std::string> lines;
        // The parsers set the bound, since the added ending is a command without one.
        for (int i = 0; i < m_parsers.Count(); ++i) {
            const bool isError = m_parsers[i] == "ERROR";
            // Error commands count lines from 1 and the others from 0, so the others get one more:
            // a talk line stored with 3 prints as "4 RoleTalk", an error stored with 5 as "5
            // ERROR".
            lines.push_back(Concat(isError ? cmds[i]->lineNumber : cmds[i]->lineNumber + 1, " ", m_parsers[i]));
        }
        return lines;
    }

    /// Every command that a tree holds, blocks and the options and branches of blocks included.
    static void Walk(const BookScriptCmdFrame& frame, int depth,
                     const std::function<void(BookScriptCmd&, int)>& visit) {
        for (const auto& cmd : frame.cmdList) {
            visit(*cmd, depth);
            const auto block = cmd.As<BookScriptCmd_SwitchModule>();
            if (!block) continue;
            // Options lie outside cmdList, so they are visited here, one level below their block.
            // For a block at depth 1, itself inside a branch, they come at depth 2.
            for (const auto& option : block->GetButtonCmdList()) visit(*option, depth + 1);
            for (const auto& branch : block->GetBranchList()) Walk(*branch->frame, depth + 1, visit);
        }
    }
};

TEST_F(CompilerJourneysTest, TheSampleBookCompilesCleanAndUsesTheWholeLanguage) {
    std::set<std::string> parsers, options, conditions, costs;
    int deepest = 0;
    for (std::string_view chapter : SampleChapters) {
        const std::string text = ReadSample(chapter);
        const List<std::string> printed = Printed(text);
        EXPECT_THAT(TakeErrors(), IsEmpty()) << chapter;
        EXPECT_FALSE(m_parsers.Contains("ERROR")) << chapter;
        parsers.insert(m_parsers.begin(), m_parsers.end());

        // Written on another system, and saved with a byte-order mark.
        EXPECT_EQ(Printed(Concat("\xEF\xBB\xBF", Strings::Replace(text, "\n", "\r\n"))), printed) << chapter;
        EXPECT_THAT(TakeErrors(), IsEmpty()) << chapter;

        // The tree comes from the second compilation, the one with the byte-order mark and the
        // other line ends.
        Walk(*m_compiler.BuildCmdTree(), 0, [&](BookScriptCmd& cmd, int depth) {
            deepest = std::max(deepest, depth);
            // The cast lets through whatever derives from the option class; typeid on the
            // reference then names the actual class, so the set holds each kind once.
            const auto option = dynamic_cast<BookScriptCmd_SelectBranchOption*>(&cmd);
            if (!option) return;
            options.insert(TypeName(typeid(cmd)));
            if (!option->propertyList) return;
            if (const auto& condition = option->propertyList->conditionInfo)
                conditions.insert(TypeName(typeid(*condition)));
            if (option->GetCost() > 0) costs.insert("diamond");
            if (option->propertyList->costType == ECostType::Magic && option->propertyList->costCount > 0)
                costs.insert("MAGIC");
        });
        EXPECT_THAT(TakeErrors(), IsEmpty()) << chapter;
    }
    // Exact counts over the three chapters together: a kind that the samples gain or lose changes
    // them.
    EXPECT_EQ(parsers.size(), 96u);
    EXPECT_EQ(options.size(), 7u);
    EXPECT_EQ(conditions.size(), 6u);
    // The set sorts by character code, which puts capitals first.
    EXPECT_THAT(costs, ElementsAre("MAGIC", "diamond"));
    // A block inside the branch of another: its options stand two levels down.
    EXPECT_GE(deepest, 2);
}

TEST_F(CompilerJourneysTest, AFaultyLineIsReportedAndTheChapterGoesOn) {
    const auto cmds = Compile(ReadSample("faulty/1.txt"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[tale][chapter 3][line 5][script:* play sound]",
                            "[tale][chapter 3][line 8][script * Anna outfit rags]:avatar name not found"));
    EXPECT_EQ(cmds[4]->GetCmdType(), ECmdType::Error);
    EXPECT_EQ(cmds.back()->GetCmdType(), ECmdType::End);
    // The error is a command of the tree like any other, and everything after it is there.
    EXPECT_EQ(m_compiler.BuildCmdTree()->cmdList[4]->GetCmdType(), ECmdType::Error);
    EXPECT_EQ(cmds.Count(), Compile(ReadSample("sample/1.txt")).Count() + 1);
}

TEST_F(CompilerJourneysTest, LinesShowWhatTheirAuthorMeant) {
    const auto thought = Last<BookScriptCmd_RoleTalk>("Anna(smile)*think:Hello , world");
    // The brackets after the name give the face and the star gives the kind of dialogue. Neither
    // is left in the message, and the space before the comma goes too.
    EXPECT_EQ(std::tie(thought->msg, thought->dialog, thought->faceExpress),
              std::tuple("Hello, world", EDialog::think, EFaceExpress::smile));
    const auto titled = Last<BookScriptCmd_Narrator>("narrator : One | The Ball");
    EXPECT_EQ(std::tie(titled->title, titled->msg), std::tuple("One", "The Ball"));
    EXPECT_EQ(Last<BookScriptCmd_RoleTalk>("Anna : Ask Mr. Smith.")->msg, "Ask Mr. Smith.");
    // A hyphen inside a word keeps it whole; one that stands alone, or before a number, still cuts.
    const struct {
        // A cut leaves a space after the hyphen and none before it, so "Wait - what?" becomes
        // "Wait- what?" and "B-12" becomes "B- 12".
        const char *line, *shown;
    } hyphens[] = {
        {"Anna : Nineteen eighty-six, a close-up.", "Nineteen eighty-six, a close-up."},
        {"Anna : Mon grand-père, l'après-midi.", "Mon grand-père, l'après-midi."},
        {"Anna : Wait - what?", "Wait- what?"},
        {"Anna : Room B-12.", "Room B- 12."},
    };
    for (const auto& [line, shown] : hyphens) EXPECT_EQ(Last<BookScriptCmd_RoleTalk>(line)->msg, shown) << line;
}

TEST_F(CompilerJourneysTest, AnOptionCostsWhatItSaysAndGoesToItsLabel) {
    // Without a currency the cost is in diamonds, so both spellings give 20. The cost and the jump
    // are taken out of the text, which leaves "Stay".
    for (const char* written : {"A. Stay (cost: 20) * goto stay", "A. Stay (cost: 20 diamond) * goto stay"}) {
        const auto option = Last<BookScriptCmd_SelectBranchOption_Button>(Concat("#option_stay\n", written));
        EXPECT_EQ(std::tuple(option->headMsg, option->GetCost(), option->gotoFlag), std::tuple("Stay", 20, "stay"))
            << written;
    }
}

TEST_F(CompilerJourneysTest, ConditionsAndNamesFollowTheStory) {
    // Roles are looked up in the story data, so it must be in place before GetRole is called or a
    // condition is tested.
    m_book.storyData = MakeShared<StoryDataMgr>();
    const Shared<DataStoryRole> anna = m_book.storyData->GetRole("anna");

    const auto change = Last<BookScriptCmd_ChangeRoleProp>("* Anna love + 3");
    EXPECT_EQ(std::tie(change->roleName, change->propName, change->op, change->value),
              std::tuple("Anna", "love", "+", 3));
    const auto option = Last<BookScriptCmd_SelectBranchOption_Condition>(
        "* condition\n#option_mood\nA. (condition: Anna love >= 3)\nB. (condition: Anna love >= 0)");
    // The type line and the name line come first, so the first option has index 2. The reference
    // points into the compiler's frame: compile no other chapter while it is in use.
    const BookScriptCmd_SelectBranchOption& first =
        *m_compiler.GetInitialFrame()->cmdList[2].As<BookScriptCmd_SelectBranchOption>();
    EXPECT_TRUE(option);
    // The condition is worked out at each call from the role's current value, without a new
    // compilation: 3 >= 3 holds, 2 >= 3 does not. "anna" here and "Anna" in the script are one
    // role.
    for (const auto& [love, holds] : {std::pair(3, true), std::pair(2, false)}) {
        anna->SetProp("love", love);
        EXPECT_EQ(first.propertyList->IsConditionSuccess(), holds) << love;
    }
    anna->SetProp("love", 3);
    EXPECT_EQ(TokenMatch::ReplacePropHolder("{Anna love}"), "3");

    // A nickname that looks like a placeholder must come out as it is. If the text just put in
    // were searched again, the replacing would not end.
    for (const auto& [name, shown] : {std::pair("Annie", "Hi Annie."), std::pair("{Anna name}", "Hi {Anna name}.")}) {
        anna->nickName = name;
        std::string text = "Hi {Anna name}.";
        TokenMatch::ReplaceRoleName(text);
        EXPECT_EQ(text, shown);
    }
}

TEST_F(CompilerJourneysTest, SelectTypeLinesChooseTheKindOfChoice) {
    Compile(
        "* role Anna\n#option_gown\nA. outfit red_dress\n* * *\n* item\n#option_keepsake\nA. key The old key\n* * *");
    const Shared<BookScriptCmdFrame> tree = m_compiler.BuildCmdTree();
    const auto& top = tree->cmdList;
    // The type lines are commands too, at 0 and 2, which puts the blocks at 1 and 3. The options
    // take the kind of their block.
    EXPECT_TRUE(top[1].As<BookScriptCmd_SwitchModule_Avatar>());
    EXPECT_TRUE(top[3].As<BookScriptCmd_SwitchModule_Item>());
    EXPECT_TRUE(
        top[1].As<BookScriptCmd_SwitchModule>()->GetButtonCmdList()[0].As<BookScriptCmd_SelectBranchOption_Avatar>());
    EXPECT_TRUE(
        top[3].As<BookScriptCmd_SwitchModule>()->GetButtonCmdList()[0].As<BookScriptCmd_SelectBranchOption_Item>());
}

TEST_F(CompilerJourneysTest, EveryPlaceToResumeHasAKeyOfItsOwn) {
    for (std::string_view chapter : SampleChapters) {
        Compile(ReadSample(chapter));
        // A new set for each chapter: a key has to be unique within its chapter, not within the
        // book.
        std::set<std::pair<std::string, int>> keys;
        // Reading resumes at the command of the frames that holds the saved key.
        const std::function<void(const BookScriptCmdFrame&)> walk = [&](const BookScriptCmdFrame& frame) {
            for (const auto& cmd : frame.cmdList) {
                // Commands without a section name hold no key. A name may repeat, but not with the
                // same number of remaining lines: emplace then gives false.
                if (!cmd->sectionName.empty()) {
                    EXPECT_TRUE(keys.emplace(cmd->sectionName, cmd->sectionRemainLine).second)
                        << chapter << ": " << cmd->lineContent;
                }
                if (const auto block = cmd.As<BookScriptCmd_SwitchModule>())
                    for (const auto& branch : block->GetBranchList()) walk(*branch->frame);
            }
        };
        walk(*m_compiler.BuildCmdTree());
    }
    // Without an "end" line the chapter still has its ending.
    EXPECT_EQ(Compile("begin\nAnna : Hello.")[2]->GetCmdType(), ECmdType::End);
}

} // namespace

} // namespace Zandrel
