/*
 * Changes what roles wear, which model they use and what properties they have. Clothing lives in
 * two places, the actor that is drawn and the role's record in the story state, and putting on,
 * resetting and taking off keep the two in step. In the record -1 marks a part taken off, and a
 * remembered value of 0 means that nothing was remembered. A reset therefore needs an earlier
 * recording, made by its own command or by a change tagged for it.
 */
#include "game/interpreter/things/AvatarCmds.h"

#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/interpreter/Reading.h"
#include "game/interpreter/talk/ActorSteps.h"
#include "game/interpreter/talk/DialogueCmds.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/reader/roles/Actor.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/BookContext.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/storywindows/things/UIStoryPopWindow.h"

namespace Zandrel {

namespace {

/// The tag of a change that first remembers what the part was.
constexpr std::string_view RecordTag = "record";

// Compares without regard to case, so the tag "Record" counts as "record".
bool SameName(std::string_view a, std::string_view b) {
    return Strings::ToLower(std::string(a)) == Strings::ToLower(std::string(b));
}

} // namespace

// Putting on

std::string BookScriptCmd_ChangeAvatar::Format() const {
    if (propertyList)
        return Engine::Format("*{0} {1} {2} {3}", roleName, EnumName(avatarType), avatarName, propertyList->ToString());
    return Engine::Format("*{0} {1} {2}", roleName, EnumName(avatarType), avatarName);
}

// The clearing step is added only when the role to dress is the current one; changing another
// role's clothes leaves the stage as it is.
void BookScriptCmd_ChangeAvatar::InitCmdList() {
    const Ref<Actor> actor = Reading::Roles().curRole();
    if (actor && SameName(actor->roleName, roleName)) AddAvatarClearActor();
    Add<BookSubCmdChangeAvatar>(*this);
}

// Looks the name up for this role first, then by name alone in the older list. If both fail, the
// id keeps its value and only the error text is set; the changing step later refuses an id of 0.
void BookScriptCmd_ChangeAvatar::SetAvatarID() {
    const BookContext& book = BookContext::Current();
    if (const auto row = book.configAvatarList.FindAvatar(roleName, avatarName))
        avatarID = row->avatarNo;
    else if (const auto olderRow = book.configAvatarEnList.FindAvatar(avatarName))
        avatarID = olderRow->partID;
    else
        errorMsg = "avatar name not found";
}

// The kind of book decides what is fetched: a static role book needs the pictures for this very
// part and id, an old story book the closet resource of the part, and any other book the whole
// role. An empty resource name gives an empty list, not a need without a name.
List<BookResListBuilder::Info> BookScriptCmd_ChangeAvatar::FetchResInfos() {
    BookReaderMgr& reader = Reading::Reader();
    BookResLoader& resources = Reading::Resources();
    if (reader.IsStaticRoleBook())
        return Reading::NeedAll(EStoryResType::Role, resources.StaticRoleResName(roleName, avatarType, avatarID));
    if (reader.IsOldStoryBook()) {
        const std::string closet = resources.ClosetResName(avatarType, avatarID);
        if (closet.empty()) return {};
        return {Reading::Need(EStoryResType::Closet, closet)};
    }
    const std::string role = resources.RoleResName(roleName);
    if (role.empty()) return {};
    return {Reading::Need(EStoryResType::Role, role)};
}

void BookSubCmdChangeAvatar::Do() {
    if (!mCmd) return;
    const BookScriptCmd_ChangeAvatar& cmd = *mCmd;
    if (cmd.avatarID == 0) return cmd.LogError(cmd.roleName + "不存在" + cmd.avatarName);
    // Nothing is charged here: a cost only has to be affordable.
    if (cmd.propertyList && !cmd.propertyList->IsSuccess()) return;
    const Ref<Actor> actor = Reading::Roles().GetRole(cmd.roleName, false, false);
    StoryDataMgr& state = Reading::State();
    const Shared<DataStoryRole> record = state.GetRole(cmd.roleName);
    // Actor and record are both required before anything is written, so a failed lookup cannot
    // change one without the other.
    if (!actor || !record) return cmd.LogError(cmd.roleName + "获取数据状态错误");

    const EAvatar part = cmd.avatarType;
    // Has to come before the new id is stored, or the record would remember the new clothes in
    // place of the old ones.
    if (cmd.propertyList && SameName(cmd.propertyList->GetTagProperty(), RecordTag))
        record->SetAvatarRecord(part, record->GetAvatar(part)->index);
    if (part == EAvatar::outfit) {
        // An index above 0 means that a specloth is worn. It is taken off the actor and marked -1
        // in the record before the outfit goes on, so the two are not worn together.
        if (record->GetAvatar(EAvatar::specloth)->index > 0) {
            actor->CloseAvatar(EAvatar::specloth);
            record->SetAvatar(EAvatar::specloth, -1);
        }
        // Outfits are stored through the suit record, while other parts go straight into the
        // role's own record.
        state.SaveSuitRecord(record, actor->roleName, cmd.avatarID);
    } else {
        record->SetAvatar(part, cmd.avatarID);
    }
    actor->ChangeAvatar(part, cmd.avatarID);
    state.SaveEnableAvatar(part, cmd.avatarID);
}

void BookSubCmdUnLoadDiamondAvatarEffect::Do() {
    if (const Ref<Actor> actor = Reading::Roles().curRole()) actor->UnloadDiamondAvatarEffect();
}

// Remembering and taking off

std::string BookScriptCmd_ChangeAvatarRecord::Format() const {
    return Engine::Format("*{0} {1} record", roleName, EnumName(avatarType));
}

// Copies the worn index within the record and leaves the actor alone. A second recording
// overwrites the first, so only the latest can be restored.
void BookScriptCmd_ChangeAvatarRecord::Begin() {
    const Shared<DataStoryRole> record = Reading::State().GetRole(roleName);
    if (!record) return;
    const Shared<DataStoryAvatar> entry = record->GetAvatar(avatarType);
    entry->recordIndex = entry->index;
}

std::string BookScriptCmd_ChangeAvatarReset::Format() const {
    return Engine::Format("*{0} {1} reset", roleName, EnumName(avatarType));
}

// With a worn index of 15 and a remembered 12, the index becomes 12 and the actor, if there is
// one, changes to 12. The remembered value stays, so a further reset gives 12 again. A missing
// actor does not stop the record from being restored.
void BookScriptCmd_ChangeAvatarReset::Begin() {
    if (propertyList && !propertyList->IsConditionSuccess()) return;
    const Ref<Actor> actor = Reading::Roles().GetRole(roleName, false, false);
    const Shared<DataStoryRole> record = Reading::State().GetRole(roleName);
    if (!record) return;
    const Shared<DataStoryAvatar> entry = record->GetAvatar(avatarType);
    if (entry->recordIndex == 0) return;
    entry->index = entry->recordIndex;
    if (actor) actor->ChangeAvatar(avatarType, entry->recordIndex);
}

std::string BookScriptCmd_CloseAvatar::Format() const {
    return Engine::Format("*{0} {1} null", roleName, EnumName(avatarType));
}

// Actor and record are handled independently: a role without an actor is still marked as wearing
// nothing on this part.
void BookScriptCmd_CloseAvatar::Begin() {
    if (const Ref<Actor> actor = Reading::Roles().GetRole(roleName, false, false)) actor->CloseAvatar(avatarType);
    if (const Shared<DataStoryRole> record = Reading::State().GetRole(roleName)) record->SetAvatar(avatarType, -1);
}

// Models

std::string BookScriptCmd_ChangeModel::Format() const {
    return Engine::Format("*{0} Model {1}", role, role2);
}

// The new model is registered with the role manager and also written to the role's record, if it
// has one.
void BookScriptCmd_ChangeModel::Begin() {
    Reading::Roles().SetChangeModel(role, role2);
    if (const Shared<DataStoryRole> record = Reading::State().GetRole(role)) record->modelName = role2;
}

std::optional<BookResListBuilder::Info> BookScriptCmd_ChangeModel::FetchResInfo() {
    return Reading::Need(EStoryResType::Role, Reading::Resources().RoleResName(role2));
}

std::string BookScriptCmd_Model::Format() const {
    return Engine::Format("*model {0}", roleName);
}

// A command without a name takes the role of the last spoken line in an old story book, and the
// main player in other books or when there is no such line. The result is written back to the
// field, so whatever reads the name afterwards sees the resolved role.
void BookScriptCmd_Model::InitCmdList() {
    AddClear();
    if (roleName.empty()) {
        const Shared<BookScriptCmd_RoleTalk> lastLine =
            Reading::Reader().IsOldStoryBook() && cmdMgr ? cmdMgr->GetLastTalkCmd() : nullptr;
        roleName = lastLine ? lastLine->role : BookContext::Current().GetMainPlayer();
    }
    Add<BookSubCmdLoadRole>(roleName, false);
    Add<BookSubCmdActorMotionShow>(true, false, false);
    Add<BookSubCmdPlayFaceAnim>(roleName, EFaceExpress::idle, false);
}

void BookScriptCmd_Model::Begin() {
    BookScriptWaitingCmd::Begin();
    if (cmdMgr) cmdMgr->SetOptionTypeCmd(shared_from_this());
}

// While the name is still empty the role is not known yet, so no resource is reported.
std::optional<BookResListBuilder::Info> BookScriptCmd_Model::FetchResInfo() {
    if (roleName.empty()) return std::nullopt;
    return Reading::Need(EStoryResType::Role, Reading::Resources().RoleResName(roleName));
}

void BookScriptCmd_Model::CheckResExist() {
    // A bare "*Model" line names no role, so a failed load is not an error there.
    if (!Reading::Roles().LoadActor(roleName, false) && lineContent != "*Model") LogError("role not found:" + roleName);
}

// Properties

std::string BookScriptCmd_ChangeRoleProp::Format() const {
    return Engine::Format("*{0} {1} {2}{3}", roleName, propName, op, value);
}

// Shared by the normal and the immediate run, so a passed command still changes the property and
// only the notice is left out.
void BookScriptCmd_ChangeRoleProp::Count() {
    Reading::State().GetRole(roleName);
    Reading::Reader().AddRoleProp(roleName, propName, value, op);
}

void BookScriptCmd_ChangeRoleProp::Begin() {
    Count();
    // Without a role the property has already been counted, but no notice appears. For a role, an
    // operator "+" and a value of 5 are joined into one text for the notice.
    if (roleName.empty()) return;
    if (const auto pop = Reading::Window<UIStoryPopWindow>()) pop->ShowWindow(roleName, propName, op + Concat(value));
}

void BookScriptCmd_ChangeRoleProp::ImmediateDo() {
    Count();
}

// The icon is needed only for a named role, matching the condition for the notice; a property
// without an icon needs nothing either.
std::optional<BookResListBuilder::Info> BookScriptCmd_ChangeRoleProp::FetchResInfo() {
    if (roleName.empty()) return std::nullopt;
    const std::string icon = Reading::Resources().ItemPropName(propName);
    if (icon.empty()) return std::nullopt;
    return Reading::Need(EStoryResType::Item, icon);
}

} // namespace Zandrel
