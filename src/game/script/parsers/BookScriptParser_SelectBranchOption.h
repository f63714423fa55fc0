#pragma once

#include "game/script/BookScriptParser.h"

namespace Zandrel {

class BookScriptCmdPropertyList;

/// "A. Stay (cost: 20) * goto stay". The kind of option follows from the compiler's `prevSelectBranch`.
class BookScriptParser_SelectBranchOption : public BookScriptParser {
public:
    BookScriptParser_SelectBranchOption();
    Shared<BookScriptCmd> OnCreateCmd(const GrammerMatchedNodeList& line) override;

    /// How the last pick was paid for, and the properties of the last option whose price read as 0. Options write them,
    /// and the report of a refused choice reads them.
    static inline int zeroMode = 0;
    static inline std::string zeroList;

private:
    void SplitText(std::string_view text);
    bool AreBracketsPartOfText() const;
    Shared<BookScriptCmd> CreateOptionOfKind();
    template <class T>
    Shared<BookScriptCmd> CreateOption(BookScriptParserList& compiler);

    std::string option;
    std::string headMsg;
    Shared<BookScriptCmdPropertyList> propertyList;
    std::string gotoFlag;
    std::string endMsg;
};

} // namespace Zandrel
