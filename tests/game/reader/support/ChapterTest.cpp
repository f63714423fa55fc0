/*
 * Feeds a chapter script to the reader's command manager and looks up the compiled lines. Read has
 * to come first: it sets m_cmds, which Current follows, and compiles the list that Lines returns
 * and Line searches.
 */
#include "game/reader/support/ChapterTest.h"

#include "game/interpreter/BookScriptCmdFrame.h"
#include "game/script/BookScriptParserList.h"

namespace Zandrel {

void ChapterTest::Read(std::string_view script) {
    if (!m_reader) Open(EBook::Skeletal);
    m_cmds = m_reader->cmdMgr;
    m_cmds->LoadChapterScript(std::string(script), 1);
    m_cmds->SetCanReading(true);
}

const List<Shared<BookScriptCmd>>& ChapterTest::Lines() {
    return BookScriptParserList::Get()->GetInitialFrame()->cmdList;
}

Shared<BookScriptCmd> ChapterTest::Line(std::string_view content) {
    return Lines().Find([&](const auto& cmd) { return cmd->lineContent == content; });
}

std::string ChapterTest::Current() const {
    const auto cmd = m_cmds->GetCurCmd();
    return cmd ? cmd->lineContent : "-";
}

} // namespace Zandrel
