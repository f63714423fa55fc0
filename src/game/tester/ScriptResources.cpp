/*
 * Compiles chapter scripts outside the reading scene to find which resource files they need and
 * whether those are there. Parsing works against a book reader, so OpenReader makes one and
 * CloseReader destroys it; both leave the reading scene's own reader alone. CheckLocalRes runs
 * that whole cycle over an edition's chapters, while ChapterFiles lists one chapter's files and
 * Lookup sorts a file name by what the file system answers.
 */
#include "game/tester/ScriptResources.h"

#include "engine/io/Files.h"
#include "game/interpreter/BookScriptCmd.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/kernel/LevelStartor.h"
#include "game/net/records/books/ChapterRecords.h"
#include "game/reader/BookReaderMgr.h"
#include "game/resources/DownloadFileInfo.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/script/BookScriptParserList.h"

namespace Zandrel::ScriptResources {

bool WhileReading() {
    const Ref<LevelStartor> scene = LevelStartor::Get();
    return scene && scene->domain == EDomain::BookReader;
}

Ref<BookReaderMgr> OpenReader(const std::string& bookName) {
    if (WhileReading()) {
        Log::Error(NotWhileReading);
        return {};
    }
    ResLoader::LoadBookReader();
    const Ref<BookReaderMgr> reader = BookReaderMgr::Get();
    if (reader) reader->OpenBook(bookName);
    return reader;
}

void CloseReader() {
    if (WhileReading()) return;
    if (const Ref<BookReaderMgr> reader = BookReaderMgr::Get()) ResLoader::DestroyObjectImmediatly(reader->GetNode());
}

// Needs a reader opened beforehand. An empty list can mean no compiler or reader, a script that
// did not parse, or a chapter that needs no files.
List<BookResListBuilder::Info> ChapterFiles(const std::string& bookName, int chapter, std::string_view script) {
    List<BookResListBuilder::Info> files;
    const Ref<BookScriptParserList> compiler = BookScriptParserList::Get();
    const Ref<BookReaderMgr> reader = BookReaderMgr::Get();
    if (!compiler || !reader || !reader->cmdMgr) return files;
    if (!compiler->ParseContent(bookName, chapter, script)) return files;
    const Shared<BookScriptCmdFrame> commands = compiler->GetInitialFrame();
    reader->cmdMgr->LoadFrame(compiler->BuildCmdTree());
    for (const Shared<BookScriptCmd>& command : commands->cmdList) {
        // A command that names a single file is done here; the list form is asked for only when
        // there is none. The chapter is stamped on in both cases.
        if (std::optional<BookResListBuilder::Info> file = command->FetchResInfo()) {
            file->chapter = chapter;
            files.push_back(std::move(*file));
            continue;
        }
        for (BookResListBuilder::Info& file : command->FetchResInfos()) {
            file.chapter = chapter;
            files.push_back(std::move(file));
        }
    }
    return files;
}

// A name "a/b" whose stem is "b" becomes "a/b/b".
std::string SecondName(const std::string& name) {
    return Concat(name, '/', Files::StemOf(name));
}

EFound Lookup(const std::string& name, const Action<Shared<DownloadFileInfo>>& downloaded) {
    // Served after what the player is waiting for.
    constexpr int CheckPriority = 255;
    const Shared<DownloadFileInfo> first =
        FileSystemMgr::Get()->TestDownloadFile(name, downloaded, false, CheckPriority);
    const Shared<DownloadFileInfo> second =
        FileSystemMgr::Get()->TestDownloadFile(SecondName(name), downloaded, false, CheckPriority);
    // Both names are always tried. An empty address under either one counts as present, even if
    // the other is queued; only when neither is known is the file unlisted.
    if (!first && !second) return EFound::Unlisted;
    if ((first && first->url.empty()) || (second && second->url.empty())) return EFound::Present;
    return EFound::Queued;
}

Routine CheckLocalRes(std::string bookName, GetChapterScriptListResDef chapters) {
    if (!OpenReader(bookName)) co_return;
    const int count = chapters.chapterList.Count();
    for (int i = 1; i <= count; ++i) {
        // A chapter opened meanwhile has a reader of its own, which the check must leave alone.
        if (WhileReading()) {
            Log::Error(NotWhileReading);
            co_return;
        }
        Log::Info("检验第{0}/{1}章资源", i, count);
        Log::Info(bookName);
        const Ref<BookScriptParserList> compiler = BookScriptParserList::Get();
        // Chapters count from 1 and the list from 0, so chapter 1 reads entry 0. A script that
        // does not parse is passed over and the loop goes on.
        if (compiler && compiler->ParseContent(bookName, i, chapters.chapterList[i - 1].content))
            compiler->CoCheckCmdRes();
        // Waiting here spreads the work over frames, and is also when the scene can change, hence
        // the test at the top of each round.
        TimeWait frame = EndOfFrame();
        co_await frame;
    }
    // The scene may also have changed during the last wait, which CloseReader tests for itself.
    CloseReader();
}

} // namespace Zandrel::ScriptResources
