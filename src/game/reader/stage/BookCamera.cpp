/*
 * Frames the reading stage with three cameras that share one list of distance presets, filled on
 * creation to suit the kind of book. Distance moves change height and zoom, while moves to a scene
 * position or a character slide across; each glides or, in its immediate form, jumps. How far the
 * background is shifted for a character is kept in the story data, so the next turn starts from
 * there. Placing a character uses the side offset left by the last distance move, so the distance
 * has to be set first.
 */
#include "game/reader/stage/BookCamera.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/motion/Tweens.h"
#include "game/config/story/ConfigAdaptiveRead.h"
#include "game/kernel/nodes/TransformExtension.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/roles/Actor.h"
#include "game/reader/roles/ActorImage.h"
#include "game/reader/stage/BookSceneMgr.h"
#include "game/reader/stage/CameraFilter.h"
#include "game/reader/stage/ScreenShape.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/resources/ResLoader.h"
#include "game/storywindows/choices/UIBookOptionWindow.h"
#include "game/storywindows/hud/ScreenEffectWindows.h"
#include "game/storywindows/lines/UIRoleTalkWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

using Presets = std::initializer_list<BookCamera::CameraDisInfo>;

// From Far to Cloth.
constexpr BookCamera::CameraDisInfo LayeredFar{0, 4.3f, 0}, NewFar{0.6f, 4.3f, 0.2f};
// Each entry is height, orthographic size and side offset, found by its ECameraDis value, so a
// list must hold exactly seven in enum order. Near here is {1, 3.5, 0.4}: the cameras rise to 1
// and show 7 units of height.
const Presets DefaultPresets{{0, 5, 0},       {1, 3.5f, 0.4f}, {1.5f, 3, 0.35f}, {0.3f, 4.5f, 0},
                             {1.6f, 2.5f, 0}, {0.8f, 3.5f, 0}, {0.3f, 4.5f, 0}};
const Presets LayeredPresets{LayeredFar, {0, 3.5f, 0.4f}, {0.4f, 3, 0.35f}, LayeredFar,
                             LayeredFar, LayeredFar,      LayeredFar};
const Presets NewPositionPresets{NewFar, {0.5f, 3.7f, 0.5f}, {0.9f, 3.1f, 0.5f}, NewFar, NewFar, NewFar, NewFar};
// Appended after the seven above, so they land on 7 and 8, the values of BF_Far and BF_Near.
const Presets CompanionPresets{{0, 5, 0}, {0.8f, 4, 0}};

constexpr float ZoomSeconds = 0.6f;
constexpr float TurnSeconds = 0.47f;
constexpr float SearchUnitsPerSecond = 3;

// How far the dialogue moves down for a close-up.
constexpr float CloseUpOffset = -170;
constexpr float ImmediateCloseUpOffset = -200;
constexpr float RoleCloseUpOffset = -300;

// Turning to a character at the side moves the background this far, the role cameras that far, and the character stands
// further out still.
constexpr float SceneShift = 0.48f;
constexpr float RoleCameraShift = 1;
constexpr float RoleSideDistance = 1.15f;
constexpr float RoleHeight = -0.35f;
constexpr float SamePlace = 0.0001f;

// How much higher characters stand at the reference ratio.
constexpr float ReferenceOffsetYDialog = 0.67f;
constexpr float ReferenceOffsetYMan = 0.55f;
constexpr float ReferenceOffsetYWoman = 1.12f;

// The values of the story's `sceneOffsetFlag`.
constexpr int Centred = 0, ShiftedLeft = 1, ShiftedRight = 2;

StoryDataMgr& Story() {
    return *BookReaderMgr::Get()->storyData;
}

BookSceneMgr& Stage() {
    return *BookReaderMgr::Get()->sceneMgr;
}

/// Records that the background is shifted to this side (-1, 0 or 1), and gives the way there from where it was.
float ShiftScene(int side) {
    // The new side is stored as the old one is read, so a second call for the same side gives 0.
    // From left to right the way is (1 - -1) * 0.48 = 0.96. The caller must really move the camera
    // by it, or record and picture part.
    const int flag = std::exchange(Story().sceneOffsetFlag, side < 0 ? ShiftedLeft : side > 0 ? ShiftedRight : Centred);
    const int before = flag == ShiftedLeft ? -1 : flag == ShiftedRight ? 1 : 0;
    return float(side - before) * SceneShift;
}

bool IsVertical(EScenePos scenePos) {
    return scenePos == EScenePos::top || scenePos == EScenePos::bottom;
}

void SetDialogueOffset(ECameraDis cameraDis, float closeUpOffset) {
    const float offset = cameraDis == ECameraDis::Closeup ? closeUpOffset : 0;
    UIRoleTalkWindow::SetOffset(offset);
    UIBookOptionWindow::SetOffset(offset);
}

// Distances other than these three leave the window as it is, so going from a close-up to Face,
// say, keeps it shown.
void UpdateCloseUpWindow(ECameraDis cameraDis) {
    const auto ui = UI::Get();
    if (!ui) return;
    if (cameraDis == ECameraDis::Closeup) {
        ui->ShowWindow<UIBookCloseUpWindow>();
    } else if (cameraDis == ECameraDis::Far || cameraDis == ECameraDis::Near) {
        if (const auto frame = ui->FindVisibleWindow<UIBookCloseUpWindow>()) frame->Hide();
    }
}

/// Calls back once the sequence's moves have ended, or at once when it has none.
void Finish(const Sequence& moves, bool anyMove, Action<> callback) {
    if (anyMove)
        moves.OnComplete(std::move(callback));
    else
        callback();
}

} // namespace

REGISTER_COMPONENT(BookCamera)

void BookCamera::OnCreated() {
    SingletonObject::OnCreated();
    // InfoOf finds a camera by its ECameraType value, so the order must be that of the enum. The
    // list has to stand before TakeTextures, which hands each camera its target, and before the
    // first jump.
    mListCameraInfo = {{cameraScene, ECameraDis::Far, ECameraType::Scene},
                       {cameraRole, ECameraDis::Far, ECameraType::Role},
                       {cameraRoleForPhone, ECameraDis::Far, ECameraType::RoleForPhone}};
    TakeTextures();
    Screen::OnResized().Add(this, &BookCamera::TakeTextures);
    FillPresets();
    All_MoveToDisImmediate(ECameraDis::Far);
}

void BookCamera::OnDestroyed() {
    mRT = mRT2 = nullptr;
    SetCameraRT();
    SingletonObject::OnDestroyed();
}

void BookCamera::TakeTextures() {
    mRT = MakeShared<RenderTexture>(Screen::Width(), Screen::Height());
    mRT2 = MakeShared<RenderTexture>(Screen::Width(), Screen::Height());
    SetCameraRT();
    OnTexturesChanged();
}

void BookCamera::FillPresets() {
    // The manager above has not yet made itself known.
    if (OwnNode().GetInParents<BookReaderMgr>()->IsStaticRoleBook())
        mCameraDisInfoList = LayeredPresets;
    else
        mCameraDisInfoList = UserData().IsNewRolePos() ? NewPositionPresets : DefaultPresets;
    mCameraDisInfoList.Append(CompanionPresets);
}

void BookCamera::SetCameraRT() {
    // The scene and role cameras draw into the same texture and so make one picture; the phone
    // camera has its own.
    for (const CameraInfo& info : mListCameraInfo)
        if (info.camera) info.camera->SetTarget(info.cameraType == ECameraType::RoleForPhone ? mRT2 : mRT);
}

void BookCamera::SetCameraRoleForPhoneState(bool active) {
    cameraRoleForPhone->SetEnabled(active);
    if (!active) mRT2->Release();
}

void BookCamera::SetCameraRoleForBF(bool active) {
    SetCameraRoleForPhoneState(active);
    cameraRoleForPhone->SetBackgroundColor(Color::Clear());
}

float BookCamera::GetCameraSize() const {
    return cameraScene->OrthographicSize();
}

float BookCamera::GetCameraAspect() const {
    return cameraScene->Aspect();
}

// Read from the preset, not from the node, so during a glide it already gives the height the
// camera is going to.
float BookCamera::GetCameraPosY() const {
    return Preset(mListCameraInfo[int(ECameraType::Scene)].cameraDis).y;
}

const BookCamera::CameraDisInfo& BookCamera::Preset(ECameraDis cameraDis) const {
    return mCameraDisInfoList[int(cameraDis)];
}

BookCamera::CameraInfo& BookCamera::InfoOf(ECameraType cameraType) {
    return mListCameraInfo[int(cameraType)];
}

// Changes the table alone. MoveCamera compares the size as well as the distance, so it also moves
// a camera that is at this distance with another size.
void BookCamera::SetCameraDisInfo(ECameraDis index, float y, float size, float offsetX) {
    mCameraDisInfoList[int(index)] = {y, size, offsetX};
}

// Killing the old sequence keeps its callback from running. Callers insert their tweens at time 0,
// so these run side by side and the new callback waits for the longest.
void BookCamera::RestartSequence(Action<> callback) {
    m_Sequence.Kill();
    m_Sequence = Sequence::Start(this).OnComplete(std::move(callback));
}

void BookCamera::MoveCamera(ECameraType cameraType, ECameraDis cameraDis) {
    CameraInfo& info = InfoOf(cameraType);
    const CameraDisInfo& preset = Preset(cameraDis);
    // The size tells of a camera whose move there was cut short.
    if (info.cameraDis == cameraDis && info.camera->OrthographicSize() == preset.size) return;
    // Recorded at the start of the glide, so cameraDis names where the camera is going, not where
    // it is.
    info.cameraDis = cameraDis;
    if (!m_Sequence) RestartSequence({});
    m_Sequence.Insert(0, Tweens::Zoom(info.camera, preset.size, ZoomSeconds).Ease(EEase::InOutSine))
        .Insert(0, Tweens::WorldMoveY(info.camera->GetNode(), preset.y, ZoomSeconds).Ease(EEase::InOutSine));
}

void BookCamera::MoveCameraYImmediate(ECameraType cameraType, ECameraDis cameraDis) {
    const Ref<Camera> camera = InfoOf(cameraType).camera;
    camera->SetOrthographicSize(Preset(cameraDis).size);
    TransformExtension::PositionY(camera->GetNode(), Preset(cameraDis).y);
}

void BookCamera::MoveToDis(ECameraDis sceneDis, ECameraDis roleDis, Action<> callback) {
    RestartSequence(std::move(callback));
    for (const CameraInfo& info : mListCameraInfo)
        MoveCamera(info.cameraType, info.cameraType == ECameraType::Scene ? sceneDis : roleDis);
    UpdateCloseUpWindow(roleDis);
}

void BookCamera::MoveToDisImmediate(ECameraDis sceneDis, ECameraDis roleDis) {
    for (CameraInfo& info : mListCameraInfo) {
        // Zooms run on the camera and position moves on its node, so both are completed; one left
        // running would write over the jump.
        Tweens::Complete(info.camera);
        Tweens::Complete(info.camera->GetNode());
        info.cameraDis = info.cameraType == ECameraType::Scene ? sceneDis : roleDis;
        MoveCameraYImmediate(info.cameraType, info.cameraDis);
    }
    // The close-up window is left alone by a jump; RestoreCloseUp brings it into line.
    SetDialogueOffset(roleDis, ImmediateCloseUpOffset);
}

void BookCamera::All_MoveToDis(ECameraDis cameraDis, Action<> callback) {
    // Set even when no camera has to move, because PlaceActor reads it for the next character.
    mDisOffsetX = Preset(cameraDis).offsetX;
    SetDialogueOffset(cameraDis, CloseUpOffset);
    if (mListCameraInfo.Any([&](const CameraInfo& info) { return info.cameraDis != cameraDis; })) {
        Story().lastDeep = int(cameraDis);
        return MoveToDis(cameraDis, cameraDis, std::move(callback));
    }
    // A jump to the close-up records the distance without showing the window, so it is shown here
    // although the cameras are already there.
    if (cameraDis == ECameraDis::Closeup) UpdateCloseUpWindow(cameraDis);
    callback();
}

void BookCamera::All_MoveToDisImmediate(ECameraDis cameraDis) {
    MoveToDisImmediate(cameraDis, cameraDis);
}

void BookCamera::Role_MoveToDis(ECameraDis cameraDis, Action<> callback) {
    if (InfoOf(ECameraType::Scene).cameraDis == ECameraDis::Far && InfoOf(ECameraType::Role).cameraDis == cameraDis)
        return callback();
    // One ">" for far, two for near and three for a close-up, as scripts write them.
    if (cameraDis <= ECameraDis::Closeup) Story().zCameraR = std::string(int(cameraDis) + 1, '>') + "R";
    mDisOffsetX = Preset(cameraDis).offsetX;
    MoveToDis(ECameraDis::Far, cameraDis, std::move(callback));
    SetDialogueOffset(cameraDis, RoleCloseUpOffset);
}

void BookCamera::Role_MoveToDisImmediate(ECameraDis cameraDis) {
    MoveToDisImmediate(ECameraDis::Far, cameraDis);
}

void BookCamera::RestoreCloseUp(ECameraDis cameraDis, bool rolesAlone) {
    SetDialogueOffset(cameraDis, rolesAlone ? RoleCloseUpOffset : CloseUpOffset);
    UpdateCloseUpWindow(cameraDis);
}

void BookCamera::MoveToScenePos(EScenePos scenePos, float time, Action<> callback) {
    mPosTypeScene = scenePos;
    // A horizontal move goes to a fixed x, so the shift for a character is gone with it. A flag
    // left set would make the next ShiftScene take back a shift that is no longer there.
    Story().sceneOffsetFlag = Centred;
    RestartSequence(std::move(callback));
    for (const CameraInfo& info : mListCameraInfo) {
        const Ref<Node> node = info.camera->GetNode();
        m_Sequence.Insert(0, IsVertical(scenePos)
                                 ? Tweens::WorldMoveY(node, Stage().GetVerticalScenePos(scenePos), time)
                                 : Tweens::WorldMoveX(node, Stage().GetScenePos(scenePos), time));
    }
}

void BookCamera::MoveToScenePosImmediate(EScenePos scenePos) {
    mPosTypeScene = scenePos;
    Story().sceneOffsetFlag = Centred;
    for (const CameraInfo& info : mListCameraInfo) {
        if (IsVertical(scenePos))
            TransformExtension::PositionY(info.camera->GetNode(), Stage().GetVerticalScenePos(scenePos));
        else
            TransformExtension::PositionX(info.camera->GetNode(), Stage().GetScenePos(scenePos));
    }
}

void BookCamera::MoveSceneToMiddle() {
    const Ref<Node> node = cameraScene->GetNode();
    // ShiftScene clears the record at once, so a second call during the glide gives 0 and starts
    // nothing. The tween stands outside m_Sequence, so a new distance move does not end it.
    if (const float shift = ShiftScene(0); shift != 0)
        Tweens::WorldMoveX(node, node->Position().x + shift, TurnSeconds);
}

void BookCamera::MoveSceneToMiddleImmediate() {
    const Ref<Node> node = cameraScene->GetNode();
    TransformExtension::PositionX(node, node->Position().x + ShiftScene(0));
}

// Works from the recorded flag and a fixed place, not the camera's present x, so repeating it
// changes nothing. MoveToScenePosImmediate clears the flag, so a restored flag has to be written
// after that call.
void BookCamera::RestoreFramingImmediate(ECameraDis cameraDis) {
    mDisOffsetX = Preset(cameraDis).offsetX;
    const int flag = Story().sceneOffsetFlag;
    const float shift = flag == ShiftedLeft ? -SceneShift : flag == ShiftedRight ? SceneShift : 0;
    TransformExtension::PositionX(cameraScene->GetNode(), Stage().GetScenePos(mPosTypeScene) + shift);
}

// Pans at a steady speed, so the time depends on the way: 1.5 units take 0.5 seconds. The sequence
// is a local one, which RestartSequence does not kill.
void BookCamera::MoveToSearchPos(Action<> callback) {
    const float target = Stage().GetScenePos(mPosTypeScene);
    const Sequence pan = Sequence::Start(this);
    bool anyMove = false;
    for (const CameraInfo& info : mListCameraInfo) {
        const float distance = std::abs(info.camera->OwnNode().Position().x - target);
        if (distance <= 0) continue;
        pan.Insert(0, Tweens::WorldMoveX(info.camera->GetNode(), target, distance / SearchUnitsPerSecond));
        anyMove = true;
    }
    Finish(pan, anyMove, std::move(callback));
}

BookCamera::Framing BookCamera::PlaceActor(const Ref<Actor>& actor, bool isSelectAvatar) {
    // Must come first, as GetStaticRoleOffset goes by this field and not by the actor.
    mPosTypeRole = actor->scenePos;
    const int side = mPosTypeRole == EScenePos::left ? -1 : mPosTypeRole == EScenePos::right ? 1 : 0;
    // The scene x adds the missing shift to where the camera is, and records it; the role x is a
    // fixed place, 1 unit to the side. A character in the middle gives side 0, which takes an
    // earlier shift back.
    const Framing framing{cameraScene->OwnNode().Position().x + ShiftScene(side),
                          Stage().GetScenePos(mPosTypeScene) + float(side) * RoleCameraShift};

    // For a character on the right with the scene at 0 and an offset of 0.4, the role cameras go
    // to 1 and the character to 1 + (1.15 - 0.4) = 1.75, which is 0.75 right of the centre of
    // their view.
    const float x = framing.roleX + float(side) * (RoleSideDistance - mDisOffsetX);
    Vec3 placement = GetStaticRoleOffset(actor, {x, RoleHeight, 0}, isSelectAvatar);
    placement.y += GetRoleAdaptationValue(actor, isSelectAvatar);
    actor->GetImage()->SetScaleSide();
    actor->SetPos(placement);
    return framing;
}

void BookCamera::MoveToRolePos(const Ref<Actor>& actor, Action<> callback, bool isSelectAvatar) {
    // Read before PlaceActor, which already puts the actor at its new place.
    const float formerX = actor->GetPos().x;
    const Framing framing = PlaceActor(actor, isSelectAvatar);

    m_Sequence = Sequence::Start(this);
    bool anyMove = false;
    for (const CameraInfo& info : mListCameraInfo) {
        const float target = framing.XOf(info.cameraType);
        if (info.camera->OwnNode().Position().x == target) continue;
        m_Sequence.Insert(0, Tweens::WorldMoveX(info.camera->GetNode(), target, TurnSeconds));
        anyMove = true;
    }

    const Vec3 placement = actor->GetPos();
    // An actor whose x has changed starts from its hiding place and glides in for as long as the
    // cameras turn; otherwise it stays where PlaceActor set it. The tolerance absorbs rounding in
    // the computed x.
    if (std::abs(formerX - placement.x) > SamePlace && !isSelectAvatar) {
        actor->SetPos(actor->GetHidePos());
        Tweens::WorldMove(actor->GetImage()->GetNode(), placement, TurnSeconds);
    }
    Finish(m_Sequence, anyMove, std::move(callback));
}

void BookCamera::MoveToRolePosImmediate(const Ref<Actor>& actor, bool isSelectAvatar) {
    const Framing framing = PlaceActor(actor, isSelectAvatar);
    for (const CameraInfo& info : mListCameraInfo)
        TransformExtension::PositionX(info.camera->GetNode(), framing.XOf(info.cameraType));
}

// Adds an offset for a man or a woman to one for the side. A man on the left gets (0, -0.55) +
// (0.43, -0.89) = (0.43, -1.44). isSelectAvatar counts in the middle alone.
Vec3 BookCamera::GetStaticRoleOffset(const Ref<Actor>& actor, Vec3 position, bool isSelectAvatar) const {
    struct Offsets {
        Vec2 woman, man;
    };
    constexpr Offsets AnySide{{0, -0.75f}, {0, -0.55f}};
    constexpr Offsets Left{{0.43f, 0}, {0.43f, -0.89f}};
    constexpr Offsets Right{{0, 0}, {-0.36f, -0.89f}};
    constexpr Offsets Middle{{0.2f, 0}, {0.2f, 0}};
    constexpr Offsets MiddleChoosing{{0.2f, -0.5f}, {0.2f, 0}};

    if (!BookReaderMgr::Get()->IsStaticRoleBook()) return position;
    const Offsets side = mPosTypeRole == EScenePos::left    ? Left
                         : mPosTypeRole == EScenePos::right ? Right
                         : isSelectAvatar                   ? MiddleChoosing
                                                            : Middle;
    return position + Vec3(actor->IsMan() ? AnySide.man + side.man : AnySide.woman + side.woman);
}

float BookCamera::GetRoleAdaptationValue(const Ref<Actor>& actor, bool isSelectAvatar) const {
    if (const auto row = ScreenShape::Adaptation()) return row->roleOffsetY;
    if (!isSelectAvatar || !BookReaderMgr::Get()->IsStaticRoleBook())
        return ScreenShape::Tallness() * ReferenceOffsetYDialog;
    // With a tallness of 0.5 a woman is raised by 0.56 and a man by 0.275.
    return ScreenShape::Tallness() * (actor->IsMan() ? ReferenceOffsetYMan : ReferenceOffsetYWoman);
}

Ref<CameraFilter> BookCamera::GetPostEffect() {
    if (!mPostEffect) mPostEffect = cameraScene->OwnNode().GetOrAdd<CameraFilter>();
    return mPostEffect;
}

void BookCamera::ChangeEffect(const std::string& effectName, int count) {
    constexpr int UntilStopped = -1;
    const Ref<CameraFilter> filter = GetPostEffect();
    // The name serves as both folder and file: "rain" loads system/posteffect/rain/rain.
    filter->SCMaterial = ResLoader::LoadMaterial(Format("system/posteffect/{0}/{0}", effectName));
    filter->Type = count == UntilStopped ? CameraFilter::LoopType::Always : CameraFilter::LoopType::Once;
    // An endless effect leaves Duration at its former value; a count of 3 plays once over 3
    // seconds.
    if (count != UntilStopped) filter->Duration = float(count);
}

void BookCamera::StopEffect() {
    GetPostEffect()->Type = CameraFilter::LoopType::Back;
}

// When show is false, the name and count are ignored and whatever effect is on gets stopped.
void EffectActionTool::ChangeEffect(const std::string& effectName, int count, bool show) {
    if (show)
        BookCamera::Get()->ChangeEffect(effectName, count);
    else
        BookCamera::Get()->StopEffect();
}

} // namespace Zandrel
