/*
 * Finds, makes, dresses and frames the actors of the open book. `GetRole` looks an actor up by
 * name, or makes a layered or skeletal one from a `Casting`; it stays in `mActorList` even while
 * its model is missing and a download is under way. Stage and chapter ending share one actor per
 * role, while fitting room and phone share a copy whose name carries `Actor::ClosetSuffix`.
 * `OnLateFrame` switches the two picture cameras by which actors are active, so callers just show
 * or hide them.
 */
#include "game/reader/roles/BookRoleMgr.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/nodes/SceneNodeExtension.h"
#include "game/kernel/nodes/TransformExtension.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/reader/roles/Actor.h"
#include "game/reader/roles/layered/StaticActorAvatar.h"
#include "game/reader/stage/BookLayers.h"
#include "game/reader/stage/ScreenShape.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/resources/ResDownloadList.h"

namespace Zandrel {
namespace {

// The count is raised before it is compared, so the first two counted requests for a model can
// start a download and the third is turned away.
constexpr int MostDownloads = 2;
constexpr int LargestPortrait = 1920;
constexpr float CompanionCameraSize = 13;
/// The rig stands layered characters lower than skeletal ones; framing them lower brings all heads to one height.
constexpr float LayeredFramingDrop = 1;

BookReaderMgr& Reader() {
    return *BookReaderMgr::Get();
}

/// Records and puts on the first part of this kind that the book lists for the role, if it lists any.
void WearDefault(Actor& actor, DataStoryRole& record, const std::string& roleName, EAvatar type) {
    const auto row = Reader().configAvatarList.FindFirstAvatar(roleName, type);
    if (!row) return;
    record.SetAvatar(type, row->avatarNo);
    actor.ChangeAvatar(type, row->avatarNo);
}

// Carries the recorded choices over to the actor, kind by kind. An index of 1 or more is worn as
// it stands. Without a record, an outfit, hair and a layered face fall back to the book's first
// part, which `WearDefault` also records. An index of 0 brings that default to a skeletal actor
// only; a layered one is left alone at any index below 1.
void Dress(Actor& actor, const std::string& roleName) {
    const auto record = Reader().storyData->GetRole(roleName);
    const bool skeletal = actor.actorType == EActorType::Spine;
    for (int kind = int(EAvatar::face); kind < int(EAvatar::count); ++kind) {
        const auto type = EAvatar(kind);
        const auto worn = record->FindAvatar(type);
        const bool hasDefault =
            type == EAvatar::outfit || type == EAvatar::hair || (type == EAvatar::face && !skeletal);
        if (worn && worn->index >= 1)
            actor.ChangeAvatar(type, worn->index);
        else if (worn && skeletal && worn->index == DataStoryAvatar::TakenOff)
            actor.CloseAvatar(type);
        else if (hasDefault && (!worn || (skeletal && worn->index == 0)))
            WearDefault(actor, *record, roleName, type);
    }
}

void TakeNames(Actor& actor, const std::string& roleName) {
    const auto record = Reader().storyData->GetRole(roleName);
    actor.nickName = record->nickName;
    actor.lastName = record->lastName;
}

Ref<Actor> ShowTurned(const Ref<Actor>& actor, bool right, bool isSelectAvatar = false) {
    if (right)
        actor->TurnRight(isSelectAvatar);
    else
        actor->TurnLeft();
    actor->SetVisible(true);
    return actor;
}

/// A camera that nobody looks through costs neither time nor memory.
void SetFilming(Camera& camera, bool filming) {
    // `OnLateFrame` calls this again and again, so the target is released only at the change from
    // on to off.
    if (camera.IsEnabled() == filming) return;
    camera.SetEnabled(filming);
    if (!filming) camera.Target()->Release();
}

} // namespace

REGISTER_COMPONENT(BookRoleMgr)

void BookRoleMgr::OnCreated() {
    // The side follows the screen's height up to the limit: a height of 1440 gives 1440 by 1440,
    // and 2400 gives 1920 by 1920.
    const int side = std::min(Screen::Height(), LargestPortrait);
    for (const auto& camera : {cameraFittingRoom, cameraBookEnding})
        camera->SetTarget(MakeShared<RenderTexture>(side, side));
    // The manager above has not yet made itself known.
    if (OwnNode().GetInParents<BookReaderMgr>()->IsStaticRoleBook())
        TransformExtension::PositionY(cameraRole->GetNode(), cameraRole->OwnNode().Position().y - LayeredFramingDrop);
}

void BookRoleMgr::OnLateFrame() {
    SetFilming(*cameraFittingRoom,
               mActorList.Any([](const Ref<Actor>& actor) { return actor->IsCopy() && actor->IsActiveSelf(); }));
    // The ending uses the stage's own actor, whose name does not tell the two uses apart, so it
    // has to be remembered in `m_endingActor`.
    SetFilming(*cameraBookEnding, m_endingActor && m_endingActor->IsActiveSelf());
}

void BookRoleMgr::OnDestroyed() {
    for (const auto& camera : {cameraFittingRoom, cameraBookEnding})
        if (camera) SetFilming(*camera, false);
}

void BookRoleMgr::LoadRole(const std::string& roleName, bool forceTurnRight) {
    if (mCurRole && mCurRole->roleName == roleName && !Reader().IsPlayerChanged(Strings::ToLower(roleName))) return;
    LoadActor(roleName, forceTurnRight);
}

Ref<Actor> BookRoleMgr::LoadActor(const std::string& roleName, bool isSelectAvatar) {
    const Ref<Actor> actor = GetRole(roleName);
    // The ending camera stops filming at the next `OnLateFrame`, even if the ending's actor is the
    // one now loaded.
    m_endingActor = nullptr;
    return mCurRole = ShowTurned(actor, actor->isMainPlayer() || isSelectAvatar, isSelectAvatar);
}

// Works out names, model and layer before anything is made. For `hero` with `closet` the actor is
// called `hero_closet`, but the model is looked up under `hero`, so the copy follows the same
// choice. A model from `SetChangeModel` wins over the recorded one, and that over the role's own
// name. `closet` goes before `bookEnding` in the choice of layer.
BookRoleMgr::Casting BookRoleMgr::Cast(const std::string& roleName, bool closet, bool bookEnding) const {
    const std::string& recorded = Reader().storyData->GetRole(roleName)->modelName;
    return {roleName, closet ? roleName + std::string(Actor::ClosetSuffix) : roleName,
            mChangeModelList.Get(roleName, recorded.empty() ? roleName : recorded),
            Layers::Named(closet       ? BookLayers::FittingRoom
                          : bookEnding ? BookLayers::EndingRole
                                       : BookLayers::Role)};
}

Ref<Actor> BookRoleMgr::GetRole(const std::string& roleName, bool closet, bool bookEnding) {
    Ref<Actor> actor = FindRole(closet ? roleName + std::string(Actor::ClosetSuffix) : roleName);
    if (!actor) {
        const Casting casting = Cast(roleName, closet, bookEnding);
        actor = Reader().IsStaticRoleBook() ? GetStaticRole(casting) : GetSpineRole(casting);
        TakeNames(*actor, roleName);
    } else if (!actor->IsRoleReady()) {
        actor->ReloadRole();
    }
    if (bookEnding) SceneNodeExtension::SetLayer(actor->GetNode(), BookLayers::EndingRole);
    return actor;
}

Ref<Actor> BookRoleMgr::CreateActor(const Casting& casting, std::string nodeName, std::string normalName) {
    const Ref<Node> node = Node::Create(std::move(nodeName), GetNode());
    node->SetLayer(casting.layer);
    const Ref<Actor> actor = node->Add<Actor>();
    // The name keeps the suffix, which is how `FindRole` tells a copy from its original.
    actor->roleName = casting.actorName;
    actor->normalObj = Node::Create(std::move(normalName), node);
    mActorList.push_back(actor);
    return actor;
}

Ref<Actor> BookRoleMgr::GetStaticRole(const Casting& casting) {
    const Ref<Actor> actor = CreateActor(casting, casting.modelName, "Normal");
    // Has to be set before `Dress`, which reads the type to choose its rules; the field starts out
    // as `Spine`.
    actor->actorType = EActorType::Static;
    actor->GetStaticAvatar()->Init(casting.roleName);
    actor->SetVisible(false);
    Dress(*actor, casting.roleName);
    actor->RefreshShadow();
    return actor;
}

Ref<Actor> BookRoleMgr::GetSpineRole(const Casting& casting) {
    const Ref<Actor> actor = CreateActor(casting, casting.actorName, "normal");
    if (LoadSpine(actor, casting)) actor->SetVisible(false);
    actor->RefreshShadow();
    return actor;
}

void BookRoleMgr::AttachSpine(const Ref<Actor>& actor) {
    const std::string& name = actor->roleName;
    const bool closet = actor->IsCopy();
    // Cuts the suffix off to get back to the role: `hero_closet` less 7 characters is `hero`. The
    // casting's layer plays no part here, since `LoadSpine` takes that of `normalObj`.
    LoadSpine(actor, Cast(closet ? name.substr(0, name.size() - Actor::ClosetSuffix.size()) : name, closet, false));
}

bool BookRoleMgr::LoadSpine(const Ref<Actor>& actor, const Casting& casting) {
    // A template without a skeleton gets no better by being loaded again.
    if (actor->normalObj->ChildCount() > 0) return false;
    const Ref<Node> model = Reader().storyResLoader->LoadRole(casting.modelName);
    if (!model) {
        Log::Error("The role's model is missing: {0}", casting.modelName);
        DownLoadSpineRole(casting.modelName, {actor.Get(), &Actor::ReloadRole});
        return false;
    }
    model->SetParent(actor->normalObj);
    SceneNodeExtension::Reset(model);
    model->SetLayerRecursively(actor->normalObj->Layer());
    // Clothes go on once the template hangs under `normalObj`. A model that comes late is thus
    // dressed from the record as it stands now, not as it was when the actor was made.
    Dress(*actor, casting.roleName);
    return true;
}

// Joins the download under way for this model, or starts one. An action that already waits is not
// added twice, so an actor that asks again in the meantime is reloaded once.
void BookRoleMgr::DownLoadSpineRole(const std::string& modelName, Action<> reload) {
    if (List<Action<>>* waiting = m_reloads.Find(modelName)) {
        if (!waiting->Contains(reload)) waiting->push_back(std::move(reload));
        return;
    }
    const auto scene = LevelStartor::Get();
    if (++roleFailDic.GetOrAdd(modelName) > MostDownloads || !scene || scene->domain != EDomain::BookReader) return;

    m_reloads.Add(modelName, {std::move(reload)});
    const auto batch = MakeShared<ResDownloadList>();
    BookResLoader::AddBothForms(*batch, Reader().storyResLoader->RoleResName(modelName));
    batch->DownloadStart({this, [this, modelName] {
                              // The list is copied and its entry removed before any action runs. A
                              // reload that finds the model still missing may ask again; with the
                              // old entry in place it would count as already waiting, and no new
                              // download would start.
                              const List<Action<>> reloads = m_reloads[modelName];
                              m_reloads.Remove(modelName);
                              for (const Action<>& waiting : reloads) waiting();
                          }});
}

Ref<Actor> BookRoleMgr::FindRole(std::string_view roleName) const {
    if (roleName.empty()) Log::Info("Check: roleName null");
    return mActorList.Find(
        [&](const Ref<Actor>& actor) { return UtilString::CompareIgnoreCase(actor->roleName, roleName); });
}

void BookRoleMgr::PlayFaceAnimation(std::string_view roleName, EFaceExpress express, bool playStaticFace) {
    if (mCurRole && mCurRole->roleName == roleName) mCurRole->PlayAnimation(express, false, playStaticFace);
}

void BookRoleMgr::UnloadCurRole() {
    // The actor stays in `mActorList`, so the next `GetRole` finds it instead of making another.
    const Ref<Actor> actor = std::exchange(mCurRole, nullptr);
    if (!actor) return;
    actor->OwnNode().SetParent(GetNode());
    SceneNodeExtension::Reset(actor->GetNode());
    actor->SetVisible(false);
}

void BookRoleMgr::Reset() {
    UnloadCurRole();
}

void BookRoleMgr::SetChangeModel(const std::string& roleName, std::string modelName) {
    mChangeModelList.Set(roleName, std::move(modelName));
}

Shared<RenderTexture> BookRoleMgr::FittingRoomTexture() const {
    return cameraFittingRoom->Target();
}

Ref<Actor> BookRoleMgr::LoadMainActor() {
    const Ref<Actor> actor = LoadFRActor(Reader().GetMainPlayer());
    actor->PlayAnimation(EFaceExpress::idle);
    return actor;
}

Ref<Actor> BookRoleMgr::LoadFRActor(const std::string& roleName) {
    return ShowTurned(GetRole(roleName, true), true);
}

Ref<Actor> BookRoleMgr::LoadPhoneActor(const std::string& roleName) {
    // The copy is the one the fitting room uses, so how it is turned or dressed in one place
    // carries over to the other. `mCurRole` stays as it was.
    return ShowTurned(GetRole(roleName, true), Reader().IsMainPlayer(roleName));
}

void BookRoleMgr::UpdateMainActorRecord() {
    const std::string mainPlayer = Reader().GetMainPlayer();
    const auto record = Reader().storyData->GetRole(mainPlayer);
    // `FindRole` makes nothing. A main player without an actor needs no update, as `Dress` reads
    // the same record when one is made.
    const Ref<Actor> actor = FindRole(mainPlayer);
    if (!actor) return;
    for (EAvatar type : {EAvatar::outfit, EAvatar::hair})
        if (const int index = record->GetAvatar(type)->index; index >= 1) actor->ChangeAvatar(type, index);
}

void BookRoleMgr::SetCameraForBF() {
    cameraRole->SetOrthographicSize(CompanionCameraSize);
    cameraFittingRoom->SetOrthographicSize(CompanionCameraSize);
}

Shared<RenderTexture> BookRoleMgr::BookEndingTexture() const {
    return cameraBookEnding->Target();
}

Ref<Actor> BookRoleMgr::LoadMainPlayerByBookEnding() {
    const Ref<Actor> actor = LoadBookEndingActor(Reader().GetMainPlayer());
    actor->PlayAnimation(EFaceExpress::idle);
    return actor;
}

Ref<Actor> BookRoleMgr::LoadBookEndingActor(const std::string& roleName) {
    // Without `closet` this is the stage's own actor, so `mCurRole` and `m_endingActor` can be the
    // same one. `OnLateFrame` films it only while it is held here.
    return m_endingActor = ShowTurned(GetRole(roleName, false, true), true);
}

void BookRoleMgr::SetBookEndingCameraMan() {
    FrameEnding({.y = 14.6f, .referenceOffset = -2.1f, .size = 7.8f});
}

void BookRoleMgr::SetBookEndingCameraNormal() {
    FrameEnding({.y = 13.4f, .referenceOffset = -1.7f, .size = 7.4f});
}

// The height depends on the shape of the screen, the size does not. For a y of 14.6 and an offset
// of -2.1, a 16:9 screen gives 14.6 and a 20:9 one 12.5.
void BookRoleMgr::FrameEnding(const EndingShot& shot) {
    TransformExtension::PositionY(cameraBookEnding->GetNode(),
                                  shot.y + GetBookEndingAdaptationOffsetY(shot.referenceOffset));
    cameraBookEnding->SetOrthographicSize(shot.size);
}

void BookRoleMgr::SetBookEndingCameraPos(float x) {
    TransformExtension::PositionX(cameraBookEnding->GetNode(), x);
}

float BookRoleMgr::GetBookEndingAdaptationOffsetY(float referenceOffset) {
    return ScreenShape::Tallness() * referenceOffset;
}

} // namespace Zandrel
