/*
 * Turns script lines about roles, their avatars, properties, models and standing into commands.
 * Each constructor gives its base the line patterns it accepts, and the matching Fill copies the
 * matched pieces from the Line into the command. Three Fills also use the current BookContext: one
 * for a default role, one to look up an avatar, one to note a property. An avatar that can't be
 * found is reported through the command's errorMsg, and Fill still returns normally.
 */
#include "game/script/parsers/RoleParsers.h"

#include "game/script/BookContext.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/script/grammar/GrammerMatchedNodeList.h"

namespace Zandrel {

BookScriptParser_Role::BookScriptParser_Role()
    : SelectTypeParser({"* /role role", "* /role role ( hair )", "* /role"}) {}

void BookScriptParser_Role::Fill(BookScriptCmd_Role& cmd, const Line& line) {
    // The bare "* /role" pattern has no role piece, so the main player of the current book stands
    // in.
    cmd.roleName = line.Matched(Line::Kind::role) ? line.role() : BookContext::Current().GetMainPlayer();
}

BookScriptParser_ChangeAvatar::BookScriptParser_ChangeAvatar()
    : LineParser({"* role avatar name", "* role avatar name ( propertylist )"}) {}

void BookScriptParser_ChangeAvatar::Fill(BookScriptCmd_ChangeAvatar& cmd, const Line& line) {
    cmd.roleName = line.role();
    cmd.avatarType = line.avatar();
    cmd.avatarName = line.name();
    cmd.propertyList = line.propertylist();
    // The property list is optional, hence the null check. Its parse error is passed on to the
    // command, but a failed avatar lookup below overwrites it.
    if (cmd.propertyList) cmd.errorMsg = cmd.propertyList->errorMsg;

    const BookContext& book = BookContext::Current();
    // The first list is searched by role and avatar name together, the second by avatar name
    // alone, and only when the first has no row. A hit in the second sets avatarID from partID and
    // leaves hideHair as the command had it.
    if (const auto row = book.configAvatarList.FindAvatar(cmd.roleName, cmd.avatarName)) {
        cmd.avatarID = row->avatarNo;
        cmd.hideHair = row->hideHair;
    } else if (const auto olderRow = book.configAvatarEnList.FindAvatar(cmd.avatarName)) {
        cmd.avatarID = olderRow->partID;
    } else {
        cmd.errorMsg = "avatar name not found";
    }
}

BookScriptParser_ChangeAvatarReset::BookScriptParser_ChangeAvatarReset()
    : LineParser({"* role avatar reset", "* role avatar reset ( propertylist )"}) {}

void BookScriptParser_ChangeAvatarReset::Fill(BookScriptCmd_ChangeAvatarReset& cmd, const Line& line) {
    cmd.roleName = line.role();
    cmd.avatarType = line.avatar();
    cmd.propertyList = line.propertylist();
}

BookScriptParser_ChangeAvatarRecord::BookScriptParser_ChangeAvatarRecord() : LineParser({"* role avatar record"}) {}

void BookScriptParser_ChangeAvatarRecord::Fill(BookScriptCmd_ChangeAvatarRecord& cmd, const Line& line) {
    cmd.roleName = line.role();
    cmd.avatarType = line.avatar();
}

BookScriptParser_CloseAvatar::BookScriptParser_CloseAvatar() : LineParser({"* role avatar 0", "* role avatar null"}) {}

void BookScriptParser_CloseAvatar::Fill(BookScriptCmd_CloseAvatar& cmd, const Line& line) {
    cmd.roleName = line.role();
    cmd.avatarType = line.avatar();
}

BookScriptParser_ChangeRoleProp::BookScriptParser_ChangeRoleProp() : LineParser({"* role allitem mathop number"}) {}

void BookScriptParser_ChangeRoleProp::Fill(BookScriptCmd_ChangeRoleProp& cmd, const Line& line) {
    cmd.roleName = line.role();
    cmd.propName = line.allitem();
    cmd.op = line.mathop();
    cmd.value = line.integer();
    // Tells the book context which property of which role the script touches, so both fields must
    // be filled before this call.
    BookContext::Current().NoteParsedProp(cmd.roleName, cmd.propName);
}

BookScriptParser_ChangeModel::BookScriptParser_ChangeModel() : LineParser({"* role model role"}) {}

void BookScriptParser_ChangeModel::Fill(BookScriptCmd_ChangeModel& cmd, const Line& line) {
    cmd.role = line.role();
    cmd.role2 = line.role2();
}

BookScriptParser_Model::BookScriptParser_Model()
    : SelectTypeParser({"* model role ( hair )", "* model ( hair )", "* model role", "* model"}) {}

void BookScriptParser_Model::Fill(BookScriptCmd_Model& cmd, const Line& line) {
    // No main player is put in here when the line names no role, unlike in the /role parser.
    cmd.roleName = line.role();
}

BookScriptParser_SetActorStanding::BookScriptParser_SetActorStanding() : LineParser({"* role standing"}) {}

void BookScriptParser_SetActorStanding::Fill(BookScriptCmd_SetActorStanding& cmd, const Line& line) {
    cmd.role = line.role();
    cmd.standing = line.standing();
}

} // namespace Zandrel
