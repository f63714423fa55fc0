#include "engine/canvas/text/Label.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture.h"
#include "engine/io/Files.h"
#include "engine/motion/particles/Particles.h"
#include "game/kernel/LevelStartor.h"
#include "game/platform/bridge/HostBridge.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/social/ShareTexture.h"
#include "game/support/GameTest.h"
#include "game/support/InstalledContent.h"
#include "game/ui/UI.h"
#include "game/wardrobe/WardrobeTest.h"
#include "game/wardrobe/WardrobeUtil.h"
#include "game/wardrobe/camera/CharacterEffect.h"
#include "game/wardrobe/camera/WardrobeCamera.h"
#include "game/wardrobe/windows/share/UIWardrobeShareWindow.h"
#include "standin/host/Host.h"
#include "standin/host/Phone.h"

namespace Zandrel {
namespace {

/// A rig filming one opaque square in the middle of its role texture.
class WardrobeCameraTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        camera = WardrobeCamera::Create(Node::Create("Rig"));
        role = camera->GetRoleTexture();
        square = Node::Create("Square", camera->CharacterParent());
        square->SetLayer(camera->CharacterParent()->Layer());
        square->Add<SpriteRenderer>()->SetSprite(
            Sprite::FromTexture(Texture::FromBitmap(Bitmap(100, 100, Color(1, 0, 0, 1)))));
        square->SetPosition({0, 0, 0});
    }
    /// The role texture's middle pixel, drawn afresh.
    Color Middle() const {
        Display::Draw();
        const Bitmap picture = role->ReadPixels();
        return picture.GetPixel(picture.Width() / 2, picture.Height() / 2);
    }

    Ref<WardrobeCamera> camera;
    Shared<RenderTexture> role;
    Ref<Node> square;
};

// Once the wardrobe has loaded, the character camera is set to keep depth only. What it painted before, another
// outfit, the other sex or the avatar before the slide to the preview, must not stay in the role texture.
TEST_F(WardrobeCameraTest, TheRoleTextureKeepsNothingOfAnEarlierPicture) {
    ASSERT_GT(Middle().a, 0.9f);
    for (const int flags : {WardrobeCamera::ClearDepth, WardrobeCamera::ClearNothing, WardrobeCamera::ClearColor}) {
        camera->ChangeCameraClearFlags(flags);
        square->SetPosition({0, 0, 0});
        ASSERT_GT(Middle().a, 0.9f) << flags;
        square->SetPosition({3, 3, 0});
        EXPECT_EQ(Middle().a, 0) << "mode " << flags << " left the square where it was";
    }
}

// While no screen shows the avatar the rig is hidden, and its two square pictures give their memory back; shown again,
// it draws them again.
TEST_F(WardrobeCameraTest, AHiddenRigHoldsNoPictureMemoryAndDrawsAgainWhenShown) {
    const Shared<RenderTexture> background = camera->GetBackgroundTexture();
    ASSERT_GT(Middle().a, 0.9f);
    ASSERT_TRUE(role->IsUploaded() && background->IsUploaded());

    camera->OwnNode().SetActive(false);
    EXPECT_FALSE(role->IsUploaded());
    EXPECT_FALSE(background->IsUploaded());

    EXPECT_EQ(camera->GetRoleTexture(), role);
    EXPECT_GT(Middle().a, 0.9f) << "the avatar was not drawn again";
}

// A screen that shows only part of the avatar's view gets a texture of just that part, rounded out to whole pixels,
// holding the pixels that a camera filming the whole view at the rig holds there, not the view squeezed into it or
// moved; the whole view's texture gives its memory back. The part's edges fall between pixels, and the picture is a
// pattern of them, so an offset or a scale by a pixel shows.
TEST_F(WardrobeCameraTest, APartOfTheViewHoldsThePixelsOfTheWholeViewThere) {
    Bitmap pattern(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) pattern.SetPixel(x, y, Color(float(x % 7) / 6, float(y % 5) / 4, 0.5f, 1));
    square->Get<SpriteRenderer>()->SetSprite(Sprite::FromTexture(Texture::FromBitmap(pattern)));
    square->SetPosition({-1.3f, 0.4f, 0});
    const Ref<Camera> reference = Node::Create("Reference", camera->GetNode())->Add<Camera>();
    reference->SetOrthographicSize(5);
    reference->SetCullingMask(LayerMask(1u << camera->CharacterParent()->Layer()));
    reference->SetBackgroundColor(Color::Clear());
    reference->SetEnabled(false);
    const int side = role->Width();
    const Shared<RenderTexture> film = RenderTexture::Temporary(side, side);
    reference->SetTarget(film);
    reference->Render();
    const Bitmap whole = film->Texture::ReadPixels();

    constexpr Rect Part{{0.147f, 0.05f}, {0.597f, 0.71f}};
    const Shared<RenderTexture> part = camera->GetRoleTexture(Part);
    ASSERT_NE(part, role);
    EXPECT_FALSE(role->IsUploaded());
    const int left = int(Part.min.x * side), bottom = int(Part.min.y * side);
    EXPECT_EQ(part->Width(), int(std::ceil(Part.max.x * side)) - left);
    EXPECT_EQ(part->Height(), int(std::ceil(Part.max.y * side)) - bottom);
    Display::Draw();
    const Bitmap cut = part->ReadPixels();
    int coloured = 0, differing = 0;
    for (int y = 0; y < cut.Height(); ++y)
        for (int x = 0; x < cut.Width(); ++x) {
            const Color off = cut.GetPixel(x, y) - whole.GetPixel(left + x, bottom + y);
            coloured += cut.GetPixel(x, y).a > 0;
            if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) > 1.5f / 255)
                ++differing;
        }
    ASSERT_GT(coloured, 10000) << "the square is not in the part";
    EXPECT_EQ(differing, 0);
    const Rect uv = camera->RoleUv();
    EXPECT_NEAR(uv.min.x * cut.Width(), Part.min.x * side - left, 1e-3f);
    EXPECT_NEAR(uv.max.y * cut.Height(), Part.max.y * side - bottom, 1e-3f);
    EXPECT_EQ(camera->GetRoleTexture(Part), part) << "the same part films into the same texture";
}

// The head picture is read straight from what the head camera has just painted, without the whole scene being drawn
// first: it must still hold the face it was aimed at, on the panels' colour around it.
TEST_F(WardrobeCameraTest, TheHeadPictureHoldsWhatTheHeadCameraSees) {
    camera->SetCharacterScaleBySex(ESexType::female);
    const Vec2 face = Vec2(camera->CharacterParent()->Parent()->ToWorld(
        {WardrobeCamera::mHeadCameraPos.x, WardrobeCamera::mHeadCameraPos.y}));
    square->SetPosition({face.x, face.y, 0});
    const Bitmap head = camera->RenderHead();
    ASSERT_EQ(head.Width(), 246);
    const Color middle = head.GetPixel(123, 123), corner = head.GetPixel(2, 2);
    EXPECT_GT(middle.r, 0.9f);
    EXPECT_LT(middle.g, 0.1f);
    EXPECT_NE(corner, middle);
}

/// The rig on a measured canvas of the shape a case asks for.
class WardrobeRigTest : public WardrobeCameraTest {
protected:
    void SetUp() override {
        WardrobeCameraTest::SetUp();
        UI::CreateForScene(EDomain::None)->ignoreDomain = true;
        RunFrames(2);
    }
    static void Shape(int height) {
        Screen::SetShape(1080, height);
        RunFrames(1);
    }
    Vec3 Head() const { return camera->OwnNode().FindDescendant("HeadCamera")->LocalPosition(); }
};

// The avatar stands at its design height on a 16:9 canvas or a squatter one; a taller canvas lowers it, and the head
// camera with it, by the sex's height offset per 11/27 of extra height over width. It is mirrored at its sex's scale.
TEST_F(WardrobeRigTest, PlacesTheAvatarAndTheHeadCameraBySexAndScreenShape) {
    struct Case {
        ESexType sex;
        int height;
        float y, headX, headY, scale;
    };
    const float tallFemale = -0.33f / 0.4074074f * (2340.f / 1080.f - 1.7777778f);
    for (const Case& c : {
             Case{ESexType::female, 1920, -1.22f, -1.36f, 1.25f, 0.73f},
             Case{ESexType::female, 1440, -1.22f, -1.36f, 1.25f, 0.73f},
             Case{ESexType::female, 2340, -1.22f + tallFemale, -1.36f, 1.25f + tallFemale, 0.73f},
             Case{ESexType::female, 2360, -1.55f, -1.36f, 0.92f, 0.73f},
             Case{ESexType::male, 1920, -1.49f, -1.3f, 1.9f, 0.7f},
             Case{ESexType::male, 2360, -1.79f, -1.3f, 1.6f, 0.7f},
         }) {
        Shape(c.height);
        camera->SetCharacterScaleBySex(c.sex);
        const std::string name = Format("{} at {}", c.sex == ESexType::male ? "male" : "female", c.height);
        const Vec3 position = camera->CharacterParent()->LocalPosition();
        EXPECT_FLOAT_EQ(position.x, -1.28f) << name;
        EXPECT_NEAR(position.y, c.y, 1e-4f) << name;
        EXPECT_NEAR(Head().x, c.headX, 1e-4f) << name;
        EXPECT_NEAR(Head().y, c.headY, 1e-4f) << name;
        EXPECT_FLOAT_EQ(camera->CharacterParent()->LocalScale().x, -c.scale) << name;
        EXPECT_FLOAT_EQ(camera->CharacterParent()->LocalScale().y, c.scale) << name;
    }
    EXPECT_NEAR(tallFemale, -0.315f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->BackgroundParent()->LocalScale().x, 1.875f);
}

// The preview slides the avatar to the middle and the background by as much, in half a second, and back.
TEST_F(WardrobeRigTest, SlidesToThePreviewAndBack) {
    camera->MoveToPreviewPos();
    RunSeconds(0.25f);
    EXPECT_GT(camera->CharacterParent()->LocalPosition().x, -1.28f);
    EXPECT_LT(camera->CharacterParent()->LocalPosition().x, 0);
    RunSeconds(0.35f);
    EXPECT_FLOAT_EQ(camera->CharacterParent()->LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(camera->BackgroundParent()->LocalPosition().x, 1.28f);
    camera->MoveToNormal();
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(camera->CharacterParent()->LocalPosition().x, -1.28f);
    EXPECT_FLOAT_EQ(camera->BackgroundParent()->LocalPosition().x, 0);
}

// The textures are made at their sizes on first use, and kept: the avatar's and the background's are as wide as the
// canvas is tall, the head picture 246 pixels square.
TEST_F(WardrobeRigTest, MakesItsTexturesAtTheirSizes) {
    const Ref<WardrobeCamera> fresh = WardrobeCamera::Create(Node::Create("Other"));
    Shape(2340);
    const Shared<RenderTexture> avatar = fresh->GetRoleTexture(), background = fresh->GetBackgroundTexture();
    EXPECT_EQ(avatar->Width(), 2340);
    EXPECT_EQ(avatar->Height(), 2340);
    EXPECT_EQ(background->Width(), 2340);
    EXPECT_EQ(background->Height(), 2340);
    EXPECT_EQ(fresh->GetRenderHead()->Width(), 246);
    Shape(1920);
    EXPECT_EQ(fresh->GetRoleTexture(), avatar);
    EXPECT_EQ(fresh->GetBackgroundTexture(), background);
    EXPECT_TRUE(fresh->Release());
    Files::Flush();
}

/// The star effect of the rig, loaded and shown.
class CharacterEffectTest : public WardrobeRigTest {
protected:
    void SetUp() override {
        WardrobeRigTest::SetUp();
        camera->SetEffectActive(true);
        effect = camera->CharacterParent()->GetInChildren<CharacterEffect>();
        ASSERT_TRUE(effect);
    }
    Ref<Node> Level(int level) const { return effect->OwnNode().FindDescendant(Format("effectLevel{}", level)); }
    /// The sparks of a level's trailing systems now in flight.
    int Trailing(int level) const {
        int count = 0;
        for (const Ref<Particles>& system : Level(level)->GetAllInChildren<Particles>(true))
            if (system->GetNode() != Level(level)) count += system->Count();
        return count;
    }

    Ref<CharacterEffect> effect;
};

// Each level shows its own systems and those below it; level 4 shows the third's place empty.
TEST_F(CharacterEffectTest, EachLevelShowsItsSystems) {
    struct Case {
        int level;
        bool shown[4];
    };
    for (const Case& c : {Case{1, {true, false, false, false}}, Case{2, {true, true, false, false}},
                          Case{3, {true, true, true, false}}, Case{4, {true, true, false, true}},
                          Case{0, {false, false, false, false}}, Case{2, {true, true, false, false}}}) {
        camera->ChangeEffectLevel(c.level);
        EXPECT_EQ(effect->GetCurLevel(), c.level);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Level(i + 1)->IsActiveSelf(), c.shown[i]) << c.level << " " << i + 1;
    }
    camera->ChangeEffectLevel(7);
    EXPECT_EQ(effect->GetCurLevel(), 7) << "an unknown level is only noted";
    EXPECT_TRUE(Level(2)->IsActiveSelf());
}

// The highest level sends its trailing sparks up every 12.5 seconds, the third every 10; stepping down from 4 to 3
// stops the one and starts the other.
TEST_F(CharacterEffectTest, TheTrailingSparksRepeatAtTheirLevelsPace) {
    camera->ChangeEffectLevel(4);
    RunSeconds(0.5f);
    EXPECT_GT(Trailing(4), 0);
    RunSeconds(5);
    EXPECT_EQ(Trailing(4), 0) << "they last under two seconds";
    RunSeconds(7.5f);
    EXPECT_GT(Trailing(4), 0) << "sent again after 12.5 seconds";

    camera->ChangeEffectLevel(3);
    RunSeconds(0.5f);
    EXPECT_GT(Trailing(3), 0);
    RunSeconds(5);
    EXPECT_EQ(Trailing(3), 0);
    RunSeconds(5);
    EXPECT_GT(Trailing(3), 0) << "sent again after 10 seconds";

    camera->ChangeEffectLevel(3);
    camera->MoveToPreviewPos();
    EXPECT_EQ(Trailing(3), 0) << "the slide takes them away";
    RunSeconds(0.7f);
    EXPECT_GT(Trailing(3), 0) << "and sends them again once the avatar is there";
}

// Hidden, the effect takes no level; shown again it plays the next one it is given.
TEST_F(CharacterEffectTest, AHiddenEffectTakesNoLevel) {
    camera->ChangeEffectLevel(2);
    camera->SetEffectActive(false);
    camera->ChangeEffectLevel(4);
    EXPECT_EQ(effect->GetCurLevel(), 2);
    camera->SetEffectActive(true);
    camera->ChangeEffectLevel(4);
    EXPECT_EQ(effect->GetCurLevel(), 4);
    EXPECT_EQ(effect->OwnNode().LocalScale().x * camera->CharacterParent()->LocalScale().x, 1.f)
        << "the effect keeps unit size and is not mirrored with the avatar";
}

class WardrobePicturesTest : public WardrobeTest {};

// The profile's pictures come from their files when these are there and readable; otherwise the camera draws them and
// writes the files, which the next call reads.
TEST_F(WardrobePicturesTest, APictureComesFromItsFileOnceTheCameraHasWrittenIt) {
    struct Case {
        const char* name;
        std::function<std::string()> path;
        std::function<Shared<Texture>()> get;
        int width, height;
    };
    const Case cases[] = {
        {"photo", WardrobeUtil::PhotoPath, [] { return Manager().GetPhotoTexture(); }, 1080, 1920},
        {"head", WardrobeUtil::HeadPath, [] { return Manager().GetHeadTexture(); }, 246, 246},
    };
    Manager().InitDisplayBase();
    for (const Case& c : cases) {
        for (const std::string& damaged : {std::string(), std::string("not a picture")}) {
            if (damaged.empty())
                Files::Delete(c.path());
            else
                Files::Write(c.path(), damaged);
            const Shared<Texture> drawn = c.get();
            ASSERT_TRUE(drawn) << c.name;
            Files::Flush();
            const std::optional<std::string> written = Files::TryRead(c.path());
            ASSERT_TRUE(written) << c.name;
            const Bitmap file = Bitmap::Decode(*written);
            EXPECT_EQ(file.Width(), c.width) << c.name;
            EXPECT_EQ(file.Height(), c.height) << c.name;

            const Shared<Texture> read = c.get();
            ASSERT_TRUE(read) << c.name;
            EXPECT_FALSE(dynamic_cast<RenderTexture*>(read.Get())) << c.name << " was drawn again";
            EXPECT_EQ(read->Width(), c.width) << c.name;
        }
    }
}

/// The same rig, with a phone behind the bridge to take what is shared.
class WardrobeShareTest : public WardrobeCameraTest {
protected:
    void BeforeStart() override { StandIn::Host::Install(false); }
    void SetUp() override {
        WardrobeCameraTest::SetUp();
        UI::CreateForScene(EDomain::None)->ignoreDomain = true;
        RunFrames(2);
    }
    void TearDown() override {
        WardrobeCameraTest::TearDown();
        HostBridge::Install(nullptr);
    }
};

// The picture shows at once while its JPEG is encoded off the main thread; a save tapped before the JPEG is ready
// waits for it, and the album receives the JPEG of the very pixels the window shows, as before.
TEST_F(WardrobeShareTest, ASaveTappedBeforeTheJpegIsReadyGivesTheAlbumThePicturesOwnBytes) {
    const Shared<ShareTexture> share = camera->GetShareTexture();
    ASSERT_TRUE(share && share->mTexture);
    EXPECT_FALSE(share->IsEncoded());
    EXPECT_TRUE(share->mBase64.empty());
    const Bitmap shown = share->mTexture->ReadPixels();
    ASSERT_EQ(shown.Height(), share->mTexture->Height());
    Bitmap opaque = shown;
    for (int y = 0; y < opaque.Height(); ++y)
        for (int x = 0; x < opaque.Width(); ++x) opaque.SetPixel(x, y, opaque.GetPixel(x, y).WithAlpha(1));
    EXPECT_EQ(opaque.EncodePng(), shown.EncodePng()) << "the shown picture is not opaque";

    const auto window = UI::Get()->GetWindow<UIWardrobeShareWindow>();
    window->ShowWindow(Ref<Node>(), share, false);
    window->OnClickSaveBtn();
    const std::string album = Files::Join(StandIn::Host::Get().GetPhone().StorageRoot(), "Pictures");
    ASSERT_TRUE(RunUntil([&] {
        Files::Flush();
        return Files::IsFolder(album) && !Files::ListFiles(album).empty();
    }));
    ASSERT_TRUE(share->IsEncoded());
    const List<std::string> saved = Files::ListFiles(album);
    ASSERT_EQ(saved.Count(), 1u);
    EXPECT_EQ(Files::Read(Files::Join(album, saved.front())), shown.EncodeJpeg(85));
    EXPECT_EQ(window->GetSharePhotoBase64(), share->mBase64);
    TakeErrors();
}

// On every screen the photo keeps the screen's shape, in its frame, above the row of buttons; on a squat one it used
// to reach down over them.
TEST_F(WardrobeShareTest, ThePhotoKeepsTheScreensShapeAboveTheButtons) {
    const auto window = UI::Get()->GetWindow<UIWardrobeShareWindow>();
    for (const int height : {1440, 1920, 2340}) {
        Screen::SetShape(1080, height);
        RunFrames(1);
        window->ShowWindow(Ref<Node>(), camera->GetShareTexture(), false);
        RunSeconds(1);
        const Ref<Node> node = window->GetNode();
        const Rect photo = node->FindDescendant("rImgPhoto")->WorldRect();
        const Rect frame = node->FindDescendant("rectImgFrame")->WorldRect();
        const Rect buttons = node->FindDescendant("btnSave")->Parent()->WorldRect();
        EXPECT_NEAR(photo.Width() / photo.Height(), 1080.f / float(height), 0.01f) << height;
        EXPECT_EQ(frame.Intersection(photo), photo) << height;
        EXPECT_TRUE(frame.Intersection(buttons).IsEmpty()) << "the photo covers the buttons at " << height;
        window->Hide();
        RunFrames(2);
    }
    TakeErrors();
}

// The logo stands at the lower right of the photo, whole, on squat, usual and tall screens: the photo's view is as
// narrow as the screen, not square as the avatar's.
TEST_F(WardrobeShareTest, ThePhotoHoldsTheWholeLogoInItsLowerRightCorner) {
    constexpr int EdgeColumns = 8;
    square->SetActive(false);
    for (const int height : {1440, 1920, 2340}) {
        Screen::SetShape(1080, height);
        RunFrames(1);
        const Bitmap photo = camera->GetShareTexture()->mTexture->ReadPixels();
        ASSERT_EQ(photo.Height(), height);
        const auto lit = [&](int x, int y) { return photo.GetPixel(x, y).r > 0.1f; };
        bool corner = false, edge = false;
        for (int y = 0; y < photo.Height() / 5; ++y) {
            for (int x = photo.Width() * 3 / 4; x < photo.Width() - EdgeColumns; ++x) corner = corner || lit(x, y);
            for (int x = photo.Width() - EdgeColumns; x < photo.Width(); ++x) edge = edge || lit(x, y);
        }
        EXPECT_TRUE(corner) << "no logo at " << height;
        EXPECT_FALSE(edge) << "the logo runs off the photo at " << height;
    }
}

// The photos move the background along with the avatar to the middle: the shared one and the one kept as a texture
// on every screen shape, the saved photo file only on screens taller than 4:3.
TEST_F(WardrobeShareTest, ThePhotosMoveTheBackgroundAlongWithTheAvatar) {
    square->SetActive(false);
    const Ref<Node> mark = Node::Create("Mark", camera->BackgroundParent());
    mark->SetLayer(camera->BackgroundParent()->Layer());
    mark->Add<SpriteRenderer>()->SetSprite(Sprite::FromTexture(Texture::FromBitmap(Bitmap(20, 20, Color(0, 1, 0, 1)))));
    // The middle column of the mark, or -1 without it.
    const auto markAt = [](const Bitmap& photo) {
        int first = -1, last = -1;
        const int y = photo.Height() / 2;
        for (int x = 0; x < photo.Width(); ++x)
            if (photo.GetPixel(x, y).g > 0.5f && photo.GetPixel(x, y).r < 0.5f) {
                if (first < 0) first = x;
                last = x;
            }
        return first < 0 ? -1 : (first + last) / 2;
    };
    struct Case {
        int height;
        bool fileMoves;
    };
    for (const Case c : {Case{1440, false}, Case{1920, true}}) {
        Screen::SetShape(1080, c.height);
        RunFrames(1);
        const int still = 540;
        const int moved = still + int(-WardrobeCamera::femaleCharacterPosX * float(c.height) / 10);
        EXPECT_NEAR(markAt(camera->GetShareTexture()->mTexture->ReadPixels()), moved, 3) << c.height;
        EXPECT_NEAR(markAt(camera->GetWholePhotoTexture()->ReadPixels()), moved, 3) << c.height;
        EXPECT_NEAR(markAt(camera->RenderWholePhoto()), c.fileMoves ? moved : still, 3) << c.height;
        EXPECT_EQ(camera->BackgroundParent()->LocalPosition().x, 0) << "the background stays moved";
    }
    TakeErrors();
}

// The five buttons' names are set at one size in every language: the French "Enregistrer" and the Russian
// "Сохранить" were drawn smaller than the others, one word too wide for its button.
TEST_F(WardrobeShareTest, TheButtonsNamesShareOneSizeInEveryLanguage) {
    InstallPackedContent();
    Screen::SetShape(1080, 1920);
    for (const ELanguageType language : {ELanguageType::EN, ELanguageType::SP, ELanguageType::FR, ELanguageType::GE,
                                         ELanguageType::PO, ELanguageType::RU, ELanguageType::ID}) {
        // A change of language brings the windows up afresh.
        User().m_curLanguage.SetValue(language);
        const auto window = UI::Get()->GetWindow<UIWardrobeShareWindow>();
        window->ShowWindow(Ref<Node>(), camera->GetShareTexture(), false);
        RunSeconds(1);
        for (const Ref<Node>& button : window->GetNode()->FindDescendant("btnSave")->Parent()->Children()) {
            const Ref<Label> name = button->GetInChildren<Label>();
            EXPECT_EQ(name->GetLayout().FontSize(), name->FontSize())
                << "\"" << name->VisibleText() << "\" is shrunk in language " << int(language);
        }
        window->GetNode()->Destroy();
        RunFrames(2);
    }
    TakeErrors();
}

} // namespace
} // namespace Zandrel
