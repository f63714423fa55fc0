/*
 * Exercises the tester's unattended jobs: runs through a list of books, the log such a run writes,
 * the check for downloadable files and the compile check of an edition's chapters. The jobs share
 * static state in `AutoRunPanel`, `AutoTestPanel` and `Constant`, and the tests set it by hand to
 * place a job at a chosen point. Results are read back from the log panel, the command panel's
 * output lines or the log file. The compile check is a routine, so its progress depends on the
 * number of frames run.
 */
#include "engine/canvas/text/Label.h"
#include "engine/io/Files.h"
#include "engine/templates/Theme.h"
#include "game/kernel/Constant.h"
#include "game/kernel/GlobalObject.h"
#include "game/kernel/LevelStartor.h"
#include "game/net/records/books/ChapterRecords.h"
#include "game/reader/BookReaderMgr.h"
#include "game/resources/DownloadFileInfo.h"
#include "game/resources/FileSystemMgr.h"
#include "game/support/WindowTest.h"
#include "game/tester/AutoRunPanel.h"
#include "game/tester/AutoTestPanel.h"
#include "game/tester/CommandPanel.h"
#include "game/tester/DebugTools.h"
#include "game/tester/LogPanel.h"
#include "game/tester/ScriptResources.h"

namespace Zandrel {
namespace {

class AutomaticTools : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        GlobalObject::Get()->InitDebugTools();
        DebugTools::instance->ShowDebug();
        Settle();
    }
    // The lists and flags are static and outlive the fixture, so a run left on here would leak
    // into the next test.
    void TearDown() override {
        AutoRunPanel::AutoBooks.clear();
        AutoTestPanel::AutoBooks.clear();
        AutoRunPanel::BooksAutoRunning = AutoRunPanel::Finished = false;
        WindowTest::TearDown();
    }

    static Ref<AutoRunPanel> Run() { return DebugTools::instance->AutoRunPanel; }
    static std::string RunLog() {
        Files::Flush();
        return Files::TryRead(AutoRunDebugLogger::Path()).value_or("<none>");
    }
    // Compares the whole message, so an expected text has to match to the last character.
    static bool Logged(std::string_view text) {
        return DebugTools::instance->LogPanel->GetLogList().Any(
            [&](const ShowLog& entry) { return entry.message == text; });
    }
};

TEST_F(AutomaticTools, ARunOfNothingOrOfBooksGoneFromTheCatalogueStopsAtOnceAndLeavesAutoPlayNormal) {
    // No book is queued at this point, so the run ends within the click and the panel hides
    // itself.
    Run()->OwnNode().SetActive(true);
    Run()->OnClickRun();
    EXPECT_FALSE(AutoRunPanel::BooksAutoRunning);
    EXPECT_FALSE(Run()->OwnNode().IsActiveSelf());

    // Neither id is in the catalogue. Both are dropped from the list, which leaves nothing to run,
    // as in the first case.
    AutoRunPanel::AutoBooks = {424242, 434343};
    Run()->OwnNode().SetActive(true);
    Run()->OnClickRun();
    EXPECT_FALSE(AutoRunPanel::BooksAutoRunning);
    EXPECT_TRUE(AutoRunPanel::AutoBooks.empty());
    EXPECT_EQ(Constant::autoPlayType, EAutoPlay::Null);
}

TEST_F(AutomaticTools, TheLobbyStartTakesOverOnlyBetweenTwoBooksOfARunAndStopsItWhenNoneIsLeft) {
    AutoRunPanel::BooksAutoRunning = true;
    Constant::autoPlayType = EAutoPlay::All;
    AutoRunPanel::Finished = false;
    // Back from a chapter that was left before its end: the lobby as ever, and the run goes on.
    EXPECT_FALSE(AutoRunPanel::ContinueAtLobbyStart());
    EXPECT_TRUE(AutoRunPanel::BooksAutoRunning);

    // The last chapter did end this time, but `AutoBooks` is empty. The call still gives false, so
    // the lobby opens as usual, and it ends the run and resets the mode.
    AutoRunPanel::Finished = true;
    EXPECT_FALSE(AutoRunPanel::ContinueAtLobbyStart());
    EXPECT_FALSE(AutoRunPanel::BooksAutoRunning);
    EXPECT_EQ(Constant::autoPlayType, EAutoPlay::Null);
}

TEST_F(AutomaticTools, TheRunsLogKeepsErrorsWithTheirStackIndentedOnlyWhileARunIsOn) {
    // The whole file is compared below, so it has to start empty.
    AutoRunDebugLogger::ClearLog();
    AutoRunDebugLogger::Init();
    AutoRunDebugLogger::Init();
    Log::Error("before the run");
    AutoRunPanel::BooksAutoRunning = true;
    // Each of the two stack lines gets a tab in front, and the entry closes with "\r\n". The error
    // logged before the flag was set, the warning and the plain line must leave nothing in the
    // file.
    Log::Write(LogEntry{.level = ELogLevel::Error, .text = "bg not found:pier", .stack = "at Scene\nat Reader"});
    Log::Warning("a warning");
    Log::Info("a line");
    // Registered twice, heard once.
    EXPECT_EQ(RunLog(), "bg not found:pier\n\tat Scene\n\tat Reader\r\n");

    AutoRunDebugLogger::ClearLog();
    EXPECT_EQ(RunLog(), "");
}

TEST_F(AutomaticTools, ThePlayerAfterATesterEndsTheRun) {
    AutoRunPanel::BooksAutoRunning = true;
    // A queued book shows that the reset empties the list as well as clearing the flag.
    AutoRunPanel::AutoBooks = {1004};
    DebugTools::instance->ResetForPlayer();
    EXPECT_FALSE(AutoRunPanel::BooksAutoRunning);
    EXPECT_TRUE(AutoRunPanel::AutoBooks.empty());
}

TEST_F(AutomaticTools, AFileNoListHoldsIsARedLineUnderItsFirstChapterAndALaterAnswerStillWritesItsLine) {
    // Roots whose lists hold nothing.
    Node::Create("FileSystemMgr")->Add<FileSystemMgr>();
    const Ref<CommandPanel> panel = DebugTools::instance->CommandPanel;
    // Each path is paired with the chapter that first needs it. As no list knows the files, both
    // are settled inside this call: two lines appear and the check is done without a frame or a
    // download.
    panel->DownloadRes({{"Books/tale/bg/nowhere.jpg", 2}, {"Books/tale/bg/gone.jpg", 5}});
    ASSERT_EQ(panel->Outputs().Count(), 2);
    EXPECT_EQ(panel->Outputs()[0]->Text(), "[Test]Missing: Books/tale/bg/nowhere.jpg, Chapter: 2");
    EXPECT_EQ(panel->Outputs()[0]->GetColor(), Theme::ColorOf("danger"));
    EXPECT_TRUE(panel->CheckResDone());
    EXPECT_TRUE(Logged("[Test]服务器资源缺失:Books/tale/bg/gone.jpg"));

    // A later answer for a file already counted still writes its line, and the check stays done.
    const auto download = MakeShared<DownloadFileInfo>();
    download->status = EResDownloadStatus::Failed;
    download->url = "ResourcesDisk/Books/tale/bg/gone.jpg";
    panel->OnFileDownloaded("Books/tale/bg/gone.jpg", download);
    ASSERT_EQ(panel->Outputs().Count(), 3);
    EXPECT_EQ(panel->Outputs()[2]->Text(), "[Test]Failed: ResourcesDisk/Books/tale/bg/gone.jpg");
    EXPECT_TRUE(panel->CheckResDone());
}

TEST_F(AutomaticTools, TheCheckOfAnEditionCompilesAChapterAFrameOnAReaderOfItsOwnAndGivesItBack) {
    GetChapterScriptListResDef chapters;
    for (int id = 1; id <= 3; ++id) chapters.chapterList.push_back({id, "begin\nnarrator : Rain.\nend\n"});
    // The routine runs up to its first wait as soon as it is started, so chapter 1 is reported
    // before any frame has passed.
    DebugTools::instance->StartRoutine(ScriptResources::CheckLocalRes("tale", chapters));
    const auto checked = [&] {
        // Matching on the prefix counts the progress lines and ignores whatever else the log
        // holds.
        return DebugTools::instance->LogPanel->GetLogList().Filter(
            [](const ShowLog& entry) { return entry.message.starts_with("检验第"); });
    };
    ASSERT_EQ(checked().Count(), 1);
    EXPECT_EQ(checked()[0].message, "检验第1/3章资源");
    // The check needs a reader to compile with, and there was no chapter open to lend one. It
    // exists as long as the routine is at work.
    EXPECT_TRUE(BookReaderMgr::Get());
    RunFrames(1);
    EXPECT_EQ(checked().Count(), 2);
    // One of these frames reports the third chapter, and by the end of the two the routine has
    // finished and its reader is gone.
    RunFrames(2);
    EXPECT_EQ(checked().back().message, "检验第3/3章资源");
    EXPECT_FALSE(BookReaderMgr::Get());
}

TEST_F(AutomaticTools, ResourceChecksAndTestsAreRefusedWhileAChapterIsReadAndTheReaderIsKept) {
    EnterScene(EDomain::BookReader);
    // Held to compare at the end: a check that made a reader of its own would replace or remove
    // this one, and the chapter being read would lose it.
    const Ref<BookReaderMgr> reader = BookReaderMgr::Get();
    ASSERT_TRUE(reader);
    GetChapterScriptListResDef chapters;
    chapters.chapterList.push_back({1, "begin\n* scene pier\nend\n"});
    DebugTools::instance->CommandPanel->CheckDownloadRes(chapters);
    DebugTools::instance->CommandPanel->OnCheckLocalRes(chapters);
    AutoTestPanel::AutoBooks = {1002};
    DebugTools::instance->AutoTestPanel->OnClickRun();
    // Frames are run so that a routine started in spite of the refusal would have had time to show
    // itself.
    RunFrames(2);
    EXPECT_FALSE(DebugTools::instance->AutoTestPanel->IsTesting());
    EXPECT_EQ(BookReaderMgr::Get(), reader);
    EXPECT_TRUE(Logged(ScriptResources::NotWhileReading));
    EXPECT_TRUE(DebugTools::instance->CommandPanel->Outputs().empty());
}

} // namespace
} // namespace Zandrel
