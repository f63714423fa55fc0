/*
 * Declares one parser struct for each kind of role line, tying a command type to its patterns and
 * its Fill. The base is LineParser for lines that begin with a role, and SelectTypeParser for the
 * /role and model lines, where the role may be left out. The parsers add no fields, so what Fill
 * learns goes into the command or the BookContext.
 */
#pragma once

#include "game/interpreter/talk/RoleCmds.h"
#include "game/interpreter/things/AvatarCmds.h"
#include "game/script/BookScriptParser.h"

namespace Zandrel {

// The lines of roles and what they wear.

struct BookScriptParser_Role : SelectTypeParser<BookScriptCmd_Role> {
    BookScriptParser_Role();
    void Fill(BookScriptCmd_Role& cmd, const Line& line) override;
};

// Fill reads the avatar lists of the current BookContext, so the right book must be current while
// a line is parsed.
struct BookScriptParser_ChangeAvatar : LineParser<BookScriptCmd_ChangeAvatar> {
    BookScriptParser_ChangeAvatar();
    void Fill(BookScriptCmd_ChangeAvatar& cmd, const Line& line) override;
};

struct BookScriptParser_ChangeAvatarReset : LineParser<BookScriptCmd_ChangeAvatarReset> {
    BookScriptParser_ChangeAvatarReset();
    void Fill(BookScriptCmd_ChangeAvatarReset& cmd, const Line& line) override;
};

struct BookScriptParser_ChangeAvatarRecord : LineParser<BookScriptCmd_ChangeAvatarRecord> {
    BookScriptParser_ChangeAvatarRecord();
    void Fill(BookScriptCmd_ChangeAvatarRecord& cmd, const Line& line) override;
};

// Accepts 0 or null in place of an avatar name; both give the same command.
struct BookScriptParser_CloseAvatar : LineParser<BookScriptCmd_CloseAvatar> {
    BookScriptParser_CloseAvatar();
    void Fill(BookScriptCmd_CloseAvatar& cmd, const Line& line) override;
};

struct BookScriptParser_ChangeRoleProp : LineParser<BookScriptCmd_ChangeRoleProp> {
    BookScriptParser_ChangeRoleProp();
    void Fill(BookScriptCmd_ChangeRoleProp& cmd, const Line& line) override;
};

struct BookScriptParser_ChangeModel : LineParser<BookScriptCmd_ChangeModel> {
    BookScriptParser_ChangeModel();
    void Fill(BookScriptCmd_ChangeModel& cmd, const Line& line) override;
};

struct BookScriptParser_Model : SelectTypeParser<BookScriptCmd_Model> {
    BookScriptParser_Model();
    void Fill(BookScriptCmd_Model& cmd, const Line& line) override;
};

struct BookScriptParser_SetActorStanding : LineParser<BookScriptCmd_SetActorStanding> {
    BookScriptParser_SetActorStanding();
    void Fill(BookScriptCmd_SetActorStanding& cmd, const Line& line) override;
};

} // namespace Zandrel
