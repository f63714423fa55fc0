#include "game/interpreter/choices/OptionCmds.h"

#include "game/script/BookScriptCmdPropertyList.h"
#include "game/script/parsers/BookScriptParser_SelectBranchOption.h"

namespace Zandrel {

int BookScriptCmd_SelectBranchOption::GetCost() const {
    if (!propertyList || propertyList->costType != ECostType::Diamond) return 0;
    if (propertyList->costCount == 0) BookScriptParser_SelectBranchOption::zeroList = propertyList->ToString();
    return propertyList->costCount;
}

int BookScriptCmd_SelectBranchOption_Avatar::GetButtonCost() const {
    return propertyList ? propertyList->GetCostProperty() : 0;
}

} // namespace Zandrel
// TODO(interpreter): the pick.
void Zandrel::BookScriptCmd_SelectBranchOption::OnSelectThis(Action<>, bool, bool, bool, bool, bool, int) {}
