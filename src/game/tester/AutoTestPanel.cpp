/*
 * Checks the files of the chosen books, one edition at a time. OnClickRun fetches the
 * configuration, whose completion starts the CheckBookScript routine. For each edition the routine
 * sets CurRunning, requests the chapter scripts and waits. The answer becomes a list of files,
 * each is looked up or downloaded, and the last to finish clears CurRunning, which lets the
 * routine go on. Callbacks compare the edition they were made for with bookLanguageId, so late
 * answers do not disturb the next one. Errors reach the test's file through the game's log.
 */
#include "game/tester/AutoTestPanel.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Input.h"
#include "engine/canvas/text/Label.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/books/ChapterRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/resources/DownloadFileInfo.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResDownloadList.h"
#include "game/resources/lists/FileSystemInfo.h"
#include "game/tester/AutoPlayPanel.h"
#include "game/tester/DebugTools.h"
#include "game/tester/ScriptResources.h"

namespace Zandrel {
namespace {

void CloseConsole() {
    if (DebugTools::instance) DebugTools::instance->OnClickCloseDebug();
}

} // namespace

REGISTER_COMPONENT(AutoTestPanel)
REGISTER_COMPONENT(AutoTestGrid)

std::string AutoTestPanel::LogFolder() {
    return Files::Join(Paths::Home(), "CheckLog");
}

std::string AutoTestPanel::LogFile() const {
    // LogName is set when a test starts and stays until the next, so all writes of one test go to
    // the same file.
    return Files::Join(LogFolder(), Concat(LogName, ".txt"));
}

void AutoTestPanel::OnCreated() {
    autoTestGrid->OwnNode().SetActive(false);
    progress->SetActive(false);
    finishedBtn->SetActive(false);
    btnTestPause->SetActive(false);
    // The routine reports its progress as a share of the books, from 0 to 1.
    slider->SetRange(0, 1);
    inputTestSearch->onChange.Add(this, &AutoTestPanel::OnInputfieldChanged);
    allToggle->onValueChanged.Add(this, &AutoTestPanel::OnToggleChanged);
    btnTestRun->onClick.Add(this, &AutoTestPanel::OnClickRun);
    btnTestPause->onClick.Add(this, &AutoTestPanel::OnClickPause);
    btnTestBack->onClick.Add(this, &AutoTestPanel::OnClickBack);
    finishedBtn->onClick.Add(this, &AutoTestPanel::OnFinishedBtnClick);
    // Made active, so that its parts exist for the binding; hidden until the command shows it.
    GetNode()->SetActive(false);
}

void AutoTestPanel::OnActivated() {
    for (const Ref<Node>& child : objTestContent->Children())
        if (child) child->Destroy();
    autoTestGrids.clear();
    inputTestSearch->SetTextWithoutNotify("");
    for (const auto& [id, book] : BookData().m_dicOfficialBookList) {
        const Ref<Node> node = autoTestGrid->OwnNode().Clone(objTestContent);
        const Ref<AutoTestGrid> grid = node->Get<AutoTestGrid>();
        // Reads the tick from AutoBooks, so the choice survives closing and reopening the panel.
        grid->Init(id);
        autoTestGrids.Set(book->m_sName, grid);
        node->SetActive(true);
    }
    // Paired with the removal in OnDeactivated; without it, each reopening would add another
    // listener and repeat the lines.
    Log::OnEntry().Add(this, &AutoTestPanel::HandleLog);
}

void AutoTestPanel::OnDeactivated() {
    autoTestGrids.clear();
    Log::OnEntry().RemoveAllOf(Owner(this));
}

void AutoTestPanel::OnInputfieldChanged(const std::string& text) {
    const std::string wanted = Strings::ToLower(text);
    for (const auto& [name, grid] : autoTestGrids)
        if (grid) grid->OwnNode().SetActive(Strings::Contains(Strings::ToLower(name), wanted));
}

void AutoTestPanel::OnToggleChanged(bool on) {
    // Goes through each row's toggle, which adds its id to AutoBooks or removes it. Rows hidden by
    // the search follow too, and those ticked before are not added twice.
    for (const auto& [name, grid] : autoTestGrids)
        if (grid) grid->SetOn(on);
}

void AutoTestPanel::OnClickRun() {
    if (AutoBooks.empty()) return;
    if (m_testing) return Log::Error("An automatic test is running already; wait for its end.");
    if (ScriptResources::WhileReading()) return Log::Error(ScriptResources::NotWhileReading);
    // Stays set until the routine's last line and blocks a second start, which would share
    // CurRunning, the edition and the counters with this one.
    m_testing = true;
    sb.clear();
    slider->SetValueWithoutNotify(0);
    finishedBtn->SetActive(false);
    // Set before the downloads begin, because HandleLog drops errors while the name is empty.
    LogName = UtilTime::ConvertToLocalDateTime(UtilTime::GetLocalTime()).ToString("yyyy-MM-dd-HH-mm");
    progress->SetActive(true);
    btnTestPause->SetActive(true);
    LoadConfig(AutoBooks);
}

void AutoTestPanel::LoadConfig(const List<int>& bookIds) {
    FileInfoList files;
    for (const int id : bookIds)
        if (const Shared<DataOfficialBook> book = BookData().GetBookDataById(id))
            FileSystemMgr::Get()->CollectBookRes(book->m_sGlobalName, "config", files);
    // Held in a member so that the batch outlives this call while its files are being fetched.
    m_configBatch = MakeShared<ResDownloadList>();
    for (const Shared<FileSystemInfo>& file : files) m_configBatch->AddFile(file->fileName);
    m_configBatch->DownloadStart({this, &AutoTestPanel::StartCheckBook});
}

void AutoTestPanel::StartCheckBook() {
    // On the console's root, so that hiding this panel does not stop it.
    if (DebugTools::instance) DebugTools::instance->StartRoutine(CheckBookScript(AutoBooks));
}

// The list is taken by value: Pause empties AutoBooks while the routine is suspended, and a
// reference would change under the loop. If Pause comes during the configuration download, the
// copy is already empty, the loop is skipped and the test ends at once.
Routine AutoTestPanel::CheckBookScript(List<int> bookIds) {
    const int count = bookIds.Count();
    for (int j = 1; j <= count; ++j) {
        const Shared<DataOfficialBook> book = BookData().GetBookDataById(bookIds[j - 1]);
        if (book) {
            if (DebugTools::instance) DebugTools::instance->mBook = book;
            for (int i = 0; i < book->m_listOLBookIds.Count(); ++i) {
                // The two lists run in parallel by index; an edition without a listed language
                // gets value 0.
                const auto language = static_cast<ELanguageType>(
                    book->m_listOpenLanguages.HasIndex(i) ? book->m_listOpenLanguages[i] : 0);
                // Must come before the request. Set afterwards, it could overwrite an answer that
                // had already cleared it, and the wait below would not end.
                CurRunning = true;
                CurBookName = book->m_sGlobalName;
                bookLanguageId = book->m_listOLBookIds[i];
                languageId = static_cast<int>(language);
                ECurLanguage = language;
                // A heading rather than a failure. It is logged as an error because HandleLog
                // keeps no other level, and it separates the editions in the file.
                Log::Error("·······解析剧本中[{0}][{1}]·······", CurBookName, EnumName(language));
                tips->SetLiteralText(
                    Format("正在检测第{0}/{1}本书 \n{2}({3})", j, count, CurBookName, EnumName(language)));
                // Without a reader the edition is skipped. CurRunning is cleared by hand, since no
                // answer will come to do it.
                if (!ScriptResources::OpenReader(CurBookName)) {
                    CurRunning = false;
                    continue;
                }
                // A copy for the callbacks to compare with the member, which moves on. If the
                // answer for edition 12 arrives while 13 is under test, it is ignored.
                const int edition = bookLanguageId;
                const SentRequest sent = HttpMsgReq::SendGetChapterScriptListReq(
                    edition, {this, [this, edition](const GetChapterScriptListResDef& chapters) {
                                  if (edition == bookLanguageId) OnChapterScriptReceived(chapters);
                              }});
                // A failed request has to release the wait too, or the whole test would hang on
                // this edition. The code is -1 when none was given.
                sent.OnFailure({this, [this, edition](std::optional<int> code) {
                                    Log::Error("The chapters of edition {0} did not come (code {1})", edition,
                                               code.value_or(-1));
                                    if (edition == bookLanguageId) CurRunning = false;
                                }});
                // A request that was not sent is not waited for.
                if (!sent) CurRunning = false;
                Until newWaitUtil([this] { return !CurRunning; });
                co_await newWaitUtil;
                // Reached once the edition has been answered in full or given up, so the reader
                // stays open while its scripts are worked on.
                ScriptResources::CloseReader();
            }
        }
        // Counts books, not editions: after the first of four it stands at 0.25. A book gone from
        // the catalogue moves it as well.
        slider->SetValueWithoutNotify(static_cast<float>(j) / static_cast<float>(count));
    }
    finishedBtn->SetActive(true);
    tips->SetLiteralText("");
    // From here on OnClickRun accepts a new test.
    m_testing = false;
}

void AutoTestPanel::OnChapterScriptReceived(const GetChapterScriptListResDef& chapters) {
    // The tester may have opened a chapter meanwhile: its reader must not be used.
    if (ScriptResources::WhileReading()) {
        Log::Error(ScriptResources::NotWhileReading);
        CurRunning = false;
        return;
    }
    // Each file name with the first chapter that needs it. TryAdd leaves an existing entry alone,
    // so a file used in chapters 2 and 5 is looked up once and reported under 2.
    Dict<std::string, int> files;
    for (int n = 1; n <= chapters.chapterList.Count(); ++n)
        for (const BookResListBuilder::Info& file : GetBookResList(n, chapters.chapterList[n - 1].content))
            files.TryAdd(file.fileName, n);
    CheckDownloadAssets(files);
}

List<BookResListBuilder::Info> AutoTestPanel::GetBookResList(int chapter, const std::string& script) {
    return ScriptResources::ChapterFiles(CurBookName, chapter, script);
}

void AutoTestPanel::CheckDownloadAssets(const Dict<std::string, int>& files) {
    m_counted.clear();
    checkIndex = 0;
    // The total has to be known before the first CheckOne, which may finish a file on the spot.
    // Counted along the way, the first such file would already end the edition.
    checkAllCount = files.Count();
    // An edition with nothing to check is done at once.
    if (files.empty()) CurRunning = false;
    for (const auto& [name, chapter] : files) CheckOne(name, chapter);
}

void AutoTestPanel::CheckOne(const std::string& name, int chapter) {
    const int edition = bookLanguageId;
    // An unlisted or a present file is finished below at once. With any other result the file
    // stays open until the callback brings a final status.
    const auto found = ScriptResources::Lookup(name, {this, [this, edition, name](Shared<DownloadFileInfo> download) {
                                                          if (edition == bookLanguageId)
                                                              OnFileDownloaded(name, download);
                                                      }});
    if (found == ScriptResources::EFound::Unlisted) {
        Log::Error("服务器资源缺失:{0},chapter={1}", name, chapter);
        OnCheckOneFinished(name);
    } else if (found == ScriptResources::EFound::Present) {
        Log::Info("资源本地已存在:{0},chapter={1}", name, chapter);
        OnCheckOneFinished(name);
    }
}

void AutoTestPanel::OnFileDownloaded(const std::string& name, const Shared<DownloadFileInfo>& download) {
    // Any status other than Success or Failed leaves the file uncounted, waiting for a later call.
    if (download->status == EResDownloadStatus::Success) {
        Log::Info("资源下载成功:{0}", download->url);
        OnCheckOneFinished(name);
    } else if (download->status == EResDownloadStatus::Failed) {
        Log::Error("资源下载失败:{0}", download->url);
        OnCheckOneFinished(name);
    }
}

void AutoTestPanel::OnCheckOneFinished(const std::string& name) {
    // A file counts once, at its first answer; the later ones only write their line.
    if (!m_counted.insert(name).second) return;
    // With three files, the third distinct name releases the routine. Were repeated answers
    // counted, it would go on while a file was still open.
    if (++checkIndex >= checkAllCount) CurRunning = false;
}

void AutoTestPanel::HandleLog(const LogEntry& entry) {
    if (entry.level != ELogLevel::Error || entry.progress || LogName.empty()) return;
    // A failing write of the file is an error too: it is not written about again.
    if (Strings::Contains(entry.text, LogFolder())) return;
    sb += Concat(entry.text, '\n');
    // Many lines in one frame make one write.
    if (!m_write.IsPending()) m_write = Delay::After(0, {this, &AutoTestPanel::WriteLog});
}

void AutoTestPanel::WriteLog() {
    // Writes the whole text and replaces the file, so the latest write holds all the lines
    // gathered so far.
    Files::WriteLater(LogFile(), sb, {.sync = false});
}

void AutoTestPanel::Pause() {
    if (DebugTools::instance) DebugTools::instance->AutoPlayPanel->OnPlayModeNormalChanged();
    // The routine works on its own copy of the ids, so this clears the choice without shortening a
    // test under way.
    AutoBooks.clear();
    btnTestPause->SetActive(false);
    for (const auto& [name, grid] : autoTestGrids)
        if (grid) grid->SetOn(false);
}

void AutoTestPanel::OnClickPause() {
    Pause();
    OwnNode().SetActive(false);
    CloseConsole();
}

void AutoTestPanel::OnClickBack() {
    OwnNode().SetActive(false);
    if (DebugTools::instance) DebugTools::instance->ShowCommandPanel(false);
}

void AutoTestPanel::OnFinishedBtnClick() {
    // The progress display stays up after a test until this tap, so the tester sees that it has
    // ended.
    finishedBtn->SetActive(false);
    progress->SetActive(false);
}

List<int>& AutoTestGrid::Chosen() const {
    // A list apart from the auto-run's, so ticks made in one panel do not show in the other.
    return AutoTestPanel::AutoBooks;
}

} // namespace Zandrel
