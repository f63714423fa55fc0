#pragma once

#include "game/interpreter/BookScriptCmd.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/reader/support/StageTest.h"

namespace Zandrel {

/// A chapter compiled and read on the stage of a sample book, the skeletal one unless another is open.
class ChapterTest : public StageTest {
protected:
    /// Compiles the chapter as chapter 1 and lets the interpreter run it from the next frame.
    void Read(std::string_view script);
    /// The flat list of the chapter.
    static const List<Shared<BookScriptCmd>>& Lines();
    /// The line of the chapter with this text.
    static Shared<BookScriptCmd> Line(std::string_view content);
    /// The current line's text, or "-".
    std::string Current() const;

    Ref<BookScriptCmdMgr> m_cmds;
};

} // namespace Zandrel
