#pragma once

#include "game/interpreter/BookScriptCmdFrame.h"

namespace Zandrel {

class BookScriptCmd_SwitchModuleBegin;

/// Nests a chapter's flat list into choice blocks and their branches, and numbers it. An object serves one list.
class BookScriptParserCmdTree {
public:
    /// The top frame. Commands between a block's options and its first branch are left out, and a branch label outside
    /// any block ends the tree.
    Shared<BookScriptCmdFrame> ParseCmds(const List<Shared<BookScriptCmd>>& cmds);
    /// Whether a command of this kind decides the kind of the next block.
    static bool IsSelectType(ECmdType type);

private:
    /// False when the tree ends here.
    bool Place(const Shared<BookScriptCmd>& cmd);
    void PlaceOption(const Shared<BookScriptCmd>& option);
    bool PlaceBranch(const Shared<BookScriptCmd>& label);
    /// To the innermost open block, or else to the top frame.
    void Append(const Shared<BookScriptCmd>& cmd);
    void CreateStructure(const Shared<BookScriptCmd_SwitchModuleBegin>& nameLine);
    static void SetFrameCmdIndex(const BookScriptCmdFrame& frame, int& next);

    Shared<BookScriptCmdFrame> mFrame = MakeShared<BookScriptCmdFrame>();
    /// The open blocks, the innermost last.
    List<Shared<BookScriptCmd_SwitchModule>> mSelectStructureStack;
    Shared<BookScriptCmd> mSelectTypeCmd;
    Shared<BookScriptCmd> previousCmd;
};

} // namespace Zandrel
