#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"
#include "game/script/StoryEnums.h"

namespace Zandrel {

/// Presents a role in the middle of the stage, and makes the next block a choice of what it wears.
class BookScriptCmd_Role : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Role; }
    bool IsSectionOffsetCmd() const override { return false; }
    std::string Format() const override;
    std::optional<BookResListBuilder::Info> FetchResInfo() override;
    void CheckResExist() override;

    std::string roleName;

protected:
    void InitCmdList() override;
};

/// Makes a role a main player, or ends that.
class BookScriptCmd_SetActorStanding : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::ActorStanding; }
    std::string Format() const override;
    void Begin() override;

    std::string role;
    EActorStanding standing = EActorStanding::player;
};

} // namespace Zandrel
