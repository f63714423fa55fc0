/*
 * Loads a book cover as separate pieces and reveals them together. SetProperty clears the panel,
 * stores the request and lets DownLoadCover choose the animated or the still branch. The branch
 * sets how many pieces it waits for, then asks for them, and each piece's callback hands a show
 * step to Arrive, which holds the steps until the count is full. ResetCover raises m_generation,
 * and callbacks that carry an older number return without touching the panel. The animated branch
 * ends in PlayCoverAnim, which also fits the spine, its background and the side fills to the
 * screen.
 */
#include "game/lobby/covers/UIBigCoverPanel.h"

#include "engine/canvas/Clip.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/images/RawImage.h"
#include "engine/gfx/Texture.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/skeleton/SkeletonData.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/config/Config.h"
#include "game/config/lobby/ConfigBookCover.h"
#include "game/kernel/device/PerfManager.h"
#include "game/lobby/covers/UIBookIcon.h"
#include "game/lobby/covers/UIBookSpine.h"
#include "game/lobby/covers/UIBookTitlePos.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/ui/UI.h"

namespace Zandrel {

REGISTER_COMPONENT(UIBigCoverPanel)

namespace {

constexpr auto CoverAnimation = "logo3";
constexpr auto PadSprite = "achievement_img_bottom01";
constexpr auto PadMaterial = "System/Material/gaussian_blur_pad";
constexpr float NarrowestAspect = 0.75f;
constexpr float FadeSeconds = 0.75f;
constexpr int PreloadPriority = 255;

bool SpinesAllowed() {
    const Ref<PerfManager> perf = PerfManager::Get();
    return !perf || perf->IsEnableSpineCover();
}

void Hide(const Ref<UIBookIcon>& icon) {
    icon->ResetCover();
    icon->SetActive(false);
}

} // namespace

void UIBigCoverPanel::SetProperty(const Shared<DataOfficialBook>& book, bool banner, float scale, int priority,
                                  Action<> doneCallback) {
    if (!book) return Log::Warning("书信息book为空");
    SetProperty(book->m_iId, book->m_sGlobalName, book->m_titlePos, banner, scale, priority, std::move(doneCallback));
}

// The reset comes before the fields are stored, because it clears m_userCallback and would drop
// the new callback if it came later. An empty name returns ahead of it: the former cover and its
// load stay as they were, and doneCallback is dropped without a call.
void UIBigCoverPanel::SetProperty(int id, const std::string& globalName, int pos, bool banner, float scale,
                                  int priority, Action<> doneCallback) {
    if (globalName.empty()) return Log::Warning("书信息book为空");
    ResetCover();
    bookId = id;
    bookGlobalName = globalName;
    titlePos = pos;
    isBanner = banner;
    titleScale = scale;
    mPriority = priority;
    m_userCallback = std::move(doneCallback);
    DownLoadCover();
}

void UIBigCoverPanel::ResetCover() {
    ++m_generation;
    for (const Ref<UIBookIcon>& icon : {staticCoverBg, coverBg, coverTitle}) Hide(icon);
    // Clear destroys the loaded object but does not outdate a running load; StopCallback does
    // that, so both are needed here.
    spineCover->StopCallback();
    spineCover->Clear();
    spineCover->SetActive(false);
    m_doneCallback.clear();
    m_userCallback = {};
    m_iCoverNeedLoadCount = m_iCoverCurLoadCount = 0;
    if (m_padPanelTransform) m_padPanelTransform->SetActive(false);

    const float ratio = GetCoverToScreenRatio();
    GetDesignToScreenRatio();
    staticCoverBg->GetNode()->SetLocalScale(ratio);
    if (imgDefaultCover) {
        if (!imgDefaultCover->GetTexture())
            imgDefaultCover->SetTexture(
                ResLoader::LoadTexture(UIBookIcon::LoadingPicture(BookIconLoadingImg::cover_img_loading)));
        imgDefaultCover->SetActive(enableDefaultCover);
        imgDefaultCover->GetNode()->SetLocalScale(ratio);
    }
}

// A built-in blueprint with spines allowed ends the method at once; a path found in both file
// lists plays from the asset root; everything else gets the still cover. A cover that is only in
// the net file list is thus still this time and, with bDownLoad set, fetched for later.
void UIBigCoverPanel::DownLoadCover() {
    const Ref<FileSystemMgr> files = FileSystemMgr::Get();
    const std::string spinePath = UIBookSpine::CoverPath(bookGlobalName);
    const Ref<FileSystem> assets = files ? files->assetFileSystem() : Ref<FileSystem>();
    const bool listed = assets && assets->IsFileExistInNetFileList(spinePath);
    const bool current = assets && assets->IsFileExistsInFileList(spinePath);
    const std::string internal = Config::Get()->resources_book_cover->GetLocalCoverPath(bookGlobalName);
    const bool builtIn = !internal.empty() && ResLoader::LoadBlueprint(internal);
    const bool spines = enableSpine && SpinesAllowed();

    if (builtIn && spines) return ShowSpineCover(true);
    if (listed && current && spines)
        ShowSpineCover(false);
    else
        ShowStaticCover();

    // listed can only be true when files was found, so files needs no null check past this line.
    if (!listed || builtIn || current || !bDownLoad) return;
    // Fetched now, shown the next time.
    files->LoadFileFromAsset(spinePath, {}, PreloadPriority);
    files->LoadFileFromDiskAB(Format("Books/{0}/cover/bg_{0}", bookGlobalName), {}, PreloadPriority);
    const std::string title =
        UIBookIcon::ShownImagePath(bookGlobalName, EBookResUrlType::title, UserData().m_curLanguage.value());
    if (!title.empty()) files->LoadFileFromDiskAB(title, {}, PreloadPriority);
}

// Waits for the background, the animation and, with enableTitle, the title: 3 pieces or 2. The
// count is set before the first request because a built-in picture calls back inside SetProperty;
// Arrive would then compare with the 0 left by ResetCover and show that piece alone.
void UIBigCoverPanel::ShowSpineCover(bool isInternal) {
    m_IsShowSpineCover = true;
    m_iCoverNeedLoadCount = enableTitle ? 3 : 2;
    const int generation = m_generation;
    const auto fresh = [this, generation] { return generation == m_generation; };

    coverBg->SetProperty(bookGlobalName, EBookResUrlType::bigCoverSpineBg, ELanguageType::EN,
                         {this,
                          [this, fresh](Ref<UIBookIcon> icon, bool loaded) {
                              if (!fresh()) return;
                              // A failed piece arrives too; its step just returns and leaves the
                              // icon hidden. Otherwise the count would never fill and the other
                              // pieces would stay hidden.
                              Arrive({this, [this, icon, loaded] {
                                          if (!loaded || !icon->rawImage) return;
                                          icon->rawImage->SetNativeSize();
                                          icon->SetActive(true);
                                      }});
                          }},
                         mPriority);
    const UIBookSpine::OnFinished spineDone{this, [this, fresh](Ref<UIBookSpine>) {
                                                if (fresh()) Arrive({this, [this] { PlayCoverAnim(CoverAnimation); }});
                                            }};
    spineCover->SetActive(true);
    isInternal ? spineCover->SetPropertyFromInternal(bookGlobalName, spineDone)
               : spineCover->SetProperty(bookGlobalName, spineDone);
    if (!enableTitle) return;
    coverTitle->SetPropertyCurLanguage(bookGlobalName, EBookResUrlType::title,
                                       {this,
                                        [this, fresh](Ref<UIBookIcon> icon, bool loaded) {
                                            if (!fresh()) return;
                                            Arrive({this, [this, icon, loaded] {
                                                        if (!loaded || !icon->rawImage) return;
                                                        icon->SetActive(true);
                                                        icon->rawImage->SetNativeSize();
                                                        icon->OwnNode().GetOrAdd<UIBookTitlePos>()->RefreshShow(
                                                            titlePos, titleScale, isBanner, isFullScreen,
                                                            m_padShieldWidth);
                                                    }});
                                        }},
                                       mPriority);
}

void UIBigCoverPanel::ShowStaticCover() {
    m_IsShowSpineCover = false;
    m_iCoverNeedLoadCount = enableTitle ? 2 : 1;
    const int generation = m_generation;
    staticCoverBg->SetProperty(bookGlobalName, staticBookCoverType, ELanguageType::EN,
                               {this,
                                [this, generation](Ref<UIBookIcon> icon, bool loaded) {
                                    if (generation != m_generation) return;
                                    Arrive({this, [this, icon] {
                                                // The loaded flag is not consulted: after a failed
                                                // load the raw image still holds the icon's
                                                // placeholder, and that is shown instead.
                                                if (!icon->rawImage || !icon->rawImage->GetTexture()) return;
                                                icon->SetActive(true);
                                                icon->rawImage->SetNativeSize();
                                                if (enableStaticFadeAnim && icon->isDownload) PlayStaticFadeAnimation();
                                            }});
                                }},
                               mPriority);
    if (!enableTitle) return;
    coverTitle->SetPropertyCurLanguage(bookGlobalName, EBookResUrlType::title,
                                       {this,
                                        [this, generation](Ref<UIBookIcon> icon, bool loaded) {
                                            if (generation != m_generation) return;
                                            Arrive({this, [this, icon, loaded] {
                                                        if (!loaded || !icon->rawImage) return;
                                                        icon->SetActive(true);
                                                        icon->rawImage->SetNativeSize();
                                                        icon->OwnNode().GetOrAdd<UIBookTitlePos>()->RefreshShow(
                                                            titlePos, titleScale, isBanner, isFullScreen, 0);
                                                    }});
                                        }},
                                       mPriority);
}

// Goes by what is active, so after a reset and until the show steps have run it gives the default
// cover, or an empty reference when that is off or unset.
Ref<RawImage> UIBigCoverPanel::ShownPicture() const {
    const Ref<UIBookIcon> shown = m_IsShowSpineCover ? coverBg : staticCoverBg;
    if (shown && shown->IsActiveSelf() && shown->rawImage) return shown->rawImage;
    return imgDefaultCover && imgDefaultCover->IsActiveSelf() ? Ref<RawImage>(imgDefaultCover) : Ref<RawImage>();
}

void UIBigCoverPanel::Arrive(Action<> show) {
    m_doneCallback.push_back(std::move(show));
    // With 3 pieces needed, the first two calls only store their step; the third brings the count
    // to 3 and goes on.
    if (++m_iCoverCurLoadCount < m_iCoverNeedLoadCount) return;
    // The caller first, then the pieces in the order they came, all in this frame.
    List<Action<>> steps = std::exchange(m_doneCallback, {});
    // Steps and callback have both left their members when the call is made, so a callback that
    // starts another load cannot clear the list being walked. The pieces are still hidden at that
    // moment.
    if (const Action<> done = std::exchange(m_userCallback, {})) done();
    for (const Action<>& step : steps) step();
}

void UIBigCoverPanel::PlayCoverAnim(const std::string& animName) {
    spineCover->SetActive(true);
    const Ref<SkeletonGraphic> skeleton = spineCover->skeletonGraphic();
    if (!skeleton) {
        if (!bookGlobalName.empty()) Log::Warning("封面动画的skeletonGraphic组件为空 {}", bookGlobalName);
        return;
    }
    if (!skeleton->HasSkeleton()) return;
    // Pose and tracks are cleared first so that nothing of an animation played before carries over
    // into the looped one.
    skeleton->GetSkeleton().SetToSetupPose();
    skeleton->Tracks().ClearAll();
    skeleton->SetStartingAnimation(animName, true);
    skeleton->Play(animName, true, 0);
    SetSpineProperty(animName);
}

void UIBigCoverPanel::SetSpineProperty(const std::string& animName) {
    const float r = GetDesignToScreenRatio();
    const Ref<Node> spine = spineCover->spineObject();
    const Ref<SkeletonGraphic> skeleton = spineCover->skeletonGraphic();
    if (!spine || !skeleton) return;
    spine->SetLocalScale(r);
    // Shifts by half the width lost or gained through scaling: at r = 0.75 the design width of
    // 1080 shrinks to 810 and x becomes 135; at r = 1.25 it grows to 1350 and x becomes -135.
    spine->SetAnchoredPosition({(DesignScreen.x * r - DesignScreen.x) * -0.5f, spine->AnchoredPosition().y});

    const int bone = skeleton->Data()->FindBone(animName + "_bg");
    const Ref<Node> background = coverBg->GetNode();
    if (bone < 0) {
        Log::Warning("封面动画 {} 的 bgBone 为空", animName);
    } else {
        const Affine& matrix = skeleton->GetSkeleton().BoneMatrix(bone);
        // The axis lengths are the bone's scale with its rotation left out: an xAxis of (0.6, 0.8)
        // gives a scale of 1.
        const Vec2 scale{matrix.xAxis.Length(), matrix.yAxis.Length()};
        // At r = 0.75 a bone origin of (100, 200) is multiplied by 0.75 * 1.113402, about 0.835,
        // giving about (83.5, 167), and the bone's scale is kept. At r = 1.25 the same origin
        // becomes (100, 250), and the scale is multiplied by 1.25.
        if (r < 1) {
            background->SetAnchoredPosition(matrix.origin * (r * CoverToDesignWidth));
            background->SetLocalScale(Vec3{scale.x, scale.y, 1});
        } else {
            background->SetAnchoredPosition({matrix.origin.x, matrix.origin.y * r});
            background->SetLocalScale(Vec3{scale.x * r, scale.y * r, 1});
        }
    }
    if (r >= 1 || !isFullScreen) return;
    // Half of what is left beside a 3:4 area of full height: a 2000 x 2000 screen leaves (2000 -
    // 1500) / 2 = 250 on each side. At 3:4 or narrower the result is 0 or less and no fills are
    // laid.
    const float pad = (UI::SCREEN_WIDTH - UI::SCREEN_HEIGHT * NarrowestAspect) / 2;
    if (pad <= 0) return;
    if (!m_padInit) BuildSideFills(pad);
    PlaceSideFills();
}

// Runs once per panel, guarded by m_padInit, so the strips keep the width of that first call. Each
// side gets a clipped strip that holds the background copy, and a shade of the same size.
void UIBigCoverPanel::BuildSideFills(float padWidth) {
    m_padInit = true;
    m_padShieldWidth = padWidth;
    m_padPanelTransform = Node::Create("padPanel", GetNode());
    m_padPanelTransform->FillParent();
    const Shared<Sprite> frame = UIAtlasMgr::Get()->GetSpriteByName(PadSprite, EAtlasType::NineGrid);
    const Shared<Material> blur = ResLoader::LoadMaterial(PadMaterial);
    for (const bool left : {true, false}) {
        const Vec2 corner{left ? 0.f : 1.f, 1};
        const Ref<Node> side = Node::Create(left ? "padLeft" : "padRight", m_padPanelTransform);
        side->SetAnchors(corner, corner);
        side->SetPivot(corner);
        side->SetSize({padWidth, UI::SCREEN_HEIGHT});
        side->Add<Clip>();
        const Ref<Node> shade = Node::Create(left ? "padLeftShade" : "padRightShade", m_padPanelTransform);
        shade->SetAnchors(corner, corner);
        shade->SetPivot(corner);
        shade->SetSize({padWidth, UI::SCREEN_HEIGHT});
        const Ref<Image> look = shade->Add<Image>();
        look->SetSprite(frame);
        if (blur) look->SetMaterial(blur);
        const Ref<RawImage> copy = Node::Create("fill", side)->Add<RawImage>();
        (left ? m_padLeftImage : m_padRightImage) = copy;
    }
}

// Lines the copies up with the background, then moves them outward over the gaps beside it. With x
// = 1000, half = 800 and a screen 2000 wide, the background spans 200 to 1800, so the left copy
// moves by -200 and the right one by +200. A side without a gap keeps its copy in place.
void UIBigCoverPanel::PlaceSideFills() {
    m_padPanelTransform->SetActive(true);
    const Ref<RawImage> source = coverBg->rawImage;
    if (!source) return;
    const Node& background = source->OwnNode();
    for (const Ref<RawImage>& copy : {m_padLeftImage, m_padRightImage}) {
        copy->SetTexture(source->GetTexture());
        copy->SetNativeSize();
        copy->GetNode()->SetLocalScale(background.LocalScale());
        copy->GetNode()->SetPosition(background.Position());
    }
    const float x = background.AnchoredPosition().x;
    const float half = background.Size().x * background.LocalScale().x * 0.5f;
    if (x - half > 0)
        m_padLeftImage->GetNode()->SetLocalPosition(m_padLeftImage->GetNode()->LocalPosition() - Vec3{x - half, 0, 0});
    if (UI::SCREEN_WIDTH > x + half)
        m_padRightImage->GetNode()->SetLocalPosition(m_padRightImage->GetNode()->LocalPosition() +
                                                     Vec3{UI::SCREEN_WIDTH - (x + half), 0, 0});
}

void UIBigCoverPanel::PlayStaticFadeAnimation() {
    for (const Ref<UIBookIcon>& icon : {staticCoverBg, coverTitle}) {
        const Ref<RawImage> picture = icon->rawImage;
        if (!picture) continue;
        // An earlier fade is ended first, or it would go on changing the same alpha as the new
        // one.
        Tweens::Kill(picture);
        picture->SetAlpha(0);
        Tweens::Fade(picture, 1, FadeSeconds);
    }
}

Vec2 UIBigCoverPanel::ReferenceSize() const {
    if (isFullScreen) return {UI::SCREEN_WIDTH, UI::SCREEN_HEIGHT};
    const Ref<Node> parent = OwnNode().Parent();
    return parent ? parent->Size() : OwnNode().Size();
}

// Zero means not yet worked out. Without a UI it answers 1 and stores nothing, so a later call can
// still compute; once stored, changes to FixScale or isFullScreen have no effect. A full-screen
// panel at 1080 x 1920 has ratios of about 1.113 and 1.446: FixScale takes the larger, which fills
// the screen, otherwise the smaller fits inside it.
float UIBigCoverPanel::GetCoverToScreenRatio() {
    if (m_fCoverToScreenRadio != 0 || !UI::Get()) return m_fCoverToScreenRadio == 0 ? 1 : m_fCoverToScreenRadio;
    const Vec2 size = ReferenceSize();
    const float across = size.x / CoverSize.x, down = size.y / CoverSize.y;
    m_fCoverToScreenRadio = FixScale ? std::max(across, down) : std::min(across, down);
    return m_fCoverToScreenRadio;
}

float UIBigCoverPanel::GetDesignToScreenRatio() {
    if (m_fDesignToScreenRadio != 0 || !UI::Get()) return m_fDesignToScreenRadio == 0 ? 1 : m_fDesignToScreenRadio;
    if (!FixScale) return m_fDesignToScreenRadio = 1;
    const Vec2 size = isFullScreen ? Vec2{UI::SCREEN_WIDTH, UI::SCREEN_HEIGHT} : DesignScreen;
    m_fDesignToScreenRadio = (size.y / size.x) / DesignAspect;
    return m_fDesignToScreenRadio;
}

void UIBigCoverPanel::OnDeactivated() {
    if (hideImmediatelyDestory) spineCover->Clear();
}

void UIBigCoverPanel::OnDestroyed() {
    spineCover->Clear();
}

} // namespace Zandrel
