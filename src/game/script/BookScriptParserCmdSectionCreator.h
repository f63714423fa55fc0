#pragma once

#include "game/interpreter/BookScriptCmd.h"

namespace Zandrel {

class BookScriptCmd_SelectBranchOption;

/// Gives commands their `sectionName` and `sectionRemainLine`, by which old saves name a place in a chapter. So every
/// key must stay exactly as it comes out here. An object serves one list.
class BookScriptParserCmdSectionCreator {
public:
    void Build(const List<Shared<BookScriptCmd>>& cmds);

private:
    void FollowStructure(const Shared<BookScriptCmd>& cmd);
    void EnterLabel(std::string_view label);
    /// Closes the part being filled.
    void Push();
    std::string TakeKey();

    std::string curSectionName;
    /// The section in which the last block ended.
    std::string prevSectionName;
    /// The letter of the branch being filled.
    std::string optionSectionName;
    Shared<BookScriptCmd_SelectBranchOption> prevOptionCmd;
    List<Shared<BookScriptCmd>> partCmdList;
    int mSectionID = 0;
    std::unordered_set<std::string> partKeys;
};

} // namespace Zandrel
