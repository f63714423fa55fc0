#include "fuzz/Fuzz.h"
#include "game/script/BookScriptParser.h"
#include "game/script/WordListBook.h"
#include "game/script/support/SampleScript.h"

namespace Zandrel {

/// Any bytes at all compile: nothing may be refused, and no line may be lost.
FUZZ_TARGET(
    Chapter, std::string(SampleScene),
    "begin\n* role Anna\n(gown)\nA. outfit gown*smile (cost: 5 MAGIC button: Yes) gown\nA\n* item key, ring\nA. x * "
    "goto a\n***\n"
    "* searching\nA. drawer (condition: Anna hair = gown)\n* + light (0xff8000, 0.5)\nmessage : {stamps Number}\nend") {
    WordListBook book(SampleWords);
    // Registering the patterns takes far longer than compiling an input.
    static BookScriptParserList compiler;
    int lines = 0;
    compiler.onLineCompiled = [&lines](const BookScriptParser*) { ++lines; };
    const bool compiled = Guarded([&] {
        compiler.ParseContent("tale", 1, input);
        compiler.BuildCmdTree()->SearchCmd(-1);
        compiler.CheckGrammer();

        std::string text = TokenMatch::ReplaceCollectItemCount(TokenMatch::ReplacePropHolder(input));
        TokenMatch::ReplaceRoleName(text);
    });
    Fuzz::Require(compiled, "compiling never throws");
    Fuzz::Require(compiler.GetInitialFrame()->cmdList.Count() >= lines, "every line gives a command");
}

} // namespace Zandrel
