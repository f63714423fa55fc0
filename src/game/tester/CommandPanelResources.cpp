// The command panel's resource check of a book's edition, and its view of one line a file.

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/scroll/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Theme.h"
#include "game/net/records/books/ChapterRecords.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/resources/DownloadFileInfo.h"
#include "game/tester/CommandPanel.h"
#include "game/tester/DebugTools.h"
#include "game/tester/ScriptResources.h"

namespace Zandrel {
namespace {

// Unscoped, so that the names convert to the int that OutputLog takes.
enum ELineType { Normal = 1, Failure = 2 };

// Empty when there is no console or no book has been chosen, so callers need no null check.
std::string BookUnderTest() {
    const Ref<DebugTools> console = DebugTools::instance;
    return console && console->mBook ? console->mBook->m_sGlobalName : std::string();
}

} // namespace

void CommandPanel::OnCheckLocalRes(const GetChapterScriptListResDef& chapters) {
    if (ScriptResources::WhileReading()) return Log::Error(ScriptResources::NotWhileReading);
    checkResPanel->SetActive(true);
    checkResBtn->SetActive(false);
    // On the console's root, so that hiding a panel does not stop it.
    StartRoutine(ScriptResources::CheckLocalRes(BookUnderTest(), chapters));
}

// Compiles the chapters one after another within this call, and looks up files only when the whole
// list is known.
void CommandPanel::CheckDownloadRes(const GetChapterScriptListResDef& chapters) {
    if (ScriptResources::WhileReading()) return Log::Error(ScriptResources::NotWhileReading);
    checkResPanel->SetActive(true);
    // With no chapters no result will ever come to bring the button up, so it is shown at once.
    checkResBtn->SetActive(chapters.chapterList.empty());
    if (chapters.chapterList.empty()) return;
    Log::Error("·········解析剧本中·········");
    Dict<std::string, int> files;
    if (ScriptResources::OpenReader(BookUnderTest())) {
        // Chapters count from 1 and the list from 0, so chapter 1 is chapterList[0]. A file that
        // chapters 2 and 5 both need stays under 2, as TryAdd keeps the first entry.
        for (int chapter = 1; chapter <= chapters.chapterList.Count(); ++chapter)
            for (const BookResListBuilder::Info& file :
                 GetBookResList(chapter, chapters.chapterList[chapter - 1].content))
                files.TryAdd(file.fileName, chapter);
        // The reader serves the compiling only and is closed before the lookups begin. If it could
        // not be opened, the table is empty and DownloadRes shows the button straight away.
        ScriptResources::CloseReader();
    }
    Log::Error("·········验证资源中·········");
    DownloadRes(files);
}

List<BookResListBuilder::Info> CommandPanel::GetBookResList(int chapter, const std::string& script) {
    return ScriptResources::ChapterFiles(BookUnderTest(), chapter, script);
}

void CommandPanel::DownloadRes(const Dict<std::string, int>& files) {
    // From here on, callbacks of an earlier check carry an old number and are dropped.
    ++m_checkRun;
    m_counted.clear();
    checkIndex = 0;
    // The total must stand before the first CheckOne, which may count a result at once: with 3
    // files the button comes with the third result.
    checkAllCount = files.Count();
    if (files.empty()) checkResBtn->SetActive(true);
    for (const auto& [name, chapter] : files) CheckOne(name, chapter);
}

// A file that is unlisted or already here gives its result in this call; otherwise the result
// comes later through the callback.
void CommandPanel::CheckOne(const std::string& name, int chapter) {
    const int run = m_checkRun;
    const auto found = ScriptResources::Lookup(name, {this, [this, run, name](Shared<DownloadFileInfo> download) {
                                                          if (run == m_checkRun) OnFileDownloaded(name, download);
                                                      }});
    if (found == ScriptResources::EFound::Unlisted) {
        Log::Error("[Test]服务器资源缺失:{0}", name);
        // Counted before the line is written, because OutputLog asks CheckResDone; the other way
        // round, the last file's line would not bring up the button.
        CountResult(name);
        OutputLog(Format("[Test]Missing: {0}, Chapter: {1}", name, chapter), Failure);
    } else if (found == ScriptResources::EFound::Present) {
        Log::Info("[Test]资源本地已存在:{0}", name);
        CountResult(name);
        OutputLog(Concat("[Test]Existed: ", name), Normal);
    }
}

// A status other than success or failure writes no line and counts nothing.
void CommandPanel::OnFileDownloaded(const std::string& name, const Shared<DownloadFileInfo>& download) {
    if (download->status == EResDownloadStatus::Success) {
        Log::Info("[Test]资源下载成功:{0}", download->url);
        CountResult(name);
        OutputLog(Concat("[Test]Success: ", download->url), Normal);
    } else if (download->status == EResDownloadStatus::Failed) {
        Log::Error("[Test]资源下载失败:{0}", download->url);
        CountResult(name);
        OutputLog(Concat("[Test]Failed: ", download->url), Failure);
    }
}

// A file that first fails and then succeeds is inserted once, so checkIndex rises by 1, not 2.
void CommandPanel::CountResult(const std::string& name) {
    if (m_counted.insert(name).second) ++checkIndex;
}

bool CommandPanel::CheckResDone() const {
    return checkIndex >= checkAllCount;
}

void CommandPanel::OutputLog(const std::string& text, int type) {
    const Ref<Node> node = textOutput->OwnNode().Clone(Content);
    const Ref<Label> line = node->Get<Label>();
    // The names come from the scripts: shown as they stand, never read as markup.
    line->SetLiteralText(text);
    line->SetColor(Theme::ColorOf(type == Failure ? "danger" : "text"));
    node->SetActive(true);
    outputs.push_back(line);
    checkScroll->SetVerticalPosition(0);
    if (CheckResDone()) checkResBtn->SetActive(true);
}

// Leaves the counts alone; DownloadRes resets them for the next check.
void CommandPanel::OnCheckResBtnClick() {
    checkResPanel->SetActive(false);
    checkResBtn->SetActive(false);
    for (const Ref<Label>& line : outputs)
        if (line) line->OwnNode().Destroy();
    outputs.clear();
}

// The lines stay, and a check that is under way goes on adding to them.
void CommandPanel::OnClickCheckResPanelClose() {
    checkResPanel->SetActive(false);
}

} // namespace Zandrel
