/*
 * Checks the tester's command panel: the tables a script compile fills for jumping, the refusals
 * outside a chapter, the name filter of the second list and the store switches. The compiler feeds
 * the panel through `DebugTools::instance`, so the tools have to exist before `Compile` is called.
 * Commands are called directly with the string argument a button would pass, and answer by log
 * lines, list entries or stored settings.
 */
#include "game/kernel/GlobalObject.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/script/BookScriptParser.h"
#include "game/script/WordListBook.h"
#include "game/script/support/SampleScript.h"
#include "game/shop/BillingController.h"
#include "game/shop/PayReOrderLogic.h"
#include "game/support/WindowTest.h"
#include "game/tester/CommandPanel.h"
#include "game/tester/DebugTools.h"
#include "game/tester/LogPanel.h"

namespace Zandrel {
namespace {

// Holds one of each thing the jump tables index: a label, a choice with two branches, and four
// spoken lines of which two are identical.
constexpr std::string_view Chapter =
    "begin\n"
    "Anna : Hello\n"
    "Anna : Hello\n"
    "intro\n"
    "#option_walk\n"
    "A. Walk (cost: 20)\n"
    "B. Stay\n"
    "A\n"
    "Ben : Come\n"
    "B\n"
    "Ben : Stay then\n"
    "* * *\n"
    "end\n";

class Commands : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        GlobalObject::Get()->InitDebugTools();
        DebugTools::instance->ShowDebug();
        Settle();
        m_book.mBookName = "tale";
    }

    static Ref<CommandPanel> Panel() { return DebugTools::instance->CommandPanel; }
    static bool Logged(std::string_view text) {
        return DebugTools::instance->LogPanel->GetLogList().Any(
            [&](const ShowLog& entry) { return entry.message == text; });
    }
    static List<std::string> CommonNames() {
        List<std::string> names;
        for (const ShowCommandTree& entry : Panel()->CommonEntries()) names.push_back(entry.m_sBtnName);
        return names;
    }
    // Parsing alone is not enough: the tables are read after `BuildCmdTree`. The chapter number 3
    // returns as the prefix of the label's key, "3intro".
    void Compile() {
        m_compiler.ParseContent("tale", 3, Chapter);
        m_compiler.BuildCmdTree();
    }

    WordListBook m_book{SampleWords};
    BookScriptParserList m_compiler;
};

TEST_F(Commands, TheCompilerFillsTheJumpTablesAnewAtEachBuild) {
    // Compiled twice on purpose: tables that grew instead of being refilled would show up in the
    // counts below.
    Compile();
    Compile();
    const Dict<std::string, int>& talk = Panel()->TalkIndex();
    // The same text on two lines is two places; the same line compiled again replaces its own.
    ASSERT_EQ(talk.Count(), 4);
    // A talk key is a running number followed by the text, which is what keeps the two equal lines
    // apart.
    EXPECT_EQ(talk.Keys().front(), "1Hello");
    EXPECT_EQ(talk.Keys()[1], "2Hello");
    EXPECT_NE(talk["1Hello"], talk["2Hello"]);
    EXPECT_EQ(Panel()->LabelIndex().Keys(), List<std::string>{"3intro"});
    ASSERT_EQ(Panel()->OptionIndex().Count(), 1);
    // A jump to a choice lands on the command before its block, the one after the label.
    EXPECT_EQ(Panel()->OptionIndex().Values().front(), Panel()->LabelIndex()["3intro"]);

    // A chapter without label or choice. Its talk numbers start at 1 again, and the option table
    // must not keep the entry of chapter 3.
    m_compiler.ParseContent("tale", 4, "begin\nBen : Only this\nend\n");
    m_compiler.BuildCmdTree();
    EXPECT_EQ(Panel()->TalkIndex().Keys(), List<std::string>{"1Only this"});
    EXPECT_TRUE(Panel()->OptionIndex().empty());
}

TEST_F(Commands, OutsideAChapterTheJumpsReloadAndTreeRefuseWithALine) {
    Panel()->OnClickOpenCommandPanel();
    for (auto command : {&CommandPanel::CMD_JumpTalk, &CommandPanel::CMD_JumpLabel, &CommandPanel::CMD_JumpChoise,
                         &CommandPanel::CMD_ReLoad, &CommandPanel::CMD_ShowTreeView}) {
        // Cleared for every command, or the line of the first refusal would satisfy the check for
        // all the others.
        DebugTools::instance->LogPanel->OnClickClear();
        (Panel().Get()->*command)("0");
        EXPECT_TRUE(Logged(CommandPanel::NotInGame));
    }
    // The tables of a compile in the lobby do not make it a chapter to jump in.
    Compile();
    DebugTools::instance->LogPanel->OnClickClear();
    Panel()->CMD_JumpTalk("0");
    EXPECT_TRUE(Logged(CommandPanel::NotInGame));
    EXPECT_TRUE(Panel()->CommonEntries().empty());
    TakeErrors();
}

TEST_F(Commands, TheSecondListFiltersByNameInAnyCaseButNeverTheCommands) {
    // `Shows` looks at what is on the screen, so the console and the command panel both have to be
    // open and settled.
    DebugTools::instance->OnClickOpenDebug();
    Panel()->OnClickOpenCommandPanel();
    Settle();
    EXPECT_TRUE(Shows("BillingTest"));
    Panel()->ShowCommonPanel();
    for (const std::string_view name : {"en_last_tram", "fr_Last_Tram", "ninth"})
        Panel()->CreateCommonItem({0, std::string(name), {}, {}, {}}, true);
    Settle();
    // "TRAM" matches "en_last_tram" and "fr_Last_Tram" whatever their case, and hides "ninth".
    Panel()->OnInputfieldChanged("TRAM");
    Settle();
    EXPECT_TRUE(Shows("en_last_tram"));
    EXPECT_TRUE(Shows("fr_Last_Tram"));
    EXPECT_FALSE(Shows("ninth"));
    // A command from the first list: its name lacks the filter text, yet it stays.
    EXPECT_TRUE(Shows("Open Book"));
    Panel()->OnInputfieldChanged("");
    Settle();
    EXPECT_TRUE(Shows("ninth"));
}

TEST_F(Commands, TheStoreSwitchesShowTheirStateAndOnlyTheReOrderOneIsKept) {
    Panel()->OnClickOpenCommandPanel();
    // Builds one entry per switch, with the current state written into its name.
    Panel()->CMD_OnBillingTest("0");
    EXPECT_EQ(CommonNames(),
              (List<std::string>{"停止自动开分 : 关闭", "停止自动消耗 : 关闭", "登陆不自动补单 : 关闭"}));
    // Each call flips its switch. The names are made when the list is built, so the command is run
    // again to see the new states, and it replaces the three entries instead of adding to them.
    Panel()->NoAutoOpenScore("0");
    Panel()->NoAutoReOrder("0");
    Panel()->CMD_OnBillingTest("0");
    EXPECT_EQ(CommonNames(),
              (List<std::string>{"停止自动开分 : 已开启", "停止自动消耗 : 关闭", "登陆不自动补单 : 已开启"}));
    EXPECT_TRUE(BillingController::Get()->Client().GetNotAutoOpenScoreDebug());
    // The defaults are chosen against the expected value: false here, true below. An answer equal
    // to the default would prove nothing about what was stored.
    EXPECT_TRUE(ISavedPrefs::GetBool(ISavedPrefs::NoAutoReOrderDebug, false, true));
    Panel()->NoAutoReOrder("0");
    EXPECT_FALSE(ISavedPrefs::GetBool(ISavedPrefs::NoAutoReOrderDebug, true, true));
}

} // namespace
} // namespace Zandrel
