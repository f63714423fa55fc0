#include "game/tester/ScriptResources.h"

#include "engine/io/Files.h"
#include "game/interpreter/BookScriptCmd.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/kernel/LevelStartor.h"
#include "game/reader/BookReaderMgr.h"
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

List<BookResListBuilder::Info> ChapterFiles(const std::string& bookName, int chapter, std::string_view script) {
    List<BookResListBuilder::Info> files;
    const Ref<BookScriptParserList> compiler = BookScriptParserList::Get();
    const Ref<BookReaderMgr> reader = BookReaderMgr::Get();
    if (!compiler || !reader || !reader->cmdMgr) return files;
    if (!compiler->ParseContent(bookName, chapter, script)) return files;
    const Shared<BookScriptCmdFrame> commands = compiler->GetInitialFrame();
    reader->cmdMgr->LoadFrame(compiler->BuildCmdTree());
    for (const Shared<BookScriptCmd>& command : commands->cmdList) {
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

std::string SecondName(const std::string& name) {
    return Concat(name, '/', Files::StemOf(name));
}

} // namespace Zandrel::ScriptResources
