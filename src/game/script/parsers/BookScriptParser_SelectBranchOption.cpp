/*
 * Turns an option line into the command for one choice of a branch. OnCreateCmd keeps the option's
 * letter, SplitText cuts the rest into head text, properties, jump target and end text, and
 * CreateOptionOfKind picks the command class from the branch that the compiler saw last. The parts
 * pass between these steps in members, so the split must come before the creation.
 */
#include "game/script/parsers/BookScriptParser_SelectBranchOption.h"

#include "game/interpreter/choices/OptionCmds.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/script/grammar/GrammerMatchedNodeList.h"

namespace Zandrel {

namespace {

constexpr std::size_t Nowhere = std::string_view::npos;
constexpr std::string_view GotoMark = "* goto";
constexpr std::string_view CapitalGotoMark = "* Goto";

std::size_t FindGoto(std::string_view text) {
    const std::size_t position = text.rfind(GotoMark);
    // The capital form counts only when the small one is absent. Both marks have 6 characters, so
    // the caller can skip either by the size of GotoMark.
    return position != Nowhere ? position : text.rfind(CapitalGotoMark);
}

} // namespace

BookScriptParser_SelectBranchOption::BookScriptParser_SelectBranchOption() : BookScriptParser({"captial . all"}) {}

Shared<BookScriptCmd> BookScriptParser_SelectBranchOption::OnCreateCmd(const GrammerMatchedNodeList& line) {
    option = line.captial();
    SplitText(line.all());
    return cmd = CreateOptionOfKind();
}

void BookScriptParser_SelectBranchOption::SplitText(std::string_view text) {
    // One parser serves many lines, so parts that a line may lack are cleared first, or they would
    // carry over from the previous option.
    propertyList = nullptr;
    gotoFlag.clear();
    endMsg.clear();

    const std::size_t open = text.find('(');
    const std::size_t close = text.find(')');
    // The second test is needed because a missing ")" is npos, which is greater than any position
    // of "(".
    if (open < close && close != Nowhere) {
        propertyList = MakeShared<BookScriptCmdPropertyList>();
        propertyList->Parse(text.substr(open + 1, close - open - 1));
    }

    const std::size_t jump = FindGoto(text);
    if (jump != Nowhere) {
        // Brackets after the jump end the target: "Leave * goto exit (cost: 5)" gives "exit".
        // Brackets before it must not cut anything, hence Nowhere.
        const std::string_view target = text.substr(0, open > jump ? open : Nowhere).substr(jump + GotoMark.size());
        gotoFlag = Strings::Trim(Strings::Replace(target, "*", ""));
    } else if (close != Nowhere) {
        endMsg = Strings::TrimView(text.substr(close + 1));
    }
    // In "Stay (cost: 20) * goto stay" the bracket is at 5 and the jump at 16, so the head is
    // "Stay". If neither is found, npos keeps the whole text.
    headMsg = Strings::TrimView(text.substr(0, AreBracketsPartOfText() ? jump : std::min(open, jump)));
}

bool BookScriptParser_SelectBranchOption::AreBracketsPartOfText() const {
    const auto& selectType = parser->prevSelectBranch;
    // After a role branch, brackets are always cut from the head text. Elsewhere a lone `message`
    // property means that they are words to show.
    if (!propertyList || (selectType && selectType->GetCmdType() == ECmdType::Role)) return false;
    const auto& values = propertyList->propertyList;
    return values.Count() == 1 && values.Contains(BookScriptCmdPropertyList::EPropertyName::message);
}

template <class T>
Shared<BookScriptCmd> BookScriptParser_SelectBranchOption::CreateOption(BookScriptParserList& compiler) {
    const Shared<T> created = AddCmd<T>();
    created->option = option;
    created->propertyList = propertyList;
    created->gotoFlag = gotoFlag;
    created->headMsg = headMsg;
    created->endMsg = endMsg;
    // Comes last, so that the command already holds its parts when it parses its content.
    created->ParseContent(compiler);
    return created;
}

Shared<BookScriptCmd> BookScriptParser_SelectBranchOption::CreateOptionOfKind() {
    BookScriptParserList& compiler = *parser;
    // An option with no branch before it counts as None and becomes a button.
    switch (compiler.prevSelectBranch ? compiler.prevSelectBranch->GetCmdType() : ECmdType::None) {
        case ECmdType::Role: return CreateOption<BookScriptCmd_SelectBranchOption_Avatar>(compiler);
        case ECmdType::Model: return CreateOption<BookScriptCmd_SelectBranchOption_Model>(compiler);
        case ECmdType::Item: return CreateOption<BookScriptCmd_SelectBranchOption_Item>(compiler);
        case ECmdType::ItemList: return CreateOption<BookScriptCmd_SelectBranchOption_ItemList>(compiler);
        case ECmdType::Searching: return CreateOption<BookScriptCmd_SelectBranchOption_Searching>(compiler);
        case ECmdType::Condition: return CreateOption<BookScriptCmd_SelectBranchOption_Condition>(compiler);
        default: return CreateOption<BookScriptCmd_SelectBranchOption_Button>(compiler);
    }
}

} // namespace Zandrel
