/*
 * Brings a role on stage and switches its standing as a main player. Showing a role takes one of
 * two step lists, depending on whether a choice of clothes comes next; both load the role before
 * they show it, and end by setting its idle face.
 */
#include "game/interpreter/talk/RoleCmds.h"

#include "game/interpreter/Reading.h"
#include "game/interpreter/talk/ActorSteps.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/reader/roles/BookRoleMgr.h"

namespace Zandrel {

std::string BookScriptCmd_Role::Format() const {
    return Engine::Format("*role {0}", roleName);
}

void BookScriptCmd_Role::InitCmdList() {
    const bool isChoosingClothes = cmdMgr->IsNextSelectAvatarBranchCmd(*this);
    if (isChoosingClothes) {
        AddAvatarClearActor();
        Add<BookSubCmdLoadRole>(roleName, Reading::Reader().IsStaticRoleBook());
        Add<BookSubCmdAvatarActorMotionShow>(true, false, true);
    } else {
        AddClear();
        Add<BookSubCmdLoadRole>(roleName, false);
        Add<BookSubCmdActorMotionShow>(true, false, false);
    }
    Add<BookSubCmdPlayFaceAnim>(roleName, EFaceExpress::idle, false);
}

std::optional<BookResListBuilder::Info> BookScriptCmd_Role::FetchResInfo() {
    // A static role book reports no need here.
    if (Reading::Reader().IsStaticRoleBook()) return std::nullopt;
    return Reading::Need(EStoryResType::Role, Reading::Resources().RoleResName(roleName));
}

void BookScriptCmd_Role::CheckResExist() {
    if (!Reading::Roles().LoadActor(roleName, false)) LogError("role not found:" + roleName);
}

std::string BookScriptCmd_SetActorStanding::Format() const {
    return Engine::Format("*{0} {1}", role, EnumName(standing));
}

// Both branches lower the name's case, so a role added as "Anna" is also removed by "anna". Any
// other standing changes nothing.
void BookScriptCmd_SetActorStanding::Begin() {
    if (standing == EActorStanding::player) Reading::Reader().AddMainPlayer(Strings::ToLower(role));
    if (standing == EActorStanding::npc) Reading::Reader().RemoveMainPlayer(Strings::ToLower(role));
}

} // namespace Zandrel
