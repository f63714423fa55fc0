#include "game/wardrobe/camera/WardrobeCamera.h"

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/io/Files.h"
#include "engine/motion/Tweens.h"
#include "game/kernel/device/PerfManager.h"
#include "game/kernel/util/Util.h"
#include "game/resources/ResLoader.h"
#include "game/social/ShareTexture.h"
#include "game/ui/UI.h"
#include "game/wardrobe/WardrobeConstant.h"
#include "game/wardrobe/WardrobeUtil.h"
#include "game/wardrobe/camera/CharacterEffect.h"

namespace Zandrel {
namespace {

constexpr float SlideSeconds = 0.5f;
constexpr float JpegQuality = 85;
/// Height over width of a 1080 × 1920 canvas, and how much taller a 1080 × 2360 one is.
constexpr float DesignRatio = 1.7777778f;
constexpr float TallSpan = 0.4074074f;
/// Above this height over width the saved photo moves the background along with the avatar; a 4:3 one keeps it.
constexpr float TallPhotoRatio = 1.3334f;
constexpr float CharacterCameraSize = 5;
constexpr float HeadCameraSize = 0.9f;
/// The head picture is a JPEG, so what lies around the face gets the head panels' own colour instead of black.
constexpr Color HeadBackground = Color::FromBytes(0x43, 0x2B, 0x68);
constexpr const char* CharacterLayer = "WardrobeCharacter";
constexpr const char* BackgroundLayer = "WardrobeBackground";
constexpr const char* WatermarkLayer = "WardrobeWatermark";
constexpr const char* MarksTemplate = "System/Blueprint/Wardrobe/WardrobeMarks";
/// How far above the photo's foot the watermark stands.
constexpr float WatermarkRise = 0.3f;

int ScreenWidth() {
    return int(UI::SCREEN_WIDTH);
}
int ScreenHeight() {
    return int(UI::SCREEN_HEIGHT);
}

} // namespace

REGISTER_COMPONENT(WardrobeCamera)

Ref<WardrobeCamera> WardrobeCamera::Create(const Ref<Node>& parent) {
    return Node::Create("WardrobeCamera", parent)->Add<WardrobeCamera>();
}

void WardrobeCamera::OnCreated() {
    mCharacterTrans = Node::Create("Character", GetNode());
    mCharacterTrans->SetLayer(Layers::Named(CharacterLayer));
    mBackgroundTrans = Node::Create("Background", GetNode());
    mBackgroundTrans->SetLayer(Layers::Named(BackgroundLayer));
    mCharacterCamera = MakeCamera("CharacterCamera", {CharacterLayer});
    mBackgroundCamera = MakeCamera("BackgroundCamera", {BackgroundLayer});
    mPhotoCamera = MakeCamera("PhotoCamera", {CharacterLayer, BackgroundLayer});
    mHeadCamera = MakeCamera("HeadCamera", {CharacterLayer});
    mHeadCamera->SetOrthographicSize(HeadCameraSize);
    mHeadCamera->SetBackgroundColor(HeadBackground);
    mHeadCameraNode = mHeadCamera->GetNode();
    SetCharacterScaleBySex(ESexType::female);
    AdaptationBg();
    PlaceMarks();
}

// The logo sits at the character camera's lower right corner; the watermark across the foot of the photo, on a layer
// of its own that only the photo camera sees.
void WardrobeCamera::PlaceMarks() {
    const Ref<Node> marks = ResLoader::LoadFromAll(MarksTemplate, GetNode());
    if (!marks) return;
    marks->SetLayerRecursively(Layers::Named(CharacterLayer));
    mWatermark = marks->FindDescendant("watermark");
    mLogoMark = marks->FindDescendant("logoMark");
    PlaceLogo(1);
    if (!mWatermark) return;
    const Vec3 camera = GetNode()->Position();
    mWatermark->SetLayerRecursively(Layers::Named(WatermarkLayer));
    mWatermark->SetPosition({camera.x, camera.y - CharacterCameraSize + WatermarkRise, 0});
}

// The character camera's view is square, the photo's as narrow as the screen: the logo moves into the corner of the
// view that is filming, or the photo would cut it off at its right edge.
void WardrobeCamera::PlaceLogo(float aspect) {
    if (!mLogoMark) return;
    const Vec3 camera = GetNode()->Position();
    const float size = CharacterCameraSize;
    mLogoMark->SetPosition({camera.x + size * aspect + logoOffsetX, camera.y - size + logoOffsetY, 0});
}

// The background covers the background camera's view, and the slide to the preview position, at any screen shape.
void WardrobeCamera::AdaptationBg() {
    constexpr float PixelsPerUnit = 100, CoveredWidth = 1582.5f, BaseScale = 1.875f;
    const float aspect = 1; // the background texture is square
    const float width =
        2 * CharacterCameraSize * PixelsPerUnit * aspect + 2 * std::abs(femaleCharacterPosX * PixelsPerUnit);
    mBackgroundTrans->SetLocalScale(width <= CoveredWidth ? BaseScale : width / CoveredWidth * BaseScale);
}

Ref<Camera> WardrobeCamera::MakeCamera(std::string_view name, std::initializer_list<std::string_view> layers) {
    const Ref<Camera> camera = Node::Create(std::string(name), GetNode())->Add<Camera>();
    camera->SetOrthographicSize(CharacterCameraSize);
    camera->SetCullingMask(Layers::Mask(layers));
    camera->SetBackgroundColor(Color::Clear());
    // Each films only when asked or once it has a texture.
    camera->SetEnabled(false);
    return camera;
}

float WardrobeCamera::AdaptationPosY(float designY, float heightOffset) {
    const float ratio = float(ScreenHeight()) / float(ScreenWidth());
    const float extra = ratio <= DesignRatio ? 0 : heightOffset / TallSpan * (ratio - DesignRatio);
    Vec3 position = mCharacterTrans->LocalPosition();
    position.y = designY + extra;
    mCharacterTrans->SetLocalPosition(position);
    return extra;
}

void WardrobeCamera::SetCharacterScaleBySex(ESexType sex) {
    const bool male = sex == ESexType::male;
    Vec3 position = mCharacterTrans->LocalPosition();
    position.x = male ? maleCharacterPosX : femaleCharacterPosX;
    mCharacterTrans->SetLocalPosition(position);
    const float extra =
        AdaptationPosY(male ? maleCharacterPosY : femaleCharacterPosY, male ? malePosOffsetY : femalePosOffsetY);
    const Vec2 head = male ? mMaleHeadCameraPos : mHeadCameraPos;
    mHeadCameraNode->SetLocalPosition({head.x, head.y + extra, 0});
    const float scale = male ? mMaleCharacterScale : mCharacterScale;
    mCharacterTrans->SetLocalScale({-scale, scale, mCharacterTrans->LocalScale().z});
}

void WardrobeCamera::MoveToPreviewPos() {
    Slide(0, -femaleCharacterPosX);
}

void WardrobeCamera::MoveToNormal() {
    Slide(femaleCharacterPosX, 0);
}

// The trailing sparks would streak across the screen with the avatar: they stop, and start again once it is there.
void WardrobeCamera::Slide(float characterX, float backgroundX) {
    if (mCharacterEffect) mCharacterEffect->StopEmittingAndClear();
    Tweens::MoveX(mCharacterTrans, characterX, SlideSeconds);
    Tweens::MoveX(mBackgroundTrans, backgroundX, SlideSeconds).OnComplete({this, [this] {
                                                                               if (mCharacterEffect)
                                                                                   mCharacterEffect->PlayCurLevel();
                                                                           }});
}

void WardrobeCamera::LoadEffect() {
    if (mCharacterEffect) return;
    if (const auto perf = PerfManager::Get(); perf && perf->GetPerformanceLevel() == EPerfLevel::Low) return;
    mCharacterEffect = ResLoader::LoadFromAll<CharacterEffect>(CharacterEffect::TemplatePath, mCharacterTrans);
    if (!mCharacterEffect) return;
    const Ref<Node> effect = mCharacterEffect->GetNode();
    effect->SetLayerRecursively(Layers::Named(CharacterLayer));
    // Unit size whatever the avatar's scale, and never mirrored with it.
    const Vec3 scale = mCharacterTrans->LocalScale();
    const float size = std::abs(scale.x) > 0 ? std::abs(scale.x) : 1.f;
    effect->SetLocalScale(Vec3{-1 / size * (scale.x < 0 ? 1.f : -1.f), 1 / size, effect->LocalScale().z});
    mCharacterEffect->PlayEffect(0);
}

void WardrobeCamera::SetEffectActive(bool active) {
    mEffectActive = active;
    if (!active) m_effectLevel = 0;
    if (active) LoadEffect();
    if (mCharacterEffect) mCharacterEffect->GetNode()->SetActive(active);
}

void WardrobeCamera::ChangeEffectLevel(int level) {
    if (!mEffectActive) return;
    m_effectLevel = level;
    if (mCharacterEffect && mCharacterEffect->GetNode()->IsActiveSelf()) mCharacterEffect->PlayEffect(level);
}

// The character camera films only into the role texture, which nothing else paints, so whatever mode is asked it
// starts each picture transparent: a mode that kept the last picture would leave every outfit, sex and position it
// showed behind the current one.
void WardrobeCamera::ChangeCameraClearFlags(int /*flags*/) {
    mCharacterCamera->SetClears(true);
}

Shared<RenderTexture> WardrobeCamera::GetRoleTexture(const Rect& part) {
    FilmPart(mCharacterCamera, mRoleTexture, part);
    mCharacterCamera->SetEnabled(true);
    if (!GetNode()->IsActiveSelf()) GetNode()->SetActive(true);
    return mRoleTexture.texture;
}

Shared<RenderTexture> WardrobeCamera::GetBackgroundTexture(const Rect& part) {
    FilmPart(mBackgroundCamera, mBackgroundTexture, part);
    mBackgroundCamera->SetEnabled(true);
    return mBackgroundTexture.texture;
}

// The camera moves to the middle of the part and sees just its height, so that the part's pixels are those that the
// whole view's picture would hold there. Whoever still holds the old texture sees it clear.
void WardrobeCamera::FilmPart(const Ref<Camera>& camera, Film& film, const Rect& part) {
    if (film.texture && film.part == part) {
        camera->SetTarget(film.texture);
        return;
    }
    const float side = float(ScreenHeight());
    const Rect wanted = part.Intersection(WholeView);
    film.left = int(std::floor(wanted.min.x * side));
    film.bottom = int(std::floor(wanted.min.y * side));
    const int width = std::max(1, int(std::ceil(wanted.max.x * side)) - film.left);
    const int height = std::max(1, int(std::ceil(wanted.max.y * side)) - film.bottom);
    film.part = part;
    if (film.texture) film.texture->Release();
    film.texture = RenderTexture::Temporary(width, height);
    const float unitsPerPixel = 2 * CharacterCameraSize / side;
    camera->GetNode()->SetLocalPosition({(film.left + width / 2.f) * unitsPerPixel - CharacterCameraSize,
                                         (film.bottom + height / 2.f) * unitsPerPixel - CharacterCameraSize, 0});
    camera->SetOrthographicSize(height / 2.f * unitsPerPixel);
    camera->SetTarget(film.texture);
}

Rect WardrobeCamera::Film::UvOf(const Rect& view) const {
    if (!texture) return view;
    const float side = float(ScreenHeight()), width = float(texture->Width()), height = float(texture->Height());
    return {{(view.min.x * side - left) / width, (view.min.y * side - bottom) / height},
            {(view.max.x * side - left) / width, (view.max.y * side - bottom) / height}};
}

std::string WardrobeCamera::RenderToJpeg(const Ref<Camera>& camera, Shared<RenderTexture>& texture, int width,
                                         int height, const std::string& name) {
    RenderInto(camera, texture, width, height);
    return WardrobeUtil::SaveRenderTextureToJPG(*texture, WardrobeUtil::WardrobeImageFolder(), name);
}

void WardrobeCamera::RenderInto(const Ref<Camera>& camera, Shared<RenderTexture>& texture, int width, int height) {
    if (!texture) {
        texture = RenderTexture::Temporary(width, height);
        camera->SetTarget(texture);
    }
    camera->Render();
}

Bitmap WardrobeCamera::RenderToPixels(const Ref<Camera>& camera, Shared<RenderTexture>& texture, int width,
                                      int height) {
    RenderInto(camera, texture, width, height);
    return ReadBack(*texture);
}

// The camera has just painted the picture. A render texture's own read-back first draws the whole scene when anything
// changed, and the photo's slide and slide back always change it: the screen and the avatar's two squares would be
// painted again for nothing, twice a save.
Bitmap WardrobeCamera::ReadBack(RenderTexture& texture) {
    return texture.Texture::ReadPixels();
}

std::string WardrobeCamera::EncodeJpeg(const Bitmap& pixels) {
    return pixels.EncodeJpeg(int(JpegQuality));
}

void WardrobeCamera::RenderPhoto(bool backgroundOnlyWhenTall) {
    const bool tall = !backgroundOnlyWhenTall || float(ScreenHeight()) / float(ScreenWidth()) > TallPhotoRatio;
    Vec3 character = mCharacterTrans->LocalPosition();
    mCharacterTrans->SetLocalPosition({0, character.y, character.z});
    PlaceLogo(float(ScreenWidth()) / float(ScreenHeight()));
    if (tall) mBackgroundTrans->SetLocalPosition({-femaleCharacterPosX, 0, 0});
    if (!mPhotoTexture) {
        mPhotoTexture = RenderTexture::Temporary(ScreenWidth(), ScreenHeight());
        mPhotoCamera->SetTarget(mPhotoTexture);
    }
    // The background first and the avatar over it: a background image and the lowest body layer share an order.
    const bool clears = mPhotoCamera->Clears();
    mPhotoCamera->SetCullingMask(Layers::Mask({BackgroundLayer}));
    mPhotoCamera->Render();
    mPhotoCamera->SetClears(false);
    mPhotoCamera->SetCullingMask(Layers::Mask({CharacterLayer, WatermarkLayer}));
    mPhotoCamera->Render();
    mPhotoCamera->SetClears(clears);
    mPhotoCamera->SetCullingMask(Layers::Mask({CharacterLayer, BackgroundLayer}));
    mCharacterTrans->SetLocalPosition({femaleCharacterPosX, character.y, character.z});
    if (tall) mBackgroundTrans->SetLocalPosition({0, 0, 0});
    PlaceLogo(1);
}

std::string WardrobeCamera::GetWholePhotoPNG() {
    std::string bytes = EncodeJpeg(RenderWholePhoto());
    Files::WriteLater(WardrobeUtil::PhotoPath(), bytes);
    return bytes;
}

Bitmap WardrobeCamera::RenderWholePhoto() {
    RenderPhoto(true);
    Bitmap pixels = ReadBack(*mPhotoTexture);
    ReleasePhoto();
    return pixels;
}

// The caller keeps the photo's target: the next photo takes a new one.
Shared<RenderTexture> WardrobeCamera::GetWholePhotoTexture() {
    RenderPhoto(false);
    WardrobeUtil::SaveRenderTextureToJPG(*mPhotoTexture, WardrobeUtil::WardrobeImageFolder(),
                                         WardrobeUtil::PhotoName());
    mPhotoCamera->SetTarget(nullptr);
    return std::exchange(mPhotoTexture, nullptr);
}

Shared<RenderTexture> WardrobeCamera::GetRenderHead() {
    RenderToJpeg(mHeadCamera, mHeadTexture, WardrobeConstant::HEAD_SIZE, WardrobeConstant::HEAD_SIZE,
                 WardrobeUtil::HeadName());
    return mHeadTexture;
}

Bitmap WardrobeCamera::RenderHead() {
    return RenderToPixels(mHeadCamera, mHeadTexture, WardrobeConstant::HEAD_SIZE, WardrobeConstant::HEAD_SIZE);
}

// The shared picture moves the background along with the avatar on every screen shape, so that the avatar stands
// before it as the player sees them together.
Shared<ShareTexture> WardrobeCamera::GetShareTexture() {
    RenderPhoto(false);
    Shared<ShareTexture> picture = Util::GetShareTexture(*mPhotoTexture);
    ReleasePhoto();
    return picture;
}

// A screen-sized target is rendered a few times a visit; between them it would only hold memory.
void WardrobeCamera::ReleasePhoto() {
    if (!mPhotoTexture) return;
    mPhotoCamera->SetTarget(nullptr);
    mPhotoTexture->Release();
    mPhotoTexture = nullptr;
}

std::string WardrobeCamera::GetHeadPNG() {
    return RenderToJpeg(mHeadCamera, mHeadTexture, WardrobeConstant::HEAD_SIZE, WardrobeConstant::HEAD_SIZE,
                        WardrobeUtil::HeadName());
}

void WardrobeCamera::OnDeactivated() {
    for (const Shared<RenderTexture>& texture : {mRoleTexture.texture, mBackgroundTexture.texture})
        if (texture) texture->Release();
}

bool WardrobeCamera::Release() {
    const auto release = [](const Ref<Camera>& camera, Shared<RenderTexture>& texture) {
        if (!texture) return;
        camera->SetTarget(nullptr);
        camera->SetEnabled(false);
        texture->Release();
        texture = nullptr;
    };
    release(mCharacterCamera, mRoleTexture.texture);
    release(mBackgroundCamera, mBackgroundTexture.texture);
    release(mPhotoCamera, mPhotoTexture);
    release(mHeadCamera, mHeadTexture);
    return true;
}

} // namespace Zandrel
