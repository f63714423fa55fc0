#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "game/script/BookScriptParser.h"
#include "game/script/WordListBook.h"
#include "tools/drive/Command.h"

namespace Zandrel::Drive {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path)) throw Failure("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// A chapter is filed as ".../<book>/scripts/<language>/<chapter>.txt", or as "<book>/<chapter>.txt"; any other file is
/// chapter 1 of the book of its own name.
std::pair<std::string, int> BookAndChapterOf(const std::filesystem::path& script) {
    const std::optional<int> chapter = Numbers::ParseInt(script.stem().string());
    if (!chapter) return {script.stem().string(), 1};
    std::filesystem::path folder = std::filesystem::absolute(script).parent_path();
    while (folder.has_relative_path() && (folder.filename() == "scripts" || folder.filename().string().size() <= 2))
        folder = folder.parent_path();
    return {folder.filename().string(), *chapter};
}

void Compile(Driver&, const Line& line) {
    const std::string script = ReadFile(line.Word(0));
    WordListBook book(line.Count() > 1 ? ReadFile(line.Word(1)) : "");
    const auto [bookName, chapter] = BookAndChapterOf(line.Word(0));
    book.mBookName = bookName;

    // The reports are half of the answer, so they go to standard error as they come.
    Log::SetConsole(true);
    BookScriptParserList compiler;
    compiler.onLineCompiled = [&compiler](const BookScriptParser* parser) {
        std::cout << compiler.curLineNumber + 1 << '\t' << (parser ? parser->ClassName() : "ERROR") << '\n';
    };
    compiler.ParseContent(book.mBookName, chapter, script);
    // Faults in how blocks nest show only now.
    compiler.BuildCmdTree();
    std::cout.flush();
    Log::SetConsole(false);
}

const bool s_registeredCompileCommand = Command::Register({
    {"compile", "SCRIPT [WORDS]", "prints the parser of each line of a chapter; WORDS has rows of list, tab, word",
     Compile, false},
});

} // namespace
} // namespace Zandrel::Drive
