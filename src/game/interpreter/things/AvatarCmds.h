#pragma once

#include "game/config/story/ConfigBookAvatar.h"
#include "game/interpreter/BookScriptWaitingCmd.h"

namespace Zandrel {

// TODO(interpreter): the kinds here do nothing yet: each completes in its first frame, and a resume passes it.

class BookScriptCmdPropertyList;

/// Puts something on a role.
class BookScriptCmd_ChangeAvatar : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ChangeAvatar; }

    std::string roleName;
    EAvatar avatarType = EAvatar::outfit;
    std::string avatarName;
    /// 0 when the book's tables lack the name.
    int avatarID = 0;
    int hideHair = 0;
    Shared<BookScriptCmdPropertyList> propertyList;
};

/// Remembers what a role wears.
class BookScriptCmd_ChangeAvatarRecord : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ChangeAvatar; }

    std::string roleName;
    EAvatar avatarType = EAvatar::outfit;
};

/// Puts back on what was remembered.
class BookScriptCmd_ChangeAvatarReset : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ChangeAvatar; }

    std::string roleName;
    EAvatar avatarType = EAvatar::outfit;
    Shared<BookScriptCmdPropertyList> propertyList;
};

/// Takes something off a role.
class BookScriptCmd_CloseAvatar : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CloseAvatar; }

    std::string roleName;
    EAvatar avatarType = EAvatar::outfit;
};

/// Draws `role` with the model of `role2`.
class BookScriptCmd_ChangeModel : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ChangeModel; }

    std::string role;
    std::string role2;
};

/// Makes the next block a choice of a role's model.
class BookScriptCmd_Model : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Model; }

    /// Empty when the line names no role.
    std::string roleName;
};

class BookScriptCmd_ChangeRoleProp : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ChangeRoleProp; }
    bool IsSectionOffsetCmd() const override { return true; }

    std::string roleName;
    std::string propName;
    /// "+" or "-".
    std::string op;
    int value = 0;
};

} // namespace Zandrel
