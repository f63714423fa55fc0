/*
 * Follows a log line through the tester's console: from `Log` or `AddLog` into the panel's
 * entries, from there to a row that may be shown or hidden by kind, and on to the exported text
 * file. Entries and rows run side by side, so dropping, clearing or filtering has to treat both
 * alike. Two plain tests cover the time text and the frame rate meter; the others open a scene,
 * since rows, taps and layout need one. The console is a single shared instance, emptied at the
 * end of `SetUp`.
 */
#include <thread>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/gfx/InputQueue.h"
#include "engine/gfx/Screen.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/templates/Theme.h"
#include "game/kernel/Constant.h"
#include "game/kernel/GlobalObject.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/WindowTest.h"
#include "game/tester/DebugTools.h"
#include "game/tester/LogPanel.h"
#include "game/tester/UIFPS.h"
#include "tools/drive/Sight.h"

namespace Zandrel {
namespace {

class Console : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        GlobalObject::Get()->InitDebugTools();
        ASSERT_TRUE(DebugTools::instance);
        DebugTools::instance->ShowDebug();
        Settle();
        // Starting up writes lines of its own. Without this clear, tests that count entries or
        // take them by index would meet those first.
        Panel()->OnClickClear();
    }

    static Ref<LogPanel> Panel() { return DebugTools::instance->LogPanel; }
    static List<std::string> Messages() {
        List<std::string> messages;
        for (const ShowLog& entry : Panel()->GetLogList()) messages.push_back(entry.message);
        return messages;
    }
    // Counts rows of the kind whose node is active, so a row that exists but is filtered out does
    // not count.
    static int ShownRows(ELogType type) {
        int shown = 0;
        for (const Ref<ShowLogItem>& row : Panel()->Rows())
            if (row->Entry().type == type && row->OwnNode().IsActiveSelf()) ++shown;
        return shown;
    }
    static std::string Exported() {
        Files::Flush();
        return Files::TryRead(Files::Join(Paths::Data(), DebugTools::ExportName)).value_or("<none>");
    }
};

TEST(ShowLogTime, IsTwoDigitsAPartWithABlankBeforeTheBracket) {
    // The first case is 25200 + 240 + 9 = 25449 seconds, giving 07:04:09. The last is 86399, the
    // final second of a day.
    const struct {
        int seconds;
        std::string_view text;
    } cases[] = {{7 * 3600 + 4 * 60 + 9, "[07:04:09 ]"},
                 {9 * 3600 + 5 * 60 + 3, "[09:05:03 ]"},
                 {0, "[00:00:00 ]"},
                 {24 * 3600 - 1, "[23:59:59 ]"}};
    for (const auto& c : cases) EXPECT_EQ(ShowLog::TimeText(c.seconds), c.text) << c.seconds;
}

TEST(FrameRateMeter, RoundsHalvesToEvenAndColoursBySmoothness) {
    EXPECT_EQ(UIFPS::Rate(30, 0.5), 60);
    // 5 frames in 2 seconds are 2.5 and go down to 2, while 7 in 2 are 3.5 and go up to 4: a half
    // goes to the even neighbour. A span of zero seconds gives 0 instead of a division.
    EXPECT_EQ(UIFPS::Rate(5, 2), 2);
    EXPECT_EQ(UIFPS::Rate(7, 2), 4);
    EXPECT_EQ(UIFPS::Rate(3, 0), 0);
    // The pairs sit on both sides of the limits: 50 is still "success" and 49 is not, 30 is still
    // "gold" and 29 is not.
    const struct {
        int rate;
        std::string_view colour;
    } cases[] = {{60, "success"}, {50, "success"}, {49, "gold"}, {30, "gold"}, {29, "danger"}, {0, "danger"}};
    for (const auto& c : cases) EXPECT_EQ(UIFPS::GetTextColor(c.rate), Theme::ColorOf(c.colour)) << c.rate;
}

TEST_F(Console, TakesEveryLevelOfTheMainThreadOnceAndNoneOfOtherThreads) {
    // A second console and a second activation add no second listener.
    GlobalObject::Get()->InitDebugTools();
    DebugTools::instance->ShowDebug();
    Log::Info("plain");
    Log::Warning("warned");
    Log::Error("failed");
    // Joined at once, so the worker's line has certainly been logged before the entries are
    // examined.
    std::thread([] { Log::Error("from a worker"); }).join();
    RunFrames(2);
    TakeErrors();

    // Other code may log during these frames, so the test picks out its own four texts. Three must
    // be found: a second listener would double them, and the worker's line would make a fourth.
    List<ShowLog> entries = Panel()->GetLogList().Filter([](const ShowLog& entry) {
        return entry.message == "plain" || entry.message == "warned" || entry.message == "failed" ||
               entry.message == "from a worker";
    });
    ASSERT_EQ(entries.Count(), 3);
    EXPECT_EQ(entries[0].message, "plain");
    EXPECT_EQ(entries[0].type, ELogType::Log);
    EXPECT_EQ(entries[1].type, ELogType::Warning);
    EXPECT_EQ(entries[2].type, ELogType::Error);
    EXPECT_FALSE(entries[2].stackTrace.empty());
}

TEST_F(Console, KeepsTheNewestFiveHundredEntriesWithTheirRows) {
    // 501 lines for 500 places. The first is made a warning so that the one line to be dropped is
    // the only one of its kind.
    for (int i = 1; i <= LogPanel::m_iMaxLogNum + 1; ++i)
        Panel()->AddLog(Concat("line ", i), "", i == 1 ? ELogType::Warning : ELogType::Log);
    RunFrames();
    const List<ShowLog>& entries = Panel()->GetLogList();
    ASSERT_EQ(entries.Count(), LogPanel::m_iMaxLogNum);
    EXPECT_EQ(entries.front().message, "line 2");
    EXPECT_EQ(entries.back().message, "line 501");
    EXPECT_EQ(Panel()->Rows().Count(), LogPanel::m_iMaxLogNum);
    EXPECT_EQ(Panel()->Rows().front()->Entry().message, "line 2");
    // The warning's row went with its entry, and out of its kind's list: hiding and showing warnings is harmless.
    Panel()->OnClickLogBtn(ELogType::Warning, false);
    // Had the dropped row stayed in the warnings' list, these two calls would touch a row that is
    // gone.
    Panel()->OnClickLogBtn(ELogType::Warning, true);
    EXPECT_EQ(ShownRows(ELogType::Log), LogPanel::m_iMaxLogNum);

    DebugTools::instance->OnExportLog();
    const std::string text = Exported();
    EXPECT_FALSE(Strings::Contains(text, "line 1\n"));
    EXPECT_TRUE(Strings::Contains(text, "line 2\n"));
    EXPECT_TRUE(Strings::Contains(text, "line 501\n"));
}

TEST_F(Console, AHiddenKindGetsHiddenRowsUntilShownAgainEvenAfterAClear) {
    Panel()->AddLog("old warning", "", ELogType::Warning);
    Panel()->OnClickLogBtn(ELogType::Warning, false);
    Panel()->AddLog("new warning", "", ELogType::Warning);
    Panel()->AddLog("a line", "", ELogType::Log);
    EXPECT_EQ(ShownRows(ELogType::Warning), 0);
    EXPECT_EQ(ShownRows(ELogType::Log), 1);
    // Brings back both rows: the one hidden by the button and the one that was created hidden.
    Panel()->OnClickLogBtn(ELogType::Warning, true);
    EXPECT_EQ(ShownRows(ELogType::Warning), 2);

    // Hiding a kind is a setting of the panel and not of its rows, so it outlives the clear, and
    // the error added afterwards starts hidden.
    Panel()->OnClickLogBtn(ELogType::Error, false);
    Panel()->OnClickClear();
    EXPECT_TRUE(Panel()->GetLogList().empty());
    Panel()->AddLog("later", "stack", ELogType::Error);
    ASSERT_EQ(Panel()->Rows().Count(), 1);
    EXPECT_FALSE(Panel()->Rows().front()->OwnNode().IsActiveSelf());
}

TEST_F(Console, ColoursRowsByKind) {
    // Exceptions share the colour of errors and asserts that of plain lines, which leaves three
    // colours that must differ from one another.
    EXPECT_EQ(ShowLogItem::ColorOf(ELogType::Error), ShowLogItem::ColorOf(ELogType::Exception));
    EXPECT_EQ(ShowLogItem::ColorOf(ELogType::Assert), ShowLogItem::ColorOf(ELogType::Log));
    EXPECT_NE(ShowLogItem::ColorOf(ELogType::Error), ShowLogItem::ColorOf(ELogType::Log));
    EXPECT_NE(ShowLogItem::ColorOf(ELogType::Warning), ShowLogItem::ColorOf(ELogType::Error));
    EXPECT_NE(ShowLogItem::ColorOf(ELogType::Warning), ShowLogItem::ColorOf(ELogType::Log));
}

TEST_F(Console, ExportsTheHeadAndEachEntryWithItsKindAndStack) {
    // With no entries the file holds the head alone, which fixes the text the next export has to
    // begin with.
    DebugTools::instance->OnExportLog();
    EXPECT_EQ(Exported(), Concat("userId =", User().m_iUserID, " \nversion =V3.1.2.0\n"));

    Panel()->AddLog("careful", "", ELogType::Warning);
    Panel()->AddLog("broke", "at here", ELogType::Exception);
    const List<ShowLog>& entries = Panel()->GetLogList();
    DebugTools::instance->OnExportLog();
    // An entry is its time, two blanks, the kind in brackets, the message and the stack, with a
    // line end after each of the last two. "careful" has no stack, so an empty line follows it.
    EXPECT_EQ(Exported(), Concat("userId =", User().m_iUserID, " \nversion =V3.1.2.0\n", entries[0].time,
                                 "  [ Warning ]\ncareful\n\n", entries[1].time, "  [ Exception ]\nbroke\nat here\n"));
    // Exporting neither empties the list nor adds a line about itself.
    EXPECT_EQ(Panel()->GetLogList().Count(), 2);
}

TEST_F(Console, AFailedExportSaysSoAndKeepsTheOldFile) {
    Panel()->AddLog("first", "", ELogType::Log);
    DebugTools::instance->OnExportLog();
    const std::string before = Exported();
    // The fault is tied to the export's name, so writes to other files are not meant to be hit.
    Files::InjectFault(Files::EFault::WriteFails, std::string(DebugTools::ExportName));
    Panel()->AddLog("second", "", ELogType::Log);
    DebugTools::instance->OnExportLog();
    // The failure is reported after the call has returned, so frames run until its line arrives.
    ASSERT_TRUE(RunUntil([] {
        return Messages().Contains("Export log failed: " + Files::Join(Paths::Data(), DebugTools::ExportName));
    }));
    Files::InjectFault(Files::EFault::None);
    TakeErrors();
    // The file still holds "first" without "second": a failed write must not leave a cut or empty
    // export behind.
    EXPECT_EQ(Exported(), before);
}

TEST_F(Console, OpensOnATapClosesOnTheCrossAndShowsAndCopiesARowsDetail) {
    Tap("DebugTools/btnDebug");
    EXPECT_TRUE(Shows("Export log"));
    Panel()->AddLog("tapped line", "its stack", ELogType::Error);
    RunFrames(2);
    TakeErrors();
    TapText("tapped line");
    EXPECT_TRUE(Shows("its stack"));
    Tap("DebugTools/btnCopy");
    // The copy joins message and stack with a line end.
    EXPECT_EQ(InputQueue::Clipboard(), "tapped line\nits stack");
    Tap("DebugTools/btnBack_LogDetail");
    EXPECT_FALSE(Shows("its stack"));
    Tap("DebugTools/btnClose");
    EXPECT_FALSE(Shows("Export log"));
    // The cross closes the console but leaves the floating button usable, so it can be opened
    // again.
    Tap("DebugTools/btnDebug");
    EXPECT_TRUE(Shows("Export log"));
}

// The console opens where the log's newest lines are, and the floating button, once let go, looks as it did: it used
// to open at the oldest lines and stay tinted blue.
TEST_F(Console, OpensAtTheNewestLinesAndTheButtonKeepsItsLookAfterATap) {
    constexpr int Lines = 80;
    for (int i = 0; i < Lines; ++i) Panel()->AddLog(Format("numbered line {}", i), "", ELogType::Log);
    const Ref<Node> root = DebugTools::instance->GetNode();
    const Ref<Graphic> look = root->FindDescendant("btnDebug")->Get<Graphic>();
    const Color before = look->GetColor();
    Tap("DebugTools/btnDebug");
    Settle();
    const Ref<ScrollView> log = root->FindDescendant("logScroll")->Get<ScrollView>();
    // Without overflow the view would have nothing to scroll, and the position checked next would
    // prove nothing.
    ASSERT_GT(log->HiddenSize().y, 0) << "more lines than the log shows at once";
    // Position 0 is the bottom end, where the last added line is.
    EXPECT_NEAR(log->VerticalPosition(), 0, 0.01f);
    EXPECT_TRUE(Shows(Format("numbered line {}", Lines - 1)));
    EXPECT_FALSE(Shows("numbered line 1"));
    Tap("DebugTools/btnClose");
    Settle();
    EXPECT_EQ(look->GetColor(), before);
}

// The log keeps room for several rows on a squat screen, where the auto-play card above it scrolls instead; on a usual
// one the card shows whole. At 1080 × 1440 the log used to show a single row.
TEST_F(Console, TheLogKeepsRoomForItsRowsUnderTheAutoPlayCard) {
    constexpr float LogRoom = 300;
    Tap("DebugTools/btnDebug");
    const Ref<Node> root = DebugTools::instance->GetNode();
    // Dividing by the world scale gives the height in the node's own units, so one limit serves
    // all three screen shapes.
    const auto height = [](const Ref<Node>& node) { return node->WorldRect().Height() / node->WorldScale().y; };
    for (const int screen : {1440, 1920, 2340}) {
        Screen::SetShape(1080, screen);
        Settle();
        const Ref<Node> card = root->FindDescendant("AutoPlayPanel");
        EXPECT_GE(height(root->FindDescendant("objLogContent")->Parent()), LogRoom) << screen;
        // At 1440 the card may be taller than the area around it and scroll. On the taller screens
        // that area must hold it whole, with one unit allowed for rounding.
        if (screen > 1440) {
            EXPECT_GE(height(card->Parent()) + 1, height(card)) << "the card is cut at " << screen;
        }
    }
}

TEST_F(Console, ATogglePressedTwiceLooksAsBefore) {
    Tap("DebugTools/btnDebug");
    // Index 1 is the button of the warnings, as the check after it shows.
    Tap("DebugTools/btnLog[1]");
    EXPECT_FALSE(Panel()->IsShown(ELogType::Warning));
    Tap("DebugTools/btnLog[1]");
    EXPECT_TRUE(Panel()->IsShown(ELogType::Warning));
    const Ref<Node> toggle = Drive::Sight::NodesAt("DebugTools/btnLog[1]").front();
    // Full opacity again: a dimmed look from the first press must not survive the second.
    EXPECT_EQ(toggle->FindDescendant("imgLog")->Get<Graphic>()->GetColor().a, 1.f);
}

TEST_F(Console, ThePlayerWhoSignsInAfterATesterGetsAPlayersSwitchesAndNoConsole) {
    // Every switch is first moved away from its value for a player, so that each check after the
    // reset sees a real change.
    Constant::autoPlayType = EAutoPlay::All;
    Constant::cheatMode = true;
    Constant::AdMode = false;
    Constant::loginMode = true;
    Constant::notLoadAdMode = true;
    Time::SetScale(8);
    Tap("DebugTools/btnDebug");
    DebugTools::instance->ResetForPlayer();
    EXPECT_EQ(Constant::autoPlayType, EAutoPlay::Null);
    EXPECT_FALSE(Constant::cheatMode);
    EXPECT_TRUE(Constant::AdMode);
    EXPECT_FALSE(Constant::loginMode);
    EXPECT_FALSE(Constant::notLoadAdMode);
    EXPECT_EQ(Time::Scale(), 1.f);
    EXPECT_FALSE(DebugTools::instance->OwnNode().IsActiveSelf());
    // Its log goes on, for the next tester.
    Log::Info("still heard");
    // Hiding the tools does not stop them listening: the panel still takes lines while its node is
    // inactive.
    EXPECT_TRUE(Messages().Contains("still heard"));
}

} // namespace
} // namespace Zandrel
