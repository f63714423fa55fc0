/*
 * Compiles short chapters written into the tests and checks what comes out: the flat list of
 * commands, the parser names, the logged errors and the tree of nested frames. A test compiles
 * first and then calls BuildCmdTree, which works on the chapter compiled last. Outline turns such
 * a tree into a string, so that nesting and numbering are compared together.
 */
#include "game/interpreter/choices/ChoiceBlocks.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/script/support/CompilerTest.h"

namespace Zandrel {

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using ChapterTest = CompilerTest;

/// "0 1{A: 2 B: 3} 4": the numbers of the commands, with the branches of each block.
std::string Outline(const BookScriptCmdFrame& frame) {
    List<std::string> parts;
    for (const auto& cmd : frame.cmdList) {
        parts.push_back(Concat(cmd->index));
        const auto block = cmd.As<BookScriptCmd_SwitchModule>();
        if (!block) continue;
        List<std::string> branches;
        for (const auto& branch : block->GetBranchList())
            branches.push_back(Concat(branch->option, ": ", Outline(*branch->frame)));
        // A block without branches still gets its braces: an empty block 0 reads "0{}", a plain
        // command 0 reads "0".
        parts.back() += Concat("{", Strings::Join(branches, " "), "}");
    }
    return Strings::Join(parts, " ");
}

std::string Repeat(std::string_view text, int count) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

TEST_F(ChapterTest, AFaultyLineCostsOnlyItself) {
    const auto cmds = Compile("begin\r\n\r\n  // a note\r\nAnna : Hi\r\n* play sound\r\nBen : Bye\r\n");
    EXPECT_THAT(m_parsers, ElementsAre("Begin", "RoleTalk", "ERROR", "RoleTalk"));
    EXPECT_THAT(TakeErrors(), ElementsAre("[tale][chapter 3][line 5][script:* play sound]"));
    // Commands count lines from 0, blank lines and notes included: "Anna : Hi" is the fourth line
    // and has 3. The error command counts from 1, so the fifth line has 5.
    EXPECT_EQ(std::tie(cmds[1]->lineNumber, cmds[1]->lineContent, cmds[1]->chapterIndex),
              std::tuple(3, "Anna : Hi", 3));
    EXPECT_EQ(cmds[2]->lineNumber, 5);
    // The ending is added without a parser. A written "end" gets no second one, and a chapter
    // without commands gets none.
    EXPECT_EQ(cmds.back()->GetCmdType(), ECmdType::End);
    EXPECT_EQ(Compile("begin\nend").Count(), 2);
    EXPECT_EQ(Compile("\n// nothing\n").Count(), 0);
}

TEST_F(ChapterTest, SectionKeysAreThoseOfOldSaves) {
    List<std::string> keys;
    // A key is a section name and a count that runs down to 1 at the section's end. Branches have
    // sections of their own, and so do the lines after the block. Saved places are found by these
    // keys, so they must not change.
    for (const auto& cmd : Compile("begin\n>\n* condition\nA. x\nB. y\nA\n>\nB\n>\n>\n***\n>\nit's\n>\nIntro\n>\nend"))
        if (cmd->sectionRemainLine > 0) keys.push_back(Concat(cmd->sectionName, " ", cmd->sectionRemainLine));
    EXPECT_THAT(keys, ElementsAre("begin 3", "begin 2", "begin 1", "auto_a2 1", "auto_b2 2", "auto_b2 1",
                                  "begin_auto_b3 2", "begin_auto_b3 1", "intro 2", "intro 1"));
}

TEST_F(ChapterTest, BlocksNestAndAreNumberedDepthFirst) {
    Compile(">\n#option\nA. x (cost: 5)\nB. y\n* wait 1\nA\n* model\nA. z\nA\n>\n***\n>\nB\n>\n***\nend");
    const auto tree = m_compiler.BuildCmdTree();
    // Compiling again must leave the finished tree as it was.
    Compile("begin");
    EXPECT_EQ(Outline(*tree), "0 1{A: 2 3{A: 4} 5 B: 6} 7");

    const auto outer = tree->cmdList[1].As<BookScriptCmd_SwitchModule_Button>();
    const auto second = outer->GetButtonCmdList()[1].As<BookScriptCmd_SelectBranchOption>();
    EXPECT_EQ(second->optionIndex, 2);
    EXPECT_EQ(second->switchModule, outer.Get());
    EXPECT_EQ(tree->SearchCmd(3).As<BookScriptCmd_SwitchModule_Model>()->lineNumber, 7);
    EXPECT_FALSE(tree->SearchCmd(8));

    // Command 0 leaves the front, so block 1 is next. IsNextSelectBranchCmd also writes the index
    // of the command it is given into that block, hence 9 in saveIndex.
    const auto question = tree->PopCmd();
    question->index = 9;
    EXPECT_TRUE(tree->IsNextSelectBranchCmd(*question));
    EXPECT_EQ(outer->saveIndex, 9);
    EXPECT_EQ(tree->GetNextPayOption(question), "option");
}

TEST_F(ChapterTest, MisplacedLinesAreReported) {
    Compile("#option\n* role\nA. hair 1\n***\nA. unnamed\n***\nB\n>");
    EXPECT_EQ(Outline(*m_compiler.BuildCmdTree()), "0{} 1{}");
    EXPECT_THAT(TakeErrors(), ElementsAre("选项类型位置错误[book tale][chapter 3][line 0][script:#option]",
                                          EndsWith("Option name is NULL!!"), EndsWith("flag not in select structure")));

    Compile("begin\n* + vague\n* + vague\n* - light\na\na\n* goto b");
    // In order: an effect ended but not begun, one begun but not ended, a label written twice, a
    // jump to a label that is not there.
    m_compiler.CheckGrammer();
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("pair not matched* - light"), EndsWith("pair not matched:* + vague"),
                                          EndsWith("flag exist"), EndsWith("flag not found")));
}

TEST_F(ChapterTest, LinesForTheConsoleAreKnownByTheirMarks) {
    // Before the first compile there are no marks, and nothing is left out.
    EXPECT_FALSE(m_compiler.IgnoreLine(">"));
    EXPECT_FALSE(m_compiler.Parse("tale", 3, "no such script"));
    Compile("begin");
    for (const auto& [line, ignored] :
         {std::pair("Anna : a +closeup b", true), std::pair(">>", true), std::pair("Ben *model", true),
          std::pair(">>>>", false), std::pair("* + closeup", false), std::pair("*MODEL", false)})
        EXPECT_EQ(m_compiler.IgnoreLine(line), ignored) << line;
}

TEST_F(ChapterTest, NothingCarriesOverToTheNextChapter) {
    Compile("#option\n* role");
    // A kind left over from the chapter before would give another type of option, and a leftover
    // name would silence the error.
    EXPECT_TRUE(Last<BookScriptCmd_SelectBranchOption_Button>("A. Go"));
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("Option name is NULL!!")));
}

TEST_F(ChapterTest, DeepNestingTakesNoStack) {
    constexpr int Depth = 30000;
    // No block is closed, so each stands in the branch of the one before: the blocks take 0 to
    // 29999, the added ending 30000.
    Compile(Repeat("#option\nA\n", Depth));
    auto tree = m_compiler.BuildCmdTree();
    const Ref<BookScriptCmd> innermost = tree->SearchCmd(Depth).Get();
    EXPECT_EQ(innermost->GetCmdType(), ECmdType::End);
    // The compiler lets go of its commands first, so that dropping the tree destroys the whole
    // chain and the reference reads as empty.
    Compile("");
    tree = nullptr;
    EXPECT_FALSE(innermost);
}

TEST_F(ChapterTest, HugeLinesCompile) {
    // Colour marks, placeholders, property names and broken characters, a quarter of a megabyte of each and then a
    // megabyte of them all: none may cost time that grows faster than the line.
    constexpr int Bytes = 1 << 18;
    // Each filler is 4 bytes long, so 65536 copies make up the 262144.
    for (std::string_view filler : {"# a ", "{ * ", "id x", "\xFF\xC3( "}) {
        Compile(Concat("Anna : a (", Repeat(filler, Bytes / filler.size()), " x)"));
        EXPECT_THAT(m_parsers, ElementsAre("RoleTalk"));
    }
    constexpr std::string_view Mixed = "# a { * id x \xFF\xC3( ";
    Compile(Concat("Anna : a (", Repeat(Mixed, 4 * Bytes / Mixed.size()), " x)"));
    EXPECT_THAT(m_parsers, ElementsAre("RoleTalk"));
}

} // namespace

} // namespace Zandrel
