/*
 * Keeps one background on the reading stage, with named effects in front of it, and tells the
 * cameras how far they may pan over it. LoadBG returns the background at once, or nothing while
 * its file is downloaded; the finished download then loads it again by name. Positions follow from
 * the picture's size and the scene camera's present zoom, so they hold for the background and
 * distance of the moment.
 */
#include "game/reader/stage/BookSceneMgr.h"

#include "engine/gfx/Light.h"
#include "engine/gfx/SpriteRenderer.h"
#include "game/kernel/nodes/SceneNodeExtension.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/reader/roles/ActorImage.h"
#include "game/reader/stage/BookCamera.h"
#include "game/reader/stage/BookLayers.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {
namespace {

constexpr Vec3 BackgroundPosition{0, 0, 10};
constexpr float OldStyleScale = 1.45f;
constexpr float UsualPictureHeight = 1024;
constexpr float PixelsPerUnit = 100;
constexpr float ModelEffectSeconds = 3;

// Half the height above 1024 pixels, in units: a picture 1624 high gives 300 / 100 = 3, and one of
// 1024 or less gives 0.
float RaiseOf(Vec2 pictureSize) {
    return std::max(0.f, (pictureSize.y - UsualPictureHeight) * 0.5f) / PixelsPerUnit;
}

/// A picture of more than two views is panned to its quarters, a smaller one to its edges.
float ReachAlong(float picture, float view) {
    // With a view of 6, a picture of 20 gives 5, a quarter of it; one of 10 gives 5 - 3 = 2, where
    // its edge meets the view's.
    return picture * 0.5f > view ? picture * 0.25f : picture * 0.5f - view * 0.5f;
}

void PutOnStage(const Ref<Node>& node, const Ref<Node>& stage) {
    node->SetParent(stage);
    SceneNodeExtension::Reset(node);
    SceneNodeExtension::SetLayer(node, BookLayers::Scene);
}

} // namespace

REGISTER_COMPONENT(BookSceneMgr)

Ref<Node> BookSceneMgr::LoadBG(std::string name, bool download, bool loadLight) {
    // A name whose load failed has no object, so it is tried again.
    if (name == mBGName && mBGObject) return mBGObject;
    mBGName = name;
    if (mBGObject) ResLoader::DestroyObject(mBGObject);
    mSpriteRender = nullptr;
    if (loadLight) LoadLight();

    const auto loader = BookReaderMgr::Get()->storyResLoader;
    mBGObject = loader->LoadBG(name);
    if (mBGObject) {
        PlaceBG();
    } else if (!download) {
        Log::Error("Load scene failed:{0}", name);
    } else if (const std::string file = loader->BgResName(name); !file.empty()) {
        // Registered before the download is asked for, so it is in place however soon the file
        // comes.
        AddDownloadCB(file, {this, [this, name] { StartRoutine(LoadBGLater(name)); }});
        FileSystemMgr::Get()->TestDownloadFile(file, {this, &BookSceneMgr::OnDownloadFinished}, false);
    }
    return mBGObject;
}

void BookSceneMgr::PlaceBG() {
    const bool oldStyle = BookReaderMgr::Get()->IsOldStoryBook();
    PutOnStage(mBGObject, GetNode());
    mBGObject->SetPosition(BackgroundPosition);
    if (oldStyle) mBGObject->SetLocalScale(OldStyleScale);
    mBGObject->SetActive(true);
    mSpriteRender = mBGObject->GetInChildren<SpriteRenderer>();
    if (!oldStyle) SetBGHeight();
    LoadLights();
}

void BookSceneMgr::SetBGHeight() {
    if (!mSpriteRender || !mSpriteRender->GetSprite()) return;
    const Ref<Node> picture = mSpriteRender->GetNode();
    // A lone picture is the background's own node, which must stay behind the effects.
    const float depth = picture == mBGObject ? picture->LocalPosition().z : 0;
    // The depth has to be read before this reset, which would bring a lone picture forward from 10
    // to 0.
    SceneNodeExtension::Reset(picture);
    picture->SetLocalPosition({0, RaiseOf(PictureSize()), depth});
}

void BookSceneMgr::AddDownloadCB(const std::string& fileName, Action<> action) {
    mDicDownloadCb.Set(fileName, std::move(action));
}

void BookSceneMgr::OnDownloadFinished(Shared<DownloadFileInfo> downloadInfo) {
    if (downloadInfo->status != EResDownloadStatus::Success)
        return Log::Error("Download Failed={0}", downloadInfo->fileName);
    mDicDownloadCb.Get(downloadInfo->fileName)();
}

Routine BookSceneMgr::LoadBGLater(std::string name) {
    co_await EndOfFrame();
    // Another background may have been asked for meanwhile, and then this one is dropped. Download
    // is off, so a second failure is logged and does not start the download over.
    if (name == mBGName) LoadBG(name, false, true);
}

void BookSceneMgr::LoadLight() {
    if (!mDefaultLight) mDefaultLight = ResLoader::LoadFromAll("System/Blueprint/DefaultRoleLight");
}

void BookSceneMgr::UnloadLight() {
    if (mDefaultLight) ResLoader::DestroyObject(std::exchange(mDefaultLight, nullptr));
}

// Switches off the lights that came with the background; it loads none itself.
void BookSceneMgr::LoadLights() {
    if (!mBGObject) return;
    for (const auto& light : mBGObject->GetAllInChildren<Light>()) light->SetEnabled(false);
}

Vec2 BookSceneMgr::PictureSize() const {
    return mSpriteRender && mSpriteRender->GetSprite() ? mSpriteRender->GetSprite()->Size() : Vec2();
}

// Callers must have checked that there is a renderer. World bounds include the scale of old-style
// books, and the view is twice the orthographic size high, so the reach changes with the zoom.
Vec2 BookSceneMgr::Reach() const {
    const Vec2 picture = mSpriteRender->WorldBounds().Size();
    const float viewHeight = 2 * BookCamera::Get()->GetCameraSize();
    return {ReachAlong(picture.x, viewHeight * BookCamera::Get()->GetCameraAspect()),
            ReachAlong(picture.y, viewHeight)};
}

float BookSceneMgr::GetScenePos(EScenePos scenePos) const {
    const Vec2 picture = PictureSize();
    // Without a picture, or with one taller than wide, there is no side to pan to.
    if (picture.x == 0 || picture.x < picture.y) return offsetX;
    switch (scenePos) {
        case EScenePos::left: return -Reach().x;
        case EScenePos::right: return Reach().x;
        case EScenePos::top: return Reach().y;
        case EScenePos::bottom: return -Reach().y;
        default: return offsetX;
    }
}

float BookSceneMgr::GetVerticalScenePos(EScenePos scenePos) const {
    if (!mSpriteRender) return 0;
    if (scenePos == EScenePos::top) return GetPosY() + Reach().y;
    return scenePos == EScenePos::bottom ? GetPosY() - Reach().y : 0;
}

float BookSceneMgr::GetPosY() const {
    return PictureSize().y == 0 ? 0 : RaiseOf(PictureSize()) + BookCamera::Get()->GetCameraPosY();
}

float BookSceneMgr::GetRoleMaxOffset() const {
    return PictureSize().x > PictureSize().y ? 1 : 0;
}

Ref<Node> BookSceneMgr::LoadEffect(const std::string& name, float posX) {
    // An effect already on stage is returned where it stands, and posX is ignored.
    if (const Ref<Node> shown = mEffectList.Get(name)) return shown;
    const Ref<Node> effect = BookReaderMgr::Get()->storyResLoader->LoadEffect(name);
    if (!effect) return {};
    PutOnStage(effect, GetNode());
    effect->SetLocalPosition({posX, 0, 0});
    return mEffectList.Set(name, effect);
}

void BookSceneMgr::UnloadEffect(const std::string& name) {
    if (const Ref<Node> effect = mEffectList.Get(name)) ResLoader::DestroyObject(effect);
    mEffectList.Remove(name);
}

void BookSceneMgr::DelayUnloadEffect(const std::string& name, Action<> callback) {
    // The name and callback are captured by value, since the caller's references may be gone after
    // the 3 seconds.
    Delay::After(ModelEffectSeconds, {this, [this, name, callback] {
                                          UnloadEffect(name);
                                          callback();
                                      }});
}

// Loads nothing: the effect is a node within the background, found by its configured name and
// switched on or off.
void BookSceneMgr::LoadHangEffect(std::string_view name, bool open) {
    const auto row = BookContext::Current().configResList.FindRes(EResSubDir::effect, name);
    if (!mBGObject || !row) return;
    if (const Ref<Node> effect = SceneNodeExtension::FindObject(mBGObject, row->resName)) effect->SetActive(open);
}

} // namespace Zandrel
