#include "game/interpreter/talk/DialogueCmds.h"

namespace Zandrel {

namespace {

/// What takes the place of a line on screen.
List<ECmdType> KindsThatReplaceALine() {
    using enum ECmdType;
    return {Narrator, RoleTalk, Naming, Message, SwitchModuleAvatar};
}

} // namespace

BookScriptCmd_RoleTalk::BookScriptCmd_RoleTalk() {
    mExcludeCmdTypeList = KindsThatReplaceALine();
}

BookScriptCmd_Narrator::BookScriptCmd_Narrator() {
    mExcludeCmdTypeList = KindsThatReplaceALine();
}

} // namespace Zandrel
