/*
 * Puts each pattern of a parser into the shared grammar tree together with the parser itself, and
 * marks the commands it makes with the line that the owning `BookScriptParserList` holds as
 * current.
 */
#include "game/script/BookScriptParser.h"

#include "game/script/grammar/GrammerTree.h"

namespace Zandrel {

namespace {

constexpr int FirstDebugId = 10000;
constexpr int EndOfDebugIds = 99999;

} // namespace

BookScriptParser::BookScriptParser(std::initializer_list<std::string_view> patterns) : m_patterns(patterns) {}

void BookScriptParser::RegisterGrammer(GrammerTree& tree) {
    for (std::string_view pattern : m_patterns) tree.AddGrammer(pattern, this);
}

Shared<BookScriptCmd> BookScriptParser::OnCreateCmd(const GrammerMatchedNodeList& line) {
    return nullptr;
}

void BookScriptParser::LogError(std::string_view message) const {
    Log::Error("[{3} {4}] script error: line={0} content={1} msg={2}", parser->curLineNumber, parser->curContent,
               message, bookName, chapterIndex);
}

std::string BookScriptParser::ClassName() const {
    return TypeName(typeid(*this));
}

// Right only while the line is being compiled, since the place is read from the list;
// `CompileLine` then sets number and text again on the command it gets back.
void BookScriptParser::Stamp(BookScriptCmd& created) const {
    created.lineNumber = parser->curLineNumber;
    created.lineContent = parser->curContent;
    created.debugID = Random::Range(FirstDebugId, EndOfDebugIds);
}

} // namespace Zandrel
