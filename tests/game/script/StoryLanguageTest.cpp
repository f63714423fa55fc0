/*
 * Compiles the examples of the story language manual, so that the manual and the compiler cannot
 * drift apart unnoticed. Passages cuts pieces out of the text; Examples collects the story blocks
 * and the table lines, and the fixture starts from the words block. The test fails on any message,
 * and also when a parser is shown by no example.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "game/script/support/CompilerTest.h"
#include "support/SourceFolder.h"

namespace Zandrel {

namespace {

std::string ReadManual() {
    const std::filesystem::path manual = "docs/story-language.md";
    const std::filesystem::path folder = SourceFolderHolding(manual);
    std::ostringstream text;
    text << std::ifstream(folder / manual).rdbuf();
    return text.str();
}

/// The pieces of the manual from each `opening` to the next `closing`.
List<std::string> Passages(std::string_view opening, std::string_view closing) {
    List<std::string> passages = Strings::Split(ReadManual(), opening);
    // The first piece is the text before the first opening, so it is no passage.
    passages.RemoveAt(0);
    for (std::string& passage : passages) passage = passage.substr(0, passage.find(closing));
    return passages;
}

List<std::string> Examples() {
    List<std::string> examples = Passages("```story\n", "```");
    // In a row, piece 1 is the text between the first two backticks, so a row without them breaks
    // the lookup.
    for (const std::string& table : Passages("| line | does |\n|---|---|\n", "\n\n"))
        for (const std::string& row : Strings::Split(table, '\n')) examples.push_back(Strings::Split(row, '`')[1]);
    return examples;
}

class StoryLanguageTest : public CompilerTest {
protected:
    StoryLanguageTest() : CompilerTest(Passages("```words\n", "```").front()) {}
};

TEST_F(StoryLanguageTest, TheManualsExamplesCompileAndShowEveryKindOfLine) {
    std::set<std::string> shown;
    for (const std::string& example : Examples()) {
        Compile(example);
        // Runs before the messages are taken, so faults found while building the tree count as
        // well.
        m_compiler.BuildCmdTree();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << example;
        shown.insert(m_parsers.begin(), m_parsers.end());
    }
    for (const auto& parser : m_compiler.GetParserList())
        EXPECT_TRUE(shown.contains(Strings::Replace(parser->ClassName(), "BookScriptParser_", "")))
            << parser->ClassName();
}

} // namespace

} // namespace Zandrel
