/*
 * Parses a small chapter script and checks the two trees that the debug console's tree panel
 * builds from its commands: foldable rows on screen, and plain nodes named by script line. The
 * fixture's SetUp opens the console and parses the chapter, so each test starts from a ready
 * command tree. The tests hand BuildCmdTree() to the panel with a root node, then read the result
 * back from that root's children.
 */
#include "game/interpreter/BookScriptCmd.h"
#include "game/kernel/GlobalObject.h"
#include "game/script/BookScriptParserList.h"
#include "game/script/WordListBook.h"
#include "game/script/support/SampleScript.h"
#include "game/support/WindowTest.h"
#include "game/tester/CommandPanel.h"
#include "game/tester/DebugTools.h"
#include "game/tester/TreeViewPanel.h"

namespace Zandrel {
namespace {

constexpr std::string_view Chapter =
    "begin\n"
    "Anna : Hello\n"
    "intro\n"
    "#option_walk\n"
    "A. Walk (cost: 20)\n"
    "B. Stay * goto intro\n"
    "A\n"
    "Ben : Come\n"
    "B\n"
    "Ben : Stay then\n"
    "* * *\n"
    "* goto End\n"
    "end\n";

class TesterTree : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // DebugTools::instance is used on the next line and by Tree(), so the tools are set up
        // first.
        GlobalObject::Get()->InitDebugTools();
        DebugTools::instance->ShowDebug();
        Settle();
        m_book.mBookName = "tale";
        m_compiler.ParseContent("tale", 3, Chapter);
    }

    static Ref<TreeViewPanel> Tree() { return DebugTools::instance->CommandPanel->GetTreeViewPanel(); }
    // Children without a TreeViewItem are skipped, so an index into the result counts rows, not
    // nodes.
    static List<Ref<TreeViewItem>> TopRows() {
        List<Ref<TreeViewItem>> rows;
        for (const Ref<Node>& child : Tree()->Root()->Children())
            if (const auto row = child->Get<TreeViewItem>()) rows.push_back(row);
        return rows;
    }

    WordListBook m_book{SampleWords};
    BookScriptParserList m_compiler;
};

TEST_F(TesterTree, LinesLabelsJumpsAndChoicesBecomeRowsWithTheirBranchesIndentedUnderTheirOptions) {
    Tree()->Show(true);
    Tree()->CreateTree(m_compiler.BuildCmdTree(), Tree()->Root());
    Settle();
    const List<Ref<TreeViewItem>> rows = TopRows();
    List<std::string> texts;
    for (const auto& row : rows) texts.push_back(row->Text());
    // "begin", "end" and "* * *" give no row, and the branch lines are absent because they hang
    // under their options.
    ASSERT_EQ(texts, (List<std::string>{"Anna : Hello", "段落标签: intro", "option_walk", "跳转: * goto End"}));

    const Ref<TreeViewItem> block = rows[2];
    EXPECT_TRUE(block->IsFold()) << "a row starts folded";
    ASSERT_EQ(block->Children().Count(), 2);
    EXPECT_EQ(block->Children()[0]->Text(), "A. Walk (cost: 20)");
    // The colon after 跳转 is full-width here, while the top-level jump row has an ASCII colon and a
    // space.
    EXPECT_EQ(block->Children()[1]->Text(), "跳转：B. Stay * goto intro");
    const Ref<TreeViewItem> branchLine = block->Children()[0]->Children().front();
    EXPECT_EQ(branchLine->Text(), "Ben : Come");
    // The line lies two levels down, block then option, hence two padding steps more than a top
    // row.
    EXPECT_EQ(branchLine->GetLeftPadding(), rows[0]->GetLeftPadding() + 2 * TreeViewItem::LeftPadding);

    block->OnClickBtnFold();
    EXPECT_FALSE(block->IsFold());
    block->OnClickBtnFold();
    EXPECT_TRUE(block->IsFold());
}

TEST_F(TesterTree, TheMirrorNamesEachCommandByItsLine) {
    const Ref<Node> root = Tree()->TestRoot();
    Tree()->CreateTree_Test(m_compiler.BuildCmdTree(), root);
    List<std::string> names;
    for (const Ref<Node>& child : root->Children()) names.push_back(child->Name());
    ASSERT_EQ(names.Count(), 4);
    EXPECT_EQ(names[0], "1: Anna");
    EXPECT_EQ(names[1], "2: 段落 intro");
    EXPECT_EQ(names[2], "3: option_walk");
    const List<Ref<Node>> options = root->Children()[2]->Children();
    ASSERT_EQ(options.Count(), 2);
    // An option that jumps carries its line, its letter and its target in one name.
    EXPECT_EQ(options[1]->Name(), "5: B; 跳转intro");
}

TEST_F(TesterTree, ATripleTapOutsideAReaderJumpsNowhere) {
    Tree()->Show(true);
    Tree()->CreateTree(m_compiler.BuildCmdTree(), Tree()->Root());
    Settle();
    const Ref<TreeViewItem> line = TopRows().front();
    for (int tap = 0; tap < 3; ++tap) line->OnClickItem();
    EXPECT_TRUE(DebugTools::instance->CommandPanel) << "the console stays";
    TakeErrors();
}

} // namespace
} // namespace Zandrel
