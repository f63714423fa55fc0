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

void Compile(Driver&, const Line& line) {
    const std::string script = ReadFile(line.Word(0));
    WordListBook book(line.Count() > 1 ? ReadFile(line.Word(1)) : "");
    book.mBookName = std::filesystem::path(line.Word(0)).stem();

    // The reports are half of the answer, so they go to standard error as they come.
    Log::SetConsole(true);
    BookScriptParserList compiler;
    compiler.onLineCompiled = [&compiler](const BookScriptParser* parser) {
        std::cout << compiler.curLineNumber + 1 << '\t' << (parser ? parser->ClassName() : "ERROR") << '\n';
    };
    compiler.ParseContent(book.mBookName, 1, script);
    // Faults in how blocks nest show only now.
    compiler.BuildCmdTree();
    std::cout.flush();
    Log::SetConsole(false);
}

const bool s_registered = Command::Register({
    {"compile", "SCRIPT [WORDS]", "prints the parser of each line of a chapter; WORDS has rows of list, tab, word",
     Compile, false},
});

} // namespace
} // namespace Zandrel::Drive
