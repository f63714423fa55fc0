#pragma once

#include "game/config/story/ConfigBookAvatar.h"
#include "game/interpreter/BookScriptWaitingCmd.h"

namespace Zandrel {

class BookScriptCmdPropertyList;

/// Puts something on a role. A resume passes it: the saved state dresses the roles afterwards.
class BookScriptCmd_ChangeAvatar : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ChangeAvatar; }
    std::string Format() const override;
    List<BookResListBuilder::Info> FetchResInfos() override;
    /// Looks the avatar's number up again in the book's tables.
    void SetAvatarID();

    std::string roleName;
    EAvatar avatarType = EAvatar::outfit;
    std::string avatarName;
    /// 0 when the book's tables lack the name.
    int avatarID = 0;
    int hideHair = 0;
    Shared<BookScriptCmdPropertyList> propertyList;

protected:
    void InitCmdList() override;
};

/// Remembers what a role wears.
class BookScriptCmd_ChangeAvatarRecord : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ChangeAvatar; }
    std::string Format() const override;
    void Begin() override;

    std::string roleName;
    EAvatar avatarType = EAvatar::outfit;
};

/// Puts back on what was remembered.
class BookScriptCmd_ChangeAvatarReset : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ChangeAvatar; }
    std::string Format() const override;
    void Begin() override;

    std::string roleName;
    EAvatar avatarType = EAvatar::outfit;
    Shared<BookScriptCmdPropertyList> propertyList;
};

/// Takes something off a role.
class BookScriptCmd_CloseAvatar : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::CloseAvatar; }
    std::string Format() const override;
    void Begin() override;

    std::string roleName;
    EAvatar avatarType = EAvatar::outfit;
};

/// Draws `role` with the model of `role2` from its next appearance on.
class BookScriptCmd_ChangeModel : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ChangeModel; }
    std::string Format() const override;
    void Begin() override;
    std::optional<BookResListBuilder::Info> FetchResInfo() override;

    std::string role;
    std::string role2;
};

/// Makes the next block a choice of a role's model, and shows the role in the middle.
class BookScriptCmd_Model : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Model; }
    std::string Format() const override;
    void Begin() override;
    std::optional<BookResListBuilder::Info> FetchResInfo() override;
    void CheckResExist() override;

    /// Empty when the line names no role, until the command first runs.
    std::string roleName;

protected:
    void InitCmdList() override;
};

/// Adds to a role's property, and pops the change up.
class BookScriptCmd_ChangeRoleProp : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ChangeRoleProp; }
    bool IsSectionOffsetCmd() const override { return true; }
    std::string Format() const override;
    void Begin() override;
    /// The count alone, without the pop-up.
    void ImmediateDo() override;
    std::optional<BookResListBuilder::Info> FetchResInfo() override;

    std::string roleName;
    std::string propName;
    /// "+" or "-".
    std::string op;
    int value = 0;

private:
    void Count();
};

/// Dresses the role, in the story state and on stage.
class BookSubCmdChangeAvatar : public BookSubCmd {
public:
    explicit BookSubCmdChangeAvatar(BookScriptCmd_ChangeAvatar& cmd) : mCmd(&cmd) {}

    void Do() override;

private:
    Ref<BookScriptCmd_ChangeAvatar> mCmd;
};

/// Takes the sparkle of a paid outfit off the actor on stage.
class BookSubCmdUnLoadDiamondAvatarEffect : public BookSubCmd {
public:
    void Do() override;
    void ImmediateDo() override { Do(); }
};

} // namespace Zandrel
