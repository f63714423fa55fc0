#include <malloc.h>

#include <cstring>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/InputQueue.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/PostEffect.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/device/ChangedArea.h"
#include "engine/gfx/device/Device.h"
#include "engine/gfx/device/Program.h"
#include "engine/gfx/device/ScenePainter.h"
#include "engine/gfx/device/TexelPlace.h"
#include "support/PixelMatchers.h"

namespace Engine {
namespace {

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};
constexpr int Side = 100;
constexpr Rect Whole{{0, 0}, {Side, Side}};

struct Sketch : Renderer {
    void Draw(DrawList& list) override { draw(list); }
    std::function<void(DrawList&)> draw;
};

struct Filter : PostEffect {
    void OnRenderImage(const Shared<RenderTexture>& source, const Shared<RenderTexture>& destination) override {
        destination->Blit(source, material);
        RemoveComponentNow();
    }
    Shared<Material> material;
};

/// What the allocator holds in blocks of their own, as large pictures are on their way to and in the device.
double MappedBytes() {
    return double(mallinfo2().hblkhd);
}

/// Whether the allocator counts a block of `bytes` among them: one that stands in for the C library's (as the address
/// sanitizer's does) keeps no such count.
bool CountsLargeBlocks(double bytes) {
    const double without = MappedBytes();
    void* volatile block = std::malloc(size_t(bytes));
    const bool counted = MappedBytes() >= without + bytes;
    std::free(block);
    return counted;
}

Mesh Quad(const Rect& rect, Color color = {}, Shared<Texture> texture = {}) {
    Mesh mesh{.texture = texture};
    mesh.AddRect(rect, {{0, 0}, {1, 1}}, color);
    return mesh;
}

/// A camera whose target has one pixel for each unit of `Whole`.
class Drawing : public testing::Test {
protected:
    /// A frame after the scene goes lets the painter settle what it keeps of it, as films it still owes their stale
    /// parts, so that the next case's first frame paints only its own; the loop is then reset again, with its counts.
    void TearDown() override {
        Loop::Reset();
        Display::Draw();
        Loop::Reset();
    }

    static Ref<Camera> AddCamera(Color background = Color::Black()) {
        const auto camera = AddInCentre<Camera>();
        camera->SetOrthographicSize(Side / 2);
        camera->SetBackgroundColor(background);
        camera->SetTarget(MakeShared<RenderTexture>(Side, Side));
        return camera;
    }
    template <class T>
    static Ref<T> AddInCentre() {
        const auto node = Node::Create("thing");
        node->SetPosition(Whole.Center());
        return node->Add<T>();
    }
    static Ref<QuadRenderer> AddQuad(Color color, Vec2 size = Whole.Size()) {
        const auto quad = AddInCentre<QuadRenderer>();
        quad->SetColor(color);
        quad->SetQuadSize(size);
        return quad;
    }
    static constexpr int StageLayer = 3;
    /// Has the fixture's camera film the stage's layer into a texture of 1080 by 1440 pixels, below a camera of the
    /// screen that sees all else, and gives that camera.
    Ref<Camera> FilmStage() {
        m_camera->SetCullingMask(1u << StageLayer);
        m_camera->SetOrder(-1);
        m_camera->SetTarget(MakeShared<RenderTexture>(1080, 1440));
        const Ref<Camera> screen = AddCamera();
        screen->SetTarget({});
        screen->SetCullingMask(~(1u << StageLayer));
        return screen;
    }
    /// On a screen of 540 by 720, the stage filmed as `FilmStage` has it, with rain falling over all of it, its streaks
    /// `fall` pixels down, and gives the screen's camera.
    Ref<Camera> FilmRainingStage(const float& fall);
    /// A ground whose texels all differ, so that filtering shows in every pixel.
    static Shared<Texture> Gradient() {
        Bitmap bitmap(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) bitmap.SetPixel(x, y, Color{x / 15.f, y / 15.f, 0.3f + x * y / 400.f, 1});
        return Texture::FromBitmap(bitmap);
    }
    void Draw(std::function<void(DrawList&)> draw) { AddInCentre<Sketch>()->draw = std::move(draw); }
    Color At(int x, int y) { return m_camera->Target()->ReadPixels().GetPixel(x, y); }
    /// Draws the next frame, with large clear pictures cut or not, and gives the pixels shaded for the texture whose
    /// description holds that text; the cut is on again after it.
    static int64_t ShadedInAFrame(std::string_view texture, bool cut) {
        Device::CutClearPictures(cut);
        Loop::MarkChanged();
        Device::CountShading(true);
        Display::Draw();
        int64_t shaded = 0;
        for (const Device::Shading& shading : Device::TakeShading())
            if (shading.what.find(texture) != std::string::npos) shaded += shading.pixels;
        Device::CountShading(false);
        Device::CutClearPictures(true);
        return shaded;
    }

    void CurtainOverAStillGround(bool tinted);
    void RainUnderStillLayers(bool filmed);
    void RainUnderAFigure(bool filmed);
    void DotsPulsingOverStillLayers(bool filmed);
    /// Paints `frames` frames twice, moved on by `next` each time, with the cut and without it: each repaints some but
    /// less than `mostRepainted` and looks as if painted whole. Gives the pixels shaded whole and cut, for `texture`.
    struct CutAndWhole {
        int64_t whole = 0, cut = 0;
    };
    static CutAndWhole ShadedWholeAndCut(int frames, std::string_view texture, const std::function<void()>& next,
                                         int64_t mostRepainted);

    Ref<Camera> m_camera = AddCamera();
};

TEST_F(Drawing, NestedClipsCutWithRoundCornersInOneCall) {
    Draw([](DrawList& list) {
        list.PushClip({{0, 0}, {60, 100}});
        list.PushClip({{20, 20}, {80, 80}}, 20);
        list.Add(Quad(Whole, Red));
        list.PopClip();
        list.Add(Quad({{0, 90}, {100, 100}}, Green));
    });
    EXPECT_THAT(At(59, 50), LooksLike(Red));
    EXPECT_THAT(At(20, 50), LooksLike(Red));
    EXPECT_THAT(At(5, 95), LooksLike(Green));
    for (auto [x, y] : {std::pair{60, 50}, {19, 50}, {22, 22}, {70, 95}})
        EXPECT_THAT(At(x, y), LooksLike(Color::Black())) << x << ", " << y;
    EXPECT_EQ(Display::Stats().drawCalls, 1);
}

TEST_F(Drawing, ASlicedSpriteKeepsItsBorderAndItsTop) {
    Bitmap bitmap(12, 12, Red);
    bitmap.Paste(Bitmap(12, 4, Blue), 0, 0);
    bitmap.Paste(Bitmap(4, 4, Green), 4, 4);
    const auto sprite = Sprite::FromTexture(Texture::FromBitmap(bitmap));
    sprite->border = {4, 4, 4, 4};
    Draw([&](DrawList& list) {
        Mesh mesh;
        mesh.AddSliced(*sprite, Whole);
        list.Add(mesh);
    });
    EXPECT_THAT(At(2, 50), LooksLike(Red));
    EXPECT_THAT(At(50, 97), LooksLike(Blue));
    EXPECT_THAT(At(20, 80), LooksLike(Green));
}

TEST_F(Drawing, ShapesHaveCornersBordersAndSoftEdges) {
    Draw([](DrawList& list) {
        Shape card{.rect = {{0, 0}, {50, 100}}, .radii = {0, 25, 0, 0}, .borderColor = Green, .borderWidth = 4};
        card.SetColor(Red);
        Mesh mesh;
        mesh.AddShape(card);
        mesh.AddShape({.rect = {{70, 20}, {90, 80}}, .softness = 8});
        list.Add(mesh);
    });
    EXPECT_THAT(At(25, 50), LooksLike(Red));
    EXPECT_THAT(At(1, 1), LooksLike(Green));
    EXPECT_THAT(At(48, 98), LooksLike(Green));
    EXPECT_THAT(At(1, 98), LooksLike(Color::Black()));
    EXPECT_NEAR(At(70, 50).r, 0.5f, 0.1f);
    EXPECT_NEAR(At(65, 50).r, 0.12f, 0.08f);
}

TEST_F(Drawing, AGlyphHasASharpEdgeAndAnOutline) {
    std::array<uint8_t, 16> ramp;
    for (int x = 0; x < 16; ++x) ramp[x] = uint8_t(x * 16 + 8);
    Mesh mesh{.texture = MakeShared<Texture>(16, 1, Texture::EFormat::OneChannel)};
    mesh.texture->Update({0, 0, 16, 1}, ramp.data());
    mesh.AddRect(
        Whole, {{0, 0}, {1, 1}},
        {.color = Red, .mode = EVertexMode::Glyph, .edgeColor = Blue, .edgeWidth = 0.2f, .fieldPerUnit = 0.01f});
    AddInCentre<MeshRenderer>()->SetMesh(mesh);
    Node::Roots().back()->SetPosition({});
    EXPECT_THAT(At(51, 50), LooksLike(Red));
    EXPECT_THAT(At(48, 50), LooksLike(Blue));
    EXPECT_THAT(At(31, 50), LooksLike(Blue));
    EXPECT_THAT(At(28, 50), LooksLike(Color::Black()));
}

TEST_F(Drawing, EdgesStayBrightThroughARenderTexture) {
    const auto film = AddCamera(Color::Clear());
    film->SetOrder(-1);
    film->SetCullingMask(Layers::Mask({"Role"}));
    Bitmap halfClear(2, 1);
    halfClear.SetPixel(0, 0, Color::White());
    const auto role = AddQuad({});
    role->SetTexture(Texture::FromBitmap(halfClear));
    role->GetNode()->SetLayer(Layers::Named("Role"));
    m_camera->SetCullingMask(1 << Layers::Default);
    m_camera->SetBackgroundColor(Color::White());
    const auto image = AddQuad({});
    image->SetTexture(film->Target());
    image->OwnMaterial()->SetColor(Color().WithAlpha(0.5f));

    EXPECT_THAT(At(50, 50), LooksLike(Color::White()));
    m_camera->SetBackgroundColor(Blue);
    EXPECT_THAT(At(50, 50), LooksLike(Color{0.25f, 0.25f, 1, 1}));
}

TEST_F(Drawing, MaterialsBlendAndMaskChannels) {
    m_camera->SetBackgroundColor({0, 0.5f, 0, 1});
    const auto quad = AddQuad({1, 0.5f, 0, 1});
    const std::pair<const char*, Color> cases[] = {
        {"blend Additive", {1, 1, 0, 1}},
        {"blend Multiply", {0, 0.25f, 0, 1}},
        {"blend Screen", {1, 0.75f, 0, 1}},
        {"float _ColorMask 7", {0, 0.5f, 0, 1}},
        {"shader Grey", {0.59f, 0.59f, 0.59f, 1}},
        {"shader Blur\nfloat _Size 2", {1, 0.5f, 0, 1}},
        {"vector Coord1 0 0 1 1\ncode\nuniform vec4 Coord1; vec4 Shade(vec2 uv) { return Coord1; }", Blue},
        {"code\nthis does not compile", {1, 0.5f, 0, 1}},
    };
    for (const auto& [file, expected] : cases) {
        quad->SetMaterial(Material::Parse(file));
        EXPECT_THAT(At(50, 50), LooksLike(expected)) << file;
    }
}

TEST_F(Drawing, SortingOrderComesBeforeDepthAndLightsAdd) {
    const auto red = AddQuad(Red);
    AddQuad(Green)->GetNode()->SetPosition({50, 50, 1});
    EXPECT_THAT(At(50, 50), LooksLike(Red));
    red->SetSortingOrder(-1);
    const auto light = AddInCentre<Light>();
    light->SetColor(Blue);
    light->SetRange(40);
    EXPECT_THAT(At(50, 50), LooksLike(Color{0, 1, 1, 1}));
    EXPECT_THAT(At(95, 50), LooksLike(Green));
    // Asking for a depth texture is kept, and leaves the picture as it was.
    m_camera->SetMakesDepthTexture(true);
    EXPECT_TRUE(m_camera->MakesDepthTexture());
    EXPECT_THAT(At(50, 50), LooksLike(Color{0, 1, 1, 1}));
}

TEST_F(Drawing, ASpriteMaskActsOnlyWithinItsRange) {
    Bitmap leftHalf(Side, Side);
    leftHalf.Paste(Bitmap(Side / 2, Side, Blue), 0, 0);
    const auto mask = AddInCentre<SpriteMask>();
    mask->SetSprite(Sprite::FromTexture(Texture::FromBitmap(leftHalf)));
    mask->GetSprite()->pixelsPerUnit = 1;
    mask->SetRange(0, 5);
    const auto quad = AddQuad(Red);
    const std::tuple<int, EMaskInteraction, float, float> cases[] = {
        {5, EMaskInteraction::VisibleInside, 1, 0},
        {5, EMaskInteraction::VisibleOutside, 0, 1},
        {6, EMaskInteraction::VisibleInside, 0, 0},
        {0, EMaskInteraction::VisibleOutside, 1, 1},
    };
    for (const auto& [order, interaction, left, right] : cases) {
        quad->SetSortingOrder(order);
        quad->SetMaskInteraction(interaction);
        EXPECT_THAT(At(25, 50), LooksLike(Color{left, 0, 0, 1}));
        EXPECT_THAT(At(75, 50), LooksLike(Color{right, 0, 0, 1}));
    }
}

TEST_F(Drawing, AnEffectTouchesOnlyWhatCameBeforeAndMayRemoveItself) {
    m_camera->SetBackgroundColor(Green);
    m_camera->SetCullingMask(0);
    m_camera->GetNode()->Add<Filter>()->material = Material::Grey();
    const auto later = AddCamera();
    later->SetClears(false);
    later->SetTarget(m_camera->Target());
    AddQuad(Red, {10, 10});

    const Bitmap first = m_camera->Target()->ReadPixels();
    EXPECT_THAT(first.GetPixel(5, 5), LooksLike(Color{0.59f, 0.59f, 0.59f, 1}));
    EXPECT_THAT(first.GetPixel(50, 50), LooksLike(Red));
    EXPECT_THAT(At(5, 5), LooksLike(Green));
}

TEST_F(Drawing, BlurSpreadsAnEdgeIntoAPooledQuarter) {
    Bitmap edge(400, 400, Color::Black());
    edge.Paste(Bitmap(200, 400, Color::White()), 0, 0);
    auto blurred = Blur(Texture::FromBitmap(edge));
    const Bitmap pixels = blurred->ReadPixels();
    EXPECT_EQ(pixels.Width(), 100);
    EXPECT_THAT(pixels.GetPixel(2, 50), LooksLike(Color::White()));
    EXPECT_NEAR(pixels.GetPixel(50, 50).r, 0.5f, 0.08f);
    EXPECT_NEAR(pixels.GetPixel(57, 50).r, 0.18f, 0.1f);

    blurred = nullptr;
    EXPECT_TRUE(RenderTexture::Temporary(100, 100)->IsUploaded());
}

TEST_F(Drawing, FaultsCostOnlyTheirOwnRenderer) {
    Object listener;
    std::string errors;
    Log::OnEntry().Add(&listener, [&](const LogEntry& entry) { errors += entry.text + "\n"; });
    Draw([](DrawList& list) {
        list.PushClip({});
        throw Error("broken");
    });
    AddQuad(Green);
    AddQuad({})->SetTexture(Texture::FromEncoded(Bitmap(64, 64, Red).EncodePng().substr(0, 50), "torn"));
    EXPECT_THAT(At(50, 50), LooksLike(Green));
    EXPECT_THAT(errors, testing::HasSubstr("broken"));
    EXPECT_THAT(errors, testing::HasSubstr("The picture 'torn' is damaged"));
}

TEST_F(Drawing, AFaultyShaderLetGoAndAskedForAgainDrawsAsStandardAndIsLoggedOnce) {
    Object listener;
    int faults = 0;
    Log::OnEntry().Add(&listener,
                       [&](const LogEntry& entry) { faults += entry.text.find("is faulty") != std::string::npos; });
    const auto quad = AddQuad({1, 0.5f, 0, 1});
    quad->SetMaterial(Material::Parse("code\nnor does this compile"));
    EXPECT_THAT(At(50, 50), LooksLike(Color{1, 0.5f, 0, 1}));
    Program::ReleaseUnused(0);
    quad->SetColor(Blue);
    EXPECT_THAT(At(50, 50), LooksLike(Blue));
    EXPECT_EQ(faults, 1);
}

TEST_F(Drawing, ManySmallMeshesShareCallsAndFindTheirTextures) {
    List<Shared<Texture>> textures;
    for (int i = 0; i < 8; ++i) textures.push_back(Texture::FromBitmap(Bitmap(1, 1, {i / 8.f, 0, 1, 1})));
    Draw([&](DrawList& list) {
        for (int i = 0; i < 400; ++i) {
            const int texture = i / 200 * 4 + i % 4;
            list.Add(Quad(Rect::FromSize({texture * 10.f, 0}, {10, 10}), {}, textures[texture]));
        }
    });
    for (int i = 0; i < 8; ++i) EXPECT_THAT(At(i * 10 + 5, 5), LooksLike(Color{i / 8.f, 0, 1, 1}));
    EXPECT_EQ(Display::Stats().drawCalls, 2);
}

TEST(DrawListExtras, StayBesideTheirVerticesFromTheFirstMeshThatHasThem) {
    DrawList list;
    const Mesh plain = Quad(Whole);
    list.Add(plain);
    EXPECT_TRUE(list.Extras().empty());
    Mesh marked = Quad(Whole);
    marked.extras = {{.uv1 = {1, 2}}, {.uv2 = {3, 4}}};
    list.Add(marked);
    list.Add(plain);
    const auto& extras = list.Extras();
    ASSERT_EQ(extras.size(), list.Vertices().size());
    EXPECT_EQ(extras[3].uv1, Vec2{});
    EXPECT_EQ(extras[4].uv1, (Vec2{1, 2}));
    EXPECT_EQ(extras[5].uv2, (Vec2{3, 4}));
    for (int i : {0, 6, 11}) EXPECT_EQ(extras[i].normal, (Vec3{0, 0, -1})) << i;
    list.Reset(Whole);
    EXPECT_TRUE(list.Extras().empty());
}

TEST_F(Drawing, WithoutAWindowOnlyAScreenshotDraws) {
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    const auto quad = AddQuad(Red, {10, 10});
    quad->GetNode()->SetPosition(m_camera->ScreenToWorld({200, 1300}));
    Loop::Step();
    EXPECT_EQ(Display::Stats().framesDrawn, 0);

    const Bitmap shot = Display::Screenshot();
    EXPECT_EQ(shot.Height(), 1440);
    EXPECT_THAT(shot.GetPixel(200, 1300), LooksLike(Red));
    EXPECT_THAT(shot.GetPixel(200, 140), LooksLike(Color::Black()));
}

/// The screen's own picture, which lasts from frame to frame, against one painted whole apart. The frames after go on
/// from what the frames before left, in the films too, as if nothing had looked.
void ExpectSameAsPaintedWhole() {
    Bitmap lasting = ScenePainter::ScreenSurface().texture->ReadPixels();
    const uint64_t revision = Texture::Revision();
    const Bitmap whole = Display::ScreenshotApart(Screen::Width(), Screen::Height());
    ScenePainter::OverlookDrawingSince(revision);
    ASSERT_EQ(lasting.Height(), whole.Height());
    int differing = 0;
    for (int y = 0; y < whole.Height(); ++y)
        for (int x = 0; x < whole.Width(); ++x)
            differing += lasting.GetPixel(x, y).WithAlpha(1) != whole.GetPixel(x, y).WithAlpha(1);
    EXPECT_EQ(differing, 0);
}

/// The pixels that the last picture of the screen painted anew.
int64_t Repainted() {
    return ScenePainter::LastRepainted().PixelCount();
}

/// Whether any of the shading went into the texture. One that gave its memory back holds nothing, and its name is not
/// asked for, which would bring it back.
bool ShadedInto(const List<Device::Shading>& shading, RenderTexture& texture) {
    if (!texture.IsUploaded()) return false;
    const std::string into = Format("#{}:", texture.DeviceName());
    return shading.Any([&](const Device::Shading& one) { return one.what.find(into) != std::string::npos; });
}

/// Draws a frame, and says whether it drew anything into the stage; with `check`, the screen is then compared with one
/// painted whole, which films the stage again.
bool DrawIntoStage(RenderTexture& stage, bool check) {
    Loop::MarkChanged();
    Device::TakeShading();
    Display::Draw();
    const List<Device::Shading> shading = Device::TakeShading();
    if (check) {
        const uint64_t revision = Texture::Revision();
        ExpectSameAsPaintedWhole();
        ScenePainter::OverlookDrawingSince(revision);
    }
    return ShadedInto(shading, stage);
}

/// How many pixels of what the stage's film reads back differ from the camera filming it afresh.
int DifferingFromFilmedAfresh(Camera& camera, RenderTexture& stage) {
    const Bitmap read = stage.ReadPixels();
    camera.Render();
    const Bitmap whole = stage.Texture::ReadPixels();
    int differing = 0;
    for (int y = 0; y < whole.Height(); ++y)
        for (int x = 0; x < whole.Width(); ++x) differing += read.GetPixel(x, y) != whole.GetPixel(x, y);
    return differing;
}

Drawing::CutAndWhole Drawing::ShadedWholeAndCut(int frames, std::string_view texture, const std::function<void()>& next,
                                                int64_t mostRepainted) {
    CutAndWhole shaded;
    for (int frame = 0; frame < frames; ++frame) {
        next();
        shaded.whole += ShadedInAFrame(texture, false);
        next();
        shaded.cut += ShadedInAFrame(texture, true);
        EXPECT_GT(Repainted(), 0);
        EXPECT_LT(Repainted(), mostRepainted);
        ExpectSameAsPaintedWhole();
    }
    return shaded;
}

TEST_F(Drawing, AScreenRepaintsOnlyWhatMovedAndLooksAsIfPaintedWhole) {
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    constexpr int64_t Whole = 1080 * 1440, Small = 200 * 200;
    AddQuad(Blue, {500, 500});
    const auto near = AddQuad(Red, {2, 2}), far = AddQuad(Green, {2, 2});
    near->GetNode()->SetPosition(m_camera->ScreenToWorld({200, 1300}));
    far->GetNode()->SetPosition(m_camera->ScreenToWorld({900, 100}));
    Display::Draw();
    EXPECT_EQ(Repainted(), Whole);
    Display::Draw();
    EXPECT_EQ(Repainted(), 0);

    // Two things far apart are painted each in its own parts, where it was and where it is.
    near->GetNode()->SetPosition(m_camera->ScreenToWorld({300, 1250}));
    far->GetNode()->SetPosition(m_camera->ScreenToWorld({950, 150}));
    Display::Draw();
    EXPECT_EQ(ScenePainter::LastRepainted().Rects().Count(), 4);
    EXPECT_LT(Repainted(), Small);
    ExpectSameAsPaintedWhole();

    // What a screenshot draws into shows nowhere here, nor does a texture that nothing shows.
    Display::Draw();
    EXPECT_EQ(Repainted(), 0);
    near->SetColor(Green);
    Display::Draw();
    EXPECT_LT(Repainted(), Small);
    const auto texture = Texture::FromBitmap(Bitmap(4, 4));
    texture->DeviceName();
    Display::Draw();
    EXPECT_EQ(Repainted(), 0);

    // New texels of a shown texture are painted again where they show; a change that names no place, everywhere.
    const Shared<Texture> picture = Texture::FromBitmap(Bitmap(100, 100, Blue));
    const Rect shownAt{m_camera->ScreenToWorld({500, 500}), m_camera->ScreenToWorld({1000, 1000})};
    Draw([&](DrawList& list) { list.Add(Quad(shownAt, Color::White(), picture)); });
    Display::Draw();
    Display::Draw();
    picture->Update({10, 10, 4, 4}, Bitmap(4, 4, Red).Data());
    Display::Draw();
    EXPECT_GT(Repainted(), 0);
    EXPECT_LT(Repainted(), 40 * 40);
    ExpectSameAsPaintedWhole();
    Display::Draw();
    Texture::Revise();
    Display::Draw();
    EXPECT_EQ(Repainted(), Whole);
    ExpectSameAsPaintedWhole();
}

TEST_F(Drawing, AFrameThatChangesNoTriangleClearsCopiesAndDrawsNothing) {
    // A spot moves over still layers of a filmed stage and of the screen, so that the painter keeps pictures of what
    // lies below it; then frames are asked for in which every list paints as before, as by a badge whose bob rounds to
    // the same place: on the screen and in the film, nothing is cleared, copied or drawn.
    Screen::SetShape(540, 720);
    const Ref<Camera> screen = FilmStage();
    const Shared<RenderTexture> stage = m_camera->Target();
    const Rect everywhere{{-1e4f, -1e4f}, {1e4f, 1e4f}};
    const Rect shown{screen->ScreenToWorld({0, 0}), screen->ScreenToWorld({1080, 1440})};
    constexpr int Layers = 10;
    Vec2 spot{400, 400};
    const auto around = [&](const Ref<Camera>& camera, Vec2 centre, float half) {
        return Rect{camera->ScreenToWorld(centre - Vec2{half, half}), camera->ScreenToWorld(centre + Vec2{half, half})};
    };
    const auto layered = [&](const Ref<Camera>& camera, DrawList& list) {
        for (int i = 0; i < Layers; ++i)
            list.Add(Quad(around(camera, {400, 400}, 200.f - 10 * i), Color{0.1f * i, 0.5f, 1, 0.5f}));
        list.Add(Quad(around(camera, spot, 6), Green));
    };
    Draw([&](DrawList& list) {
        list.Add(Quad(everywhere, Red));
        list.Add(Quad(shown, Color::White(), stage));
        layered(screen, list);
    });
    const Ref<Sketch> inStage = AddInCentre<Sketch>();
    inStage->GetNode()->SetLayer(StageLayer);
    inStage->draw = [&](DrawList& list) {
        list.Add(Quad(everywhere, Blue));
        layered(m_camera, list);
    };
    Display::Draw();
    for (int frame = 0; frame < 6; ++frame) {
        spot.x += frame % 2 ? 3 : -3;
        Loop::MarkChanged();
        Display::Draw();
        EXPECT_GT(Display::Stats().drawCalls, 0);
    }
    for (const bool named : {false, true}) {
        if (named)
            inStage->GetNode()->MarkChanged();
        else
            Loop::MarkChanged();
        Display::Draw();
        EXPECT_EQ(Repainted(), 0);
        EXPECT_EQ(Display::Stats().drawCalls, 0);
        EXPECT_EQ(Display::Stats().pixels, 0);
    }
    ExpectSameAsPaintedWhole();
}

TEST_F(Drawing, ACamerasNewBackgroundShowsAtOnceOnTheScreenAndInItsTarget) {
    // What a camera clears to is in none of the lists that a frame compares with the last.
    const auto screenCamera = AddCamera(Green);
    screenCamera->SetTarget({});
    Screen::SetShape(540, 720);
    AddQuad(Blue, {50, 50});
    Display::Draw();
    EXPECT_THAT(At(5, 5), LooksLike(Color::Black()));
    m_camera->SetBackgroundColor(Red);
    screenCamera->SetBackgroundColor(Red);
    Display::Draw();
    EXPECT_THAT(At(5, 5), LooksLike(Red));
    EXPECT_THAT(At(50, 50), LooksLike(Blue));
    ExpectSameAsPaintedWhole();
}

TEST_F(Drawing, WhatAnOpaquePictureHidesIsNotPaintedAndAnotherTextureRepaintsOnlyItsQuad) {
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    constexpr int64_t Small = 200 * 200;
    const auto solid = [](Color color) { return Texture::FromBitmap(Bitmap(4, 4, color)); };
    const Shared<Texture> ground = solid(Blue), first = solid(Red), second = solid(Green);
    const Shared<Texture> seeThrough = Texture::FromBitmap(Bitmap(4, 4, Color{1, 1, 1, 0.5f}));
    Shared<Texture> swapped = first;
    Vec2 moving = m_camera->ScreenToWorld({300, 300});
    const Vec2 still = m_camera->ScreenToWorld({700, 1000});
    const Rect everywhere{{-1e4f, -1e4f}, {1e4f, 1e4f}};
    const auto around = [](Vec2 centre, float half) {
        return Rect{centre - Vec2{half, half}, centre + Vec2{half, half}};
    };
    Draw([&](DrawList& list) {
        list.Add(Quad(everywhere, Color::White(), seeThrough));
        list.Add(Quad(everywhere, Color::White(), ground));
        list.Add(Quad(around(still, 4), Color::White(), swapped));
        list.Add(Quad(around(moving, 2), Color{1, 1, 1, 0.5f}, seeThrough));
    });
    Display::Draw();
    Display::Draw();
    EXPECT_EQ(Repainted(), 0);

    // Above an opaque picture only it and what lies on it are painted: no clear and no see-through layer below.
    moving = m_camera->ScreenToWorld({320, 280});
    Loop::MarkChanged();
    Display::Draw();
    ASSERT_GT(Repainted(), 0);
    EXPECT_LT(Repainted(), Small);
    EXPECT_LE(Display::Stats().pixels, 2 * Repainted() + Repainted() / 2);
    ExpectSameAsPaintedWhole();

    // A batch drawn with another texture repaints where its triangles are, not the whole.
    Display::Draw();
    swapped = second;
    Loop::MarkChanged();
    Display::Draw();
    ASSERT_GT(Repainted(), 0);
    EXPECT_LT(Repainted(), Small);
    ExpectSameAsPaintedWhole();
    EXPECT_THAT(Display::Screenshot().GetPixel(700, 1000), LooksLike(Green));
}

TEST_F(Drawing, ABatchThatComesOrGoesRepaintsOnlyItsTrianglesUnlessItMasks) {
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    constexpr int64_t Whole = 1080 * 1440, Small = 200 * 200;
    const Shared<Texture> ground = Texture::FromBitmap(Bitmap(4, 4, Blue)),
                          mark = Texture::FromBitmap(Bitmap(4, 4, Red));
    const Vec2 place = m_camera->ScreenToWorld({300, 300});
    const Rect small{place - Vec2{2, 2}, place + Vec2{2, 2}};
    enum { Nothing, Marked, Masked, Under } extra = Nothing;
    Draw([&](DrawList& list) {
        if (extra == Under) list.Add(Quad(small, Color::White(), mark));
        list.Add(Quad({{-1e4f, -1e4f}, {1e4f, 1e4f}}, Color::White(), ground));
        if (extra == Marked) list.Add(Quad(small, Color::White(), mark));
        if (extra == Masked) {
            list.SetMask(DrawList::EMask::Write);
            list.Add(Quad(small, Color::White(), mark));
            list.SetMask(DrawList::EMask::Outside);
        }
        list.Add(Quad({small.min + Vec2{10, 10}, small.max + Vec2{10, 10}}, Green));
        list.ResetState();
    });
    Display::Draw();
    const auto change = [&](auto to) {
        Display::Draw();
        extra = to;
        Loop::MarkChanged();
        Display::Draw();
        const int64_t repainted = Repainted();
        ExpectSameAsPaintedWhole();
        return repainted;
    };
    for (const auto to : {Marked, Nothing}) {
        const int64_t repainted = change(to);
        EXPECT_GT(repainted, 0);
        EXPECT_LT(repainted, Small);
    }
    EXPECT_THAT(Display::Screenshot().GetPixel(300, 1140), LooksLike(Blue));
    // A small picture before the ground, in its batch, goes: the ground's texture takes another slot, and looks the
    // same.
    extra = Under;
    Display::Draw();
    // Hidden under the ground, it changes no pixel as it goes.
    EXPECT_EQ(change(Nothing), 0);
    // A mask's reach is not its triangles.
    EXPECT_EQ(change(Masked), Whole);
}

TEST_F(Drawing, TrianglesThatMoveOnIntoTheNextBatchRepaintNothingWhereTheyStay) {
    // A picture that comes takes a slot of the first batch, so the still pictures after it move on into the next one,
    // while a mark at the end of the list moves each frame, as a badge bobs below a carousel that turns: only the
    // newcomer and the mark are painted again.
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    constexpr int64_t Small = 100 * 100;
    constexpr int Stills = 5;
    const auto solid = [](Color color) { return Texture::FromBitmap(Bitmap(4, 4, color)); };
    const Shared<Texture> ground = solid(Blue), newcomer = solid(Red);
    List<Shared<Texture>> stills;
    for (int i = 0; i < Stills; ++i) stills.push_back(solid(Color{0.2f * i, 1, 0.5f, 1}));
    const auto around = [&](Vec2 centre, float half) {
        return Rect{m_camera->ScreenToWorld(centre - Vec2{half, half}),
                    m_camera->ScreenToWorld(centre + Vec2{half, half})};
    };
    bool comes = false;
    Vec2 mark{900, 1300};
    Draw([&](DrawList& list) {
        list.Add(Quad({{-1e4f, -1e4f}, {1e4f, 1e4f}}, Color::White(), ground));
        if (comes) list.Add(Quad(around({100, 100}, 10), Color::White(), newcomer));
        for (int i = 0; i < Stills; ++i) list.Add(Quad(around({150.f + 190 * i, 700}, 80), Color::White(), stills[i]));
        list.Add(Quad(around(mark, 10), Green));
    });
    Display::Draw();
    Display::Draw();
    for (const bool newcomerShows : {true, false}) {
        comes = newcomerShows;
        mark.y -= 3;
        Loop::MarkChanged();
        Display::Draw();
        EXPECT_GT(Repainted(), 0);
        EXPECT_LT(Repainted(), Small) << (comes ? "as it comes" : "as it goes");
        ExpectSameAsPaintedWhole();
    }
}

TEST_F(Drawing, WhatChangesUnderAnOpaqueCoverThatStaysIsNotRepainted) {
    // A popup's opaque ground over the whole screen, and a fading, moving thing under it, as a lobby left running
    // below a window; and a small cover that leaves the screen's edge free.
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    constexpr int64_t Small = 200 * 200;
    const Rect everywhere{{-1e4f, -1e4f}, {1e4f, 1e4f}};
    const Vec2 centre = m_camera->ScreenToWorld({540, 720});
    bool covered = true, coverMoved = false;
    float fadeBelow = 1, fade = 1;
    Vec2 below = m_camera->ScreenToWorld({0, 700}), above = m_camera->ScreenToWorld({300, 300});
    // In pixels of the screen.
    const float pixel = m_camera->ScreenToWorld({1, 0}).x - m_camera->ScreenToWorld({0, 0}).x;
    const auto around = [&](Vec2 at, float half) {
        return Rect{at - Vec2{half, half} * pixel, at + Vec2{half, half} * pixel};
    };
    Draw([&](DrawList& list) {
        list.Add(Quad(around(below, 40), Color{1, 1, 1, fadeBelow}));
        if (covered) list.Add(Quad(everywhere, Blue));
        list.Add(Quad(around(centre + Vec2{coverMoved ? 10 * pixel : 0.f, 0}, 100), Green));
        list.Add(Quad(around(centre, 5), Color{1, 1, 1, fade}));
        list.Add(Quad(around(above, 2), Red));
    });
    const auto step = [&](auto change) {
        Display::Draw();
        change();
        Loop::MarkChanged();
        Display::Draw();
        const int64_t repainted = Repainted();
        // A frame that repaints nothing clears, copies and draws nothing either.
        if (repainted == 0) {
            EXPECT_EQ(Display::Stats().drawCalls, 0);
            EXPECT_EQ(Display::Stats().pixels, 0);
        }
        ExpectSameAsPaintedWhole();
        return repainted;
    };

    // Under the cover, even where the fading thing reaches past the screen's edge, nothing shows; what lies on it
    // does, though it lies on a smaller cover too, as its own triangles.
    EXPECT_EQ(step([&] { below.y += 3 * pixel, fadeBelow = 0.5f; }), 0);
    const int64_t onTop = step([&] { above.x += 3 * pixel; });
    EXPECT_GT(onTop, 0);
    EXPECT_LT(onTop, Small);
    const int64_t onSmallCover = step([&] { fade = 0.25f; });
    EXPECT_GT(onSmallCover, 0);
    EXPECT_LT(onSmallCover, Small);
    EXPECT_THAT(Display::Screenshot().GetPixel(0, 700), LooksLike(Blue));

    // A cover that moves, came or went hides nothing of that frame's change.
    EXPECT_GT(step([&] { coverMoved = true, below.y += 3 * pixel; }), 0);
    EXPECT_GT(step([&] { covered = false, below.y += 3 * pixel; }), 0);
    EXPECT_THAT(Display::Screenshot().GetPixel(0, 700), testing::Not(LooksLike(Blue)));
    EXPECT_GT(step([&] { covered = true, below.y += 3 * pixel; }), 0);
    EXPECT_THAT(Display::Screenshot().GetPixel(0, 700), LooksLike(Blue));
}

TEST_F(Drawing, AGroundLaidToFillTheViewHidesWhatChangesAlongItsEdgesThoughItStopsARoundingErrorShort) {
    // A window's ground is placed through its canvas's scale, and may end a few floats inside the view; one a pixel
    // short leaves the edge's pixels to what lies below.
    const struct {
        const char* shortBy;
        int floats;
        float pixels;
        bool hides;
    } cases[] = {{"a rounding error", 8, 0, true}, {"a pixel", 0, 1, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.shortBy);
        Loop::Reset();
        m_camera = AddCamera();
        m_camera->SetTarget({});
        Screen::SetShape(540, 720);
        Loop::Step();
        const Rect view = m_camera->ViewRect();
        const float pixel = view.Width() / Screen::Width();
        const auto inward = [&](float edge, float towards) {
            for (int i = 0; i < each.floats; ++i) edge = std::nextafter(edge, towards);
            return edge + (towards > edge ? 1 : -1) * each.pixels * pixel;
        };
        const Vec2 centre = view.Center();
        const Rect ground{{inward(view.min.x, centre.x), inward(view.min.y, centre.y)},
                          {inward(view.max.x, centre.x), inward(view.max.y, centre.y)}};
        // Things that move under the ground at two corners of the screen.
        float shift = 0;
        Draw([&](DrawList& list) {
            for (const Vec2 corner : {view.min, view.max})
                list.Add(Quad({corner - Vec2{10, 10} * pixel, corner + Vec2{10 * pixel + shift, 10 * pixel}}, Red));
            list.Add(Quad(ground, Blue));
        });
        Display::Draw();
        Display::Draw();
        shift = -3 * pixel;
        Loop::MarkChanged();
        Display::Draw();
        if (each.hides)
            EXPECT_EQ(Repainted(), 0);
        else
            EXPECT_GT(Repainted(), 0);
        ExpectSameAsPaintedWhole();
    }
}

TEST_F(Drawing, APictureLaidPastItsClipHidesWhatTheSameClipCutsAtItsEdge) {
    // A carousel's pages share one clip: the page beside the one shown pokes a sliver of its fading ground past the
    // clip's edge, where the shown page's opaque ground, wider than the clip, lies over it. What another clip lets
    // through beyond that edge shows, and so does the sliver beside a ground that stops short of the clip.
    const struct {
        const char* what;
        float widerClip, coverShort;
        bool hides;
    } cases[] = {{"under the same clip", 0, 0, true},
                 {"under a wider clip", 60, 0, false},
                 {"beside a ground a pixel short of the clip", 0, 1, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Loop::Reset();
        m_camera = AddCamera();
        m_camera->SetTarget({});
        Screen::SetShape(540, 720);
        Loop::Step();
        const Vec2 centre = m_camera->ScreenToWorld({270, 360});
        const float pixel = m_camera->ScreenToWorld({1, 0}).x - m_camera->ScreenToWorld({0, 0}).x;
        const auto around = [&](Vec2 at, float halfWidth, float halfHeight) {
            return Rect{at - Vec2{halfWidth, halfHeight} * pixel, at + Vec2{halfWidth, halfHeight} * pixel};
        };
        const Rect clip = around(centre, 100, 100), wider = around(centre, 100 + each.widerClip, 100);
        float fade = 1;
        Draw([&](DrawList& list) {
            list.PushClip(wider);
            list.Add(Quad(around(centre - Vec2{130 * pixel, 0}, 35, 20), Color{1, 0, 0, fade}));
            list.PopClip();
            list.PushClip(clip);
            list.Add(Quad(around(centre, 120 - 21 * each.coverShort, 120), Blue));
            list.PopClip();
        });
        Display::Draw();
        Display::Draw();
        fade = 0.5f;
        Loop::MarkChanged();
        Display::Draw();
        if (each.hides)
            EXPECT_EQ(Repainted(), 0);
        else
            EXPECT_GT(Repainted(), 0);
        ExpectSameAsPaintedWhole();
    }
}

TEST_F(Drawing, WhatChangesAcrossACoverThatStaysIsRepaintedOnlyBesideIt) {
    // A page of the lobby turns under a popup's opaque panel with a margin on each side, or with a margin above and
    // below: only the margins are painted again. Where the cover lies inside the page, as a dialog's panel over a
    // banner, only what lies around it is; but all of the page where something over the cover changes too.
    const struct {
        const char* what;
        Vec2 coverHalf;
        bool changeOver;
        int64_t least, most;
    } cases[] = {{"margins left and right", {240, 400}, false, 2 * 30 * 200, 2 * 40 * 210},
                 {"margins above and below", {300, 60}, false, 2 * 40 * 540, 2 * 50 * 560},
                 {"a cover inside the page", {200, 60}, false, 540 * 200 - 400 * 120, 560 * 210 - 380 * 100},
                 {"a cover inside the page, under a change", {200, 60}, true, 540 * 200, 560 * 210}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Loop::Reset();
        m_camera = AddCamera();
        m_camera->SetTarget({});
        Screen::SetShape(540, 720);
        Loop::Step();
        const Vec2 centre = m_camera->ScreenToWorld({270, 360});
        const float pixel = m_camera->ScreenToWorld({1, 0}).x - m_camera->ScreenToWorld({0, 0}).x;
        const auto around = [&](Vec2 at, Vec2 half) { return Rect{at - half * pixel, at + half * pixel}; };
        float fade = 1;
        Draw([&](DrawList& list) {
            list.Add(Quad(around(centre, {270, 100}), Color{1, 0, 0, fade}));
            list.Add(Quad(around(centre, each.coverHalf), Blue));
            if (each.changeOver) list.Add(Quad(around(centre, {20, 10}), Color{0, 1, 0, fade}));
        });
        Display::Draw();
        Display::Draw();
        fade = 0.5f;
        Loop::MarkChanged();
        Display::Draw();
        EXPECT_GE(Repainted(), each.least);
        EXPECT_LE(Repainted(), each.most);
        ExpectSameAsPaintedWhole();
    }
}

TEST_F(Drawing, ATurnedGlowRepaintsOnlyInsideTheCardThatClipsIt) {
    // A glow turning behind a card, cut to the card: its triangles' boxes reach far past it, into the next card.
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    const Vec2 from = m_camera->ScreenToWorld({400, 600}), to = m_camera->ScreenToWorld({616, 846});
    const Rect card{{std::min(from.x, to.x), std::min(from.y, to.y)}, {std::max(from.x, to.x), std::max(from.y, to.y)}};
    const float pixel = card.Width() / 216;
    constexpr int64_t CardPixels = (216 + 8) * (246 + 8);
    const Rect neighbour{{card.max.x + 4 * pixel, card.min.y}, {card.max.x + 220 * pixel, card.max.y}};
    const Shared<Texture> picture = Texture::FromBitmap(Bitmap(100, 100, Blue));
    const float half = 160 * pixel;
    float angle = 45, radius = 0;
    Draw([&](DrawList& list) {
        list.Add(Quad({{-1e4f, -1e4f}, {1e4f, 1e4f}}, Color{0.2f, 0.2f, 0.2f, 1}));
        list.Add(Quad(neighbour, Green));
        list.PushClip(card, radius);
        list.Add(Quad({{-half, -half}, {half, half}}, Color{1, 1, 1, 0.6f}, picture),
                 Affine::Place(card.Center(), angle, {1, 1}));
        list.PopClip();
    });
    const auto step = [&](auto change) {
        Display::Draw();
        change();
        Loop::MarkChanged();
        Display::Draw();
        const int64_t repainted = Repainted();
        ExpectSameAsPaintedWhole();
        return repainted;
    };
    Display::Draw();
    for (const auto& [turn, round] : {std::pair{5.f, 0.f}, {-20.f, 0.f}, {10.f, 24.f}}) {
        const int64_t repainted = step([&] { angle += turn, radius = round; });
        EXPECT_GT(repainted, 0) << turn;
        EXPECT_LE(repainted, CardPixels) << turn;
    }
    EXPECT_THAT(Display::Screenshot().GetPixel(700, 700), LooksLike(Green));
    // New texels that show only where the card cuts the glow away change nothing.
    EXPECT_EQ(step([&] { picture->Update({0, 0, 4, 4}, Bitmap(4, 4, Red).Data()); }), 0);
    const int64_t middle = step([&] { picture->Update({48, 48, 4, 4}, Bitmap(4, 4, Red).Data()); });
    EXPECT_GT(middle, 0);
    EXPECT_LE(middle, CardPixels);
}

TEST_F(Drawing, ARoundedCardHidesWhatChangesWellInsideItsCornersAndBorder) {
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    const float pixel = m_camera->ScreenToWorld({1, 0}).x - m_camera->ScreenToWorld({0, 0}).x;
    const Vec2 centre = m_camera->ScreenToWorld({540, 720});
    const auto around = [&](Vec2 at, float half) {
        return Rect{at - Vec2{half, half} * pixel, at + Vec2{half, half} * pixel};
    };
    // A card of 600 pixels with round corners of 100, a border and a soft edge; a spot moves below it.
    Vec2 spot = centre;
    Draw([&](DrawList& list) {
        list.Add(Quad(around(spot, 10), Red));
        Mesh card;
        Shape shape{.rect = around(centre, 300), .borderColor = Green, .borderWidth = 8 * pixel, .softness = 4 * pixel};
        shape.SetColor(Blue);
        shape.SetRadius(100 * pixel);
        card.AddShape(shape);
        list.Add(card);
    });
    const auto moveTo = [&](Vec2 to) {
        Display::Draw();
        spot = to;
        Loop::MarkChanged();
        Display::Draw();
        const int64_t repainted = Repainted();
        ExpectSameAsPaintedWhole();
        return repainted;
    };
    EXPECT_EQ(moveTo(centre + Vec2{20, 0} * pixel), 0);
    // Near a round corner, the border or outside the card, it shows.
    for (const Vec2 offset : {Vec2{270, 270}, Vec2{0, 290}, Vec2{330, 0}})
        EXPECT_GT(moveTo(centre + offset * pixel), 0) << offset.x << ", " << offset.y;
    // Back under the card, where it was still shows; from there on, nothing does.
    EXPECT_GT(moveTo(centre), 0);
    EXPECT_EQ(moveTo(centre - Vec2{0, 150} * pixel), 0);
}

TEST_F(Drawing, AStageFilmedWholeAndOpaqueHidesWhatTheScreenPaintsBelowIt) {
    // The stage films its layer into a texture of the screen's size; the screen shows that over a red layer.
    Screen::SetShape(540, 720);
    m_camera->SetBackgroundColor(Color::Clear());
    const Ref<Camera> screen = FilmStage();
    const Shared<RenderTexture> stage = m_camera->Target();
    const Rect everywhere{{-1e4f, -1e4f}, {1e4f, 1e4f}};
    const Rect shown{screen->ScreenToWorld({0, 0}), screen->ScreenToWorld({1080, 1440})};
    Draw([&](DrawList& list) {
        list.Add(Quad(everywhere, Red));
        list.Add(Quad(shown, Color::White(), stage));
    });
    const Ref<Sketch> inStage = AddInCentre<Sketch>();
    inStage->GetNode()->SetLayer(StageLayer);
    bool backdrop = false;
    Vec2 moving = m_camera->ScreenToWorld({300, 300});
    inStage->draw = [&](DrawList& list) {
        if (backdrop) list.Add(Quad(everywhere, Blue));
        list.Add(Quad({moving - Vec2{2, 2}, moving + Vec2{2, 2}}, Green));
    };
    const auto move = [&](Vec2 to) {
        moving = m_camera->ScreenToWorld(to);
        Loop::MarkChanged();
        Display::Draw();
        EXPECT_GT(Repainted(), 0);
        const int64_t pixels = Display::Stats().pixels;
        ExpectSameAsPaintedWhole();
        return pixels;
    };

    // See-through, the stage shows the red layer around what moves on it.
    Display::Draw();
    const int64_t seeThrough = move({320, 280});
    EXPECT_THAT(Display::Screenshot().GetPixel(700, 1000), LooksLike(Red));

    // With an opaque backdrop on the stage, neither the red layer nor the screen's clears are painted again.
    backdrop = true;
    Loop::MarkChanged();
    Display::Draw();
    Display::Draw();
    const int64_t opaque = move({300, 300});
    EXPECT_LT(opaque, seeThrough);
    EXPECT_THAT(Display::Screenshot().GetPixel(700, 1000), LooksLike(Blue));

    // Taken away again, the stage lets the red layer show at once.
    backdrop = false;
    move({320, 280});
    EXPECT_THAT(Display::Screenshot().GetPixel(700, 1000), LooksLike(Red));
}

TEST_F(Drawing, AStageShownPixelForPixelIsCopiedWhereItHidesAllBelow) {
    // The stage films a gradient and a moving dot into a texture of the screen's size, and the screen shows it below a
    // card: untinted and on whole pixels its pixels are copied in, otherwise shaded as ever, and alike either way. Laid
    // over the whole screen so, its lists are painted straight onto the screen instead, and nothing goes into it.
    Screen::SetShape(540, 720);
    const Ref<Camera> screen = FilmStage();
    const Shared<RenderTexture> stage = m_camera->Target();
    const Shared<Texture> gradient = Gradient();
    const Vec2 pixel = screen->ScreenToWorld({1, 0}) - screen->ScreenToWorld({0, 0});
    Vec2 shift;
    Color tint = Color::White();
    float inset = 0;
    Draw([&](DrawList& list) {
        const Vec2 in{inset, inset};
        list.Add(Quad({screen->ScreenToWorld({0, 0}) + shift + in, screen->ScreenToWorld({1080, 1440}) + shift - in},
                      tint, stage));
        list.Add(Quad({screen->ScreenToWorld({200, 200}), screen->ScreenToWorld({600, 900})}, Color{0, 0, 1, 0.5f}));
    });
    const Ref<Sketch> inStage = AddInCentre<Sketch>();
    inStage->GetNode()->SetLayer(StageLayer);
    Vec2 moving;
    inStage->draw = [&](DrawList& list) {
        list.Add(Quad({m_camera->ScreenToWorld({-10, -10}), m_camera->ScreenToWorld({1090, 1450})}, Color::White(),
                      gradient));
        list.Add(Quad({moving - Vec2{3, 3}, moving + Vec2{3, 3}}, Green));
    };
    enum class EShown { Copied, Shaded, Straight };
    const struct {
        Vec2 shift;
        Color tint;
        EShown shown;
        float inset = 0;
    } cases[] = {{{}, Color::White(), EShown::Straight},
                 {Vec2{7, 3} * pixel.x, Color::White(), EShown::Copied},
                 {{0.5f * pixel.x, 0}, Color::White(), EShown::Shaded},
                 {{}, Color{0.9f, 0.9f, 0.9f, 1}, EShown::Shaded},
                 // Laid over the whole view, a rounding error short of its edges, while what moves touches them.
                 {{}, Color::White(), EShown::Straight, 3e-4f * pixel.x}};
    Device::CountShading(true);
    for (const auto& each : cases) {
        SCOPED_TRACE(Format("shifted {} {} tinted {} inset {}", each.shift.x, each.shift.y, each.tint.r, each.inset));
        shift = each.shift;
        tint = each.tint;
        inset = each.inset;
        moving = m_camera->ScreenToWorld(inset > 0 ? Vec2{2, 2} : Vec2{150, 300});
        Loop::MarkChanged();
        Display::Draw();
        for (int i = 0; i < 6; ++i) {
            moving = moving + (inset > 0 ? Vec2{4, 0} : Vec2{4, 3}) * pixel.x * 13.f;
            Device::TakeShading();
            Loop::MarkChanged();
            Display::Draw();
            const List<Device::Shading> shading = Device::TakeShading();
            EXPECT_GT(Repainted(), 0);
            EXPECT_LT(Repainted(), 1080 * 1440 / 4);
            // Painted straight, it may copy a kept picture of its ground.
            if (each.shown != EShown::Straight) {
                EXPECT_EQ(shading.Any([](const Device::Shading& one) { return one.what.ends_with("copy"); }),
                          each.shown == EShown::Copied);
            }
            EXPECT_EQ(ShadedInto(shading, *stage), each.shown != EShown::Straight);
            // The screenshot films the stage again, which the next frame need not repaint.
            const uint64_t revision = Texture::Revision();
            ExpectSameAsPaintedWhole();
            ScenePainter::OverlookDrawingSince(revision);
        }
    }
    Device::CountShading(false);
}

TEST_F(Drawing, TimedShadingGivesEachPassItsOwnTimeBesideTheSameCounts) {
    // A square moves a pixel a frame over a picture, so that each frame paints as much.
    const Shared<Texture> gradient = Gradient();
    float moved = 0;
    Draw([&](DrawList& list) {
        list.Add(Quad({{10, 10}, {90, 90}}, Color::White(), gradient));
        list.Add(Quad({Vec2{30, 30} + Vec2{moved, 0}, Vec2{60, 60} + Vec2{moved, 0}}, Color{0, 0, 1, 0.5f}));
    });
    const auto paint = [&](bool timed) {
        Device::CountShading(true, timed);
        Device::TakeShading();
        ++moved;
        Loop::MarkChanged();
        Display::Draw();
        List<Device::Shading> shading = Device::TakeShading();
        Device::CountShading(false);
        return shading;
    };
    paint(false);
    const List<Device::Shading> counted = paint(false);
    const List<Device::Shading> timed = paint(true);
    ASSERT_EQ(timed.Count(), counted.Count());
    for (int i = 0; i < counted.Count(); ++i) {
        SCOPED_TRACE(counted[i].what);
        EXPECT_EQ(timed[i].what, counted[i].what);
        EXPECT_EQ(timed[i].pixels, counted[i].pixels);
        EXPECT_EQ(counted[i].seconds, 0);
        EXPECT_GT(timed[i].seconds, 0);
    }
    ExpectSameAsPaintedWhole();
}

TEST_F(Drawing, AStageShownPixelForPixelRepaintsOnTheScreenOnlyWhereItChangedAndShows) {
    // The stage films a ground and a moving dot into a texture of the screen's size, which the screen shows as it is,
    // under an opaque card. The screen paints again just the stage's own parts, with no room around them, and nothing
    // where the card hides them, and looks as if painted whole either way.
    Screen::SetShape(540, 720);
    constexpr int StageLayer = 3;
    m_camera->SetCullingMask(1u << StageLayer);
    m_camera->SetOrder(-1);
    m_camera->SetTarget(MakeShared<RenderTexture>(1080, 1440));
    const Ref<Camera> screen = AddCamera();
    screen->SetTarget({});
    screen->SetCullingMask(~(1u << StageLayer));
    const Shared<RenderTexture> stage = m_camera->Target();
    const Rect card{screen->ScreenToWorld({100, 800}), screen->ScreenToWorld({1000, 1300})};
    Draw([&](DrawList& list) {
        list.Add(Quad({screen->ScreenToWorld({0, 0}), screen->ScreenToWorld({1080, 1440})}, Color::White(), stage));
        list.Add(Quad(card, Red));
    });
    const Ref<Sketch> inStage = AddInCentre<Sketch>();
    inStage->GetNode()->SetLayer(StageLayer);
    const float pixel = m_camera->ScreenToWorld({1, 0}).x - m_camera->ScreenToWorld({0, 0}).x;
    Vec2 moving;
    inStage->draw = [&](DrawList& list) {
        list.Add(Quad({m_camera->ScreenToWorld({-10, -10}), m_camera->ScreenToWorld({1090, 1450})}, Blue));
        list.Add(Quad({moving - Vec2{3, 3} * pixel, moving + Vec2{3, 3} * pixel}, Green));
    };
    // The dot's two places, each 6 pixels wide and a little more with the room that a changed triangle is given.
    constexpr int64_t OwnParts = 2 * 11 * 11;
    const struct {
        Vec2 from;
        int64_t most;
    } cases[] = {{{150.3f, 300.6f}, OwnParts}, {{400.3f, 1000.6f}, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(Format("from {} {}", each.from.x, each.from.y));
        moving = m_camera->ScreenToWorld(each.from);
        Loop::MarkChanged();
        Display::Draw();
        for (int i = 0; i < 4; ++i) {
            moving = moving + Vec2{4, 3} * pixel * 13.f;
            Loop::MarkChanged();
            Display::Draw();
            EXPECT_LE(Repainted(), each.most);
            const uint64_t revision = Texture::Revision();
            ExpectSameAsPaintedWhole();
            ScenePainter::OverlookDrawingSince(revision);
        }
    }
    EXPECT_THAT(Display::Screenshot().GetPixel(500, 500), LooksLike(Blue));
}

TEST_F(Drawing, WhatAStageShownPixelForPixelChangesAcrossTheEdgeOfAnOpaqueCardIsRepaintedOnlyBesideIt) {
    // The stage films a ground and a tall streak that moves along, which the screen shows as it is, under an opaque
    // card; the streak reaches across one edge of the card, as rain across a gift window's panel. The screen paints
    // again only what of the streak's places lies beside the card, and looks as if painted whole.
    Screen::SetShape(540, 720);
    const Ref<Camera> screen = FilmStage();
    const Shared<RenderTexture> stage = m_camera->Target();
    const Rect card{screen->ScreenToWorld({100, 800}), screen->ScreenToWorld({1000, 1300})};
    Draw([&](DrawList& list) {
        list.Add(Quad({screen->ScreenToWorld({0, 0}), screen->ScreenToWorld({1080, 1440})}, Color::White(), stage));
        list.Add(Quad(card, Red));
    });
    const Ref<Sketch> inStage = AddInCentre<Sketch>();
    inStage->GetNode()->SetLayer(StageLayer);
    Vec2 from, to;
    inStage->draw = [&](DrawList& list) {
        list.Add(Quad({m_camera->ScreenToWorld({-10, -10}), m_camera->ScreenToWorld({1090, 1450})}, Blue));
        list.Add(Quad({m_camera->ScreenToWorld(from), m_camera->ScreenToWorld(to)}, Green));
    };
    // Each case: the streak's first place, its size, how it moves each frame, and the most repainted a frame: its two
    // places beside the card, each with the room that a changed triangle is given and what of the card's edge counts
    // as not hiding, a few pixels each way.
    constexpr int Room = 8;
    const struct {
        const char* what;
        Vec2 corner, size, step;
        int64_t most;
    } cases[] = {
        {"across the card's top edge", {150.3f, 700.6f}, {6, 200}, {52, 0}, 2 * (6 + Room) * (100 + Room)},
        {"across the card's left edge", {40.3f, 1000.6f}, {200, 6}, {0, 40}, 2 * (60 + Room) * (6 + Room)},
        {"beside the card", {150.3f, 300.6f}, {6, 200}, {52, 0}, 2 * (6 + Room) * (200 + Room)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        from = each.corner;
        to = each.corner + each.size;
        Loop::MarkChanged();
        Display::Draw();
        for (int i = 0; i < 4; ++i) {
            from = from + each.step;
            to = to + each.step;
            Loop::MarkChanged();
            Display::Draw();
            EXPECT_GT(Repainted(), 0);
            EXPECT_LE(Repainted(), each.most);
            const uint64_t revision = Texture::Revision();
            ExpectSameAsPaintedWhole();
            ScenePainter::OverlookDrawingSince(revision);
        }
    }
}

TEST_F(Drawing, APartShowingFewOfABatchsTrianglesIsShadedNarrowerAndLooksTheSame) {
    // One batch of three gradient textures and a glyph's field, a bordered shape and a clipped picture, as a screen's
    // card holds; each part painted again shows one or two of them, and is shaded by a narrower shader where they
    // need less.
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    const auto gradient = [](Color from, Color to) {
        Bitmap bitmap(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) bitmap.SetPixel(x, y, from * (1 - (x + y) / 30.f) + to * ((x + y) / 30.f));
        return Texture::FromBitmap(bitmap);
    };
    const List<Shared<Texture>> textures{gradient(Red, Blue), gradient(Green, Red), gradient(Blue, Green)};
    std::array<uint8_t, 16> ramp;
    for (int x = 0; x < 16; ++x) ramp[x] = uint8_t(x * 16 + 8);
    const auto field = MakeShared<Texture>(16, 1, Texture::EFormat::OneChannel);
    field->Update({0, 0, 16, 1}, ramp.data());
    const float pixel = m_camera->ScreenToWorld({1, 0}).x - m_camera->ScreenToWorld({0, 0}).x;
    const auto at = [&](Vec2 screen, float half) {
        const Vec2 centre = m_camera->ScreenToWorld(screen);
        return Rect{centre - Vec2{half, half} * pixel, centre + Vec2{half, half} * pixel};
    };
    Vec2 picture{200.3f, 300.6f}, glyph{600.2f, 900.7f}, shape{300.5f, 1100.25f}, clipped{810, 1210};
    Draw([&](DrawList& list) {
        for (int slot = 0; slot < 3; ++slot)
            list.Add(Quad(at({150.f + 200 * slot, 150}, 60), Color{1, 1, 1, 0.8f}, textures[slot]));
        list.Add(Quad(at(picture, 37.5f), Color{1, 1, 1, 0.9f}, textures[2]));
        Mesh text{.texture = field};
        text.AddRect(
            at(glyph, 40), {{0, 0}, {1, 1}},
            {.color = Red, .mode = EVertexMode::Glyph, .edgeColor = Blue, .edgeWidth = 0.2f, .fieldPerUnit = 0.4f});
        list.Add(text);
        Shape card{.rect = at(shape, 50), .radii = {0, 12, 5, 20}, .borderColor = Green, .borderWidth = 3};
        card.SetColor(Color{1, 0.5f, 0, 0.7f});
        Mesh shapes;
        shapes.AddShape(card);
        list.Add(shapes);
        list.PushClip(at({800, 1200}, 30), 8);
        list.Add(Quad(at(clipped, 35), Color::White(), textures[1]));
        list.PopClip();
    });
    const auto step = [&](Vec2& moved, const std::string& needing) {
        Display::Draw();
        moved = moved + Vec2{3.4f, -2.7f};
        Loop::MarkChanged();
        Device::CountShading(true);
        Device::TakeShading();
        Display::Draw();
        const List<Device::Shading> shading = Device::TakeShading();
        Device::CountShading(false);
        EXPECT_GT(Repainted(), 0);
        EXPECT_LT(Repainted(), 200 * 200);
        EXPECT_TRUE(shading.Any([&](const Device::Shading& each) { return each.what.ends_with(needing); }))
            << "nothing was drawn " << needing;
        ExpectSameAsPaintedWhole();
    };
    Display::Draw();
    // One batch, drawn by need even when painted whole: a draw for each texture, the glyph's, the shape's, and the
    // clipped picture's, which alone needs the clip.
    ASSERT_EQ(Display::Stats().drawCalls, 6);
    step(picture, "needing features=0 slot=2");
    step(glyph, "needing features=1 slot=3");
    step(shape, "needing features=2 slot=-1");
    step(clipped, "needing features=4 slot=1");
}

TEST_F(Drawing, APictureReadAloneFromAnySlotShowsItsOwnTextureThroughOneSharedProgram) {
    // Four pictures of one batch, each read alone from its own slot, and one of a batch of its own: the program that
    // shades a slot alone is told which, draw by draw, so each shows its own colour and not the last one's.
    constexpr Color Yellow{1, 1, 0, 1}, Grey{0.5f, 0.5f, 0.5f, 1};
    // Small and see-through, so that they share a batch as a card's pictures do.
    constexpr float Alpha = 0.8f;
    const List<Color> colours{Red, Green, Blue, Yellow, Grey};
    List<Shared<Texture>> textures;
    for (const Color& colour : colours) textures.push_back(Texture::FromBitmap(Bitmap(2, 2, colour)));
    m_camera->SetTarget({});
    Screen::SetShape(Side, Side);
    // The screen's pixels per unit of `Whole`.
    const float scale = float(Screen::Width()) / Side;
    const auto shown = [&](int x, int y) {
        return ScenePainter::LastingPicture()->ReadPixels().GetPixel(Numbers::Round(x * scale),
                                                                     Numbers::Round(y * scale));
    };
    const int linkedBefore = Program::Linked().Count();
    List<float> inset(colours.Count(), 0.f);
    Draw([&](DrawList& list) {
        for (int k = 0; k < colours.Count(); ++k)
            list.Add(Quad({{20.f * k + 4, 44 + inset[k]}, {20.f * k + 16, 56 - inset[k]}}, Color{1, 1, 1, Alpha},
                          textures[k]));
    });
    Display::Draw();
    // Each picture shrinks in turn: the part painted again shows it alone, and is shaded by the program of one slot.
    for (int k = 0; k < colours.Count(); ++k) {
        inset[k] = 1;
        Loop::MarkChanged();
        Display::Draw();
        EXPECT_GT(Repainted(), 0);
        EXPECT_LE(Repainted(), 14 * 14 * scale * scale);
        for (int j = 0; j < colours.Count(); ++j)
            EXPECT_THAT(shown(20 * j + 10, 50), LooksLike(colours[j] * Alpha + Color::Black() * (1 - Alpha)))
                << "slot " << j << " after slot " << k << " moved";
    }
    // Without narrowing each slot alone would need a program of its own, each costing the device a megabyte or more.
    EXPECT_LE(Program::Linked().Count(), linkedBefore + 1);
}

TEST_F(Drawing, ProgramsThatFramesStopDrawingWithGoAndComeBackShadingAsBefore) {
    // Unused programs are looked for once a second of frames.
    constexpr int FramesASecond = 60;
    // A card of a gradient, a shape and a half-clear cover on the screen, with a dot that moves beside it for a while.
    m_camera->SetTarget({});
    Screen::SetShape(Side, Side);
    const Shared<Texture> gradient = Gradient();
    Draw([&](DrawList& list) {
        list.Add(Quad({{10, 10}, {60, 60}}, Color::White(), gradient));
        Shape card{.rect = {{20, 65}, {80, 90}}, .radii = {6, 6, 6, 6}, .borderColor = Red, .borderWidth = 2};
        card.SetColor(Green);
        Mesh shapes;
        shapes.AddShape(card);
        list.Add(shapes);
        list.Add(Quad({{30, 30}, {90, 50}}, Color{0, 0, 1, 0.5f}));
    });
    const auto dot = AddQuad(Red, {4, 4});
    const Vec3 parked{92, 10, 0};
    dot->GetNode()->SetPosition(parked);
    Display::Draw();
    const Bitmap before = Display::Screenshot();
    // Only the dot's part is painted again each frame: its program stays, while the card's go.
    const int linked = Program::Linked().Count();
    for (int frame = 0; frame < Program::KeptUnusedFrames + 2 * FramesASecond; ++frame) {
        dot->GetNode()->SetPosition(Vec3{92, 10 + float(frame % 60), 0});
        Loop::Step();
        Display::Draw();
    }
    const int kept = Program::Linked().Count();
    EXPECT_GE(kept, 1);
    EXPECT_LT(kept, linked);
    // A still screen draws nothing, and keeps what it has.
    dot->GetNode()->SetPosition(parked);
    Loop::Step();
    Display::Draw();
    for (int frame = 0; frame < Program::KeptUnusedFrames + 2 * FramesASecond; ++frame) Loop::Step();
    EXPECT_EQ(Program::Linked().Count(), kept);
    // Compiled anew, the card's shade every pixel as before; those that only the screenshot drew with go at the next
    // look, but the one that letting go of its picture draws a pixel with, which is a draw of its own.
    const Bitmap after = Display::Screenshot();
    int differing = 0;
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x) differing += before.GetPixel(x, y) != after.GetPixel(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_GT(Program::Linked().Count(), kept);
    for (int frame = 0; frame < FramesASecond; ++frame) Loop::Step();
    EXPECT_LE(Program::Linked().Count(), kept + 1);
}

void Drawing::CurtainOverAStillGround(bool tinted) {
    // A stage films a gradient ground, a dot on it and a falling curtain of streaks over the whole view into a target,
    // which the screen shows under a half-clear card. While the curtain falls, the target begins each frame from a kept
    // picture of what lies below the curtain; whatever changes there shows at once, alike with a whole repaint. Shown
    // as it is, the stage is painted straight onto the screen, which then begins from that picture instead.
    Screen::SetShape(540, 720);
    const Ref<Camera> screen = FilmStage();
    const Shared<RenderTexture> stage = m_camera->Target();
    RenderTexture& painted = tinted ? *stage : *ScenePainter::ScreenSurface().texture;
    Draw([&](DrawList& list) {
        list.Add(Quad({screen->ScreenToWorld({0, 0}), screen->ScreenToWorld({1080, 1440})},
                      tinted ? Color{1, 0.9f, 0.9f, 1} : Color::White(), stage));
        list.Add(Quad({screen->ScreenToWorld({200, 200}), screen->ScreenToWorld({600, 900})}, Color{0, 0, 1, 0.5f}));
    });
    const Shared<Texture> gradient = Gradient();
    Bitmap streaks(8, 32);
    for (int y = 0; y < 32; ++y) streaks.SetPixel(y % 8, y, Color{1, 1, 1, 0.6f});
    const Shared<Texture> curtain = Texture::FromBitmap(streaks);
    const Ref<Sketch> inStage = AddInCentre<Sketch>();
    inStage->GetNode()->SetLayer(StageLayer);
    Vec2 dot = m_camera->ScreenToWorld({300, 700});
    float fallen = 0;
    bool falling = true;
    Color ground = Color::White();
    inStage->draw = [&](DrawList& list) {
        list.Add(Quad({m_camera->ScreenToWorld({-10, -10}), m_camera->ScreenToWorld({1090, 1450})}, ground, gradient));
        list.Add(Quad({dot - Vec2{3, 3}, dot + Vec2{3, 3}}, Green));
        for (int row = -1; row < 2; ++row) {
            const Vec2 corner = m_camera->ScreenToWorld({0, 720.f * row - fallen});
            list.Add(Quad({corner, corner + m_camera->ScreenToWorld({1080, 720}) - m_camera->ScreenToWorld({0, 0})},
                          Color::White(), curtain));
        }
    };
    Device::CountShading(true);
    int64_t uploadsDrawing = 0;
    const auto frame = [&](const std::function<void()>& change) {
        if (falling) fallen = std::fmod(fallen + 37, 720.f);
        change();
        Loop::MarkChanged();
        Device::TakeShading();
        const int64_t uploads = Texture::UploadCount();
        Display::Draw();
        uploadsDrawing += Texture::UploadCount() - uploads;
        const List<Device::Shading> shading = Device::TakeShading();
        // The screenshot films the stage again, which the next frame need not repaint.
        const uint64_t revision = Texture::Revision();
        ExpectSameAsPaintedWhole();
        ScenePainter::OverlookDrawingSince(revision);
        const std::string into = Format("#{}: copy", painted.DeviceName());
        return shading.Any([&](const Device::Shading& one) { return one.what.ends_with(into); });
    };
    Display::Draw();
    frame([] {});
    frame([] {});
    EXPECT_TRUE(frame([] {})) << "the stage was not begun from its kept ground";
    // A stage painted anew is painted into itself once, which brings back the memory that it gave while painted
    // straight onto the screen.
    const struct {
        const char* what;
        std::function<void()> change;
        bool anew = false;
    } below[] = {
        {"the dot moves",
         [&] {
             dot = dot + Vec2{5, 3};
         }},
        {"the ground is tinted",
         [&] {
             ground = Color{0.8f, 0.9f, 1, 1};
         }},
        {"the ground's picture changes",
         [&] {
             gradient->Update({4, 4, 2, 2}, Bitmap(2, 2, Red).Data());
         }},
        {"the stage's background changes", [&] { m_camera->SetBackgroundColor(Blue); }, true},
    };
    for (const auto& each : below) {
        SCOPED_TRACE(each.what);
        const int64_t uploads = uploadsDrawing + (each.anew && !tinted);
        frame(each.change);
        frame([] {});
        EXPECT_TRUE(frame([] {})) << "no kept ground again once it stays";
        EXPECT_EQ(uploadsDrawing, uploads) << "the new kept ground did not reuse the memory of the last";
    }
    // A dot moving alone repaints only around it, with no kept picture to copy.
    falling = false;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(frame([&] { dot = dot + Vec2{4, 2}; }));
        EXPECT_LT(Repainted(), 1080 * 1440 / 8);
    }
    Device::CountShading(false);
}

TEST_F(Drawing, ACurtainFallingOverAStillGroundRepaintsOverAKeptPictureOfTheGround) {
    CurtainOverAStillGround(true);
}

TEST_F(Drawing, ACurtainFallingOverAStillGroundShownAsItIsPaintsOntoTheScreenOverAKeptPictureOfTheGround) {
    CurtainOverAStillGround(false);
}

TEST_F(Drawing, RainOverAStageShownWholeIsPaintedStraightOntoTheScreenAndTheStageCatchesUpOnceItStops) {
    // A stage of the screen's size films a gradient ground, a dot and rain falling over all of it, which the screen
    // shows pixel for pixel under a half-clear card. While the rain falls the stage changes all over, so its lists are
    // painted straight onto the screen's picture from a kept picture of the ground, and nothing goes into the stage.
    // Once the stage is needed again, as the rain stops, the screen tints it or its camera stops filming, it holds what
    // it shows.
    Screen::SetShape(540, 720);
    const Ref<Camera> screen = FilmStage();
    const Shared<RenderTexture> stage = m_camera->Target();
    Color tint = Color::White();
    Draw([&](DrawList& list) {
        list.Add(Quad({screen->ScreenToWorld({0, 0}), screen->ScreenToWorld({1080, 1440})}, tint, stage));
        list.Add(Quad({screen->ScreenToWorld({200, 200}), screen->ScreenToWorld({600, 900})}, Color{0, 0, 1, 0.5f}));
    });
    const Shared<Texture> gradient = Gradient();
    Bitmap streaks(8, 32);
    for (int y = 0; y < 32; ++y) streaks.SetPixel(y % 8, y, Color{1, 1, 1, 0.6f});
    const Shared<Texture> rain = Texture::FromBitmap(streaks);
    const Ref<Sketch> inStage = AddInCentre<Sketch>();
    inStage->GetNode()->SetLayer(StageLayer);
    const Vec2 dot = m_camera->ScreenToWorld({300, 700});
    float fallen = 0;
    bool falling = true;
    inStage->draw = [&](DrawList& list) {
        list.Add(Quad({m_camera->ScreenToWorld({-10, -10}), m_camera->ScreenToWorld({1090, 1450})}, Color::White(),
                      gradient));
        list.Add(Quad({dot - Vec2{3, 3}, dot + Vec2{3, 3}}, Green));
        for (int row = -1; row < 3; ++row) {
            const Vec2 corner = m_camera->ScreenToWorld({0, 720.f * row - fallen});
            list.Add(Quad({corner, corner + m_camera->ScreenToWorld({1080, 720}) - m_camera->ScreenToWorld({0, 0})},
                          Color::White(), rain));
        }
    };
    Device::CountShading(true);
    const auto frame = [&](bool check = true) {
        if (falling) fallen = std::fmod(fallen + 37, 720.f);
        return DrawIntoStage(*stage, check);
    };
    const struct {
        const char* what;
        std::function<void()> change;
    } needed[] = {
        {"the rain stops and the screen tints the stage",
         [&] {
             falling = false;
             tint = Color{0.9f, 1, 0.8f, 1};
         }},
        {"the stage's camera stops filming", [&] { m_camera->SetEnabled(false); }},
    };
    for (const auto& each : needed) {
        SCOPED_TRACE(each.what);
        falling = true;
        tint = Color::White();
        m_camera->SetEnabled(true);
        Display::Draw();
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_FALSE(frame()) << "the falling rain was painted into the stage";
        // Frames that the screenshot does not film again, so that the stage holds an older picture.
        for (int i = 0; i < 3; ++i) frame(false);
        each.change();
        frame();
        frame();
    }
    // Read back while the rain falls, the stage holds what it shows.
    falling = true;
    tint = Color::White();
    m_camera->SetEnabled(true);
    Display::Draw();
    for (int i = 0; i < 3; ++i) frame(false);
    EXPECT_EQ(DifferingFromFilmedAfresh(*m_camera, *stage), 0);
    frame();
    frame();
    Device::CountShading(false);
}

TEST_F(Drawing, FirefliesOverAStageShownWholeArePaintedStraightOntoTheScreenAndTheStageCatchesUpWhenNeeded) {
    // A stage of the screen's size films a gradient ground, a half-clear veil and fireflies that drift over it, which
    // the screen shows pixel for pixel under an opaque line box, with a half-clear box that rocks over the stage. What
    // changes, in the stage or on the screen over it, is painted straight onto the screen's picture from the stage's
    // lists, and nothing goes into the stage, while either moves, one of them stops, or a firefly goes under the line
    // box; meanwhile the stage gives its memory back, also after a look at the whole. Once the stage is needed again,
    // as the screen tints it, its camera stops filming or it is read back, it holds what it shows. Frame by frame the
    // screen looks as if painted whole.
    Screen::SetShape(540, 720);
    const Ref<Camera> screen = FilmStage();
    const Shared<RenderTexture> stage = m_camera->Target();
    const auto at = [](const Ref<Camera>& camera, float x, float y) { return camera->ScreenToWorld({x, y}); };
    const Shared<Texture> gradient = Gradient();
    Color tint = Color::White();
    float rock = 0, drift = 0, under = 0;
    Draw([&](DrawList& list) {
        list.Add(Quad({at(screen, 0, 0), at(screen, 1080, 1440)}, tint, stage));
        list.Add(Quad({at(screen, 100, 1000), at(screen, 980, 1350)}, Blue));
        list.Add(Quad({at(screen, 700 + rock, 300), at(screen, 900 + rock, 420)}, Color{1, 1, 1, 0.5f}, gradient));
    });
    const Ref<Sketch> inStage = AddInCentre<Sketch>();
    inStage->GetNode()->SetLayer(StageLayer);
    inStage->draw = [&](DrawList& list) {
        list.Add(Quad({at(m_camera, -10, -10), at(m_camera, 1090, 1450)}, Color::White(), gradient));
        list.Add(Quad({at(m_camera, 60, 80), at(m_camera, 1000, 900)}, Color{0.6f, 0.3f, 0.8f, 0.4f}));
        for (int k = 0; k < 6; ++k) {
            const Vec2 centre{150.3f + 140 * k + 9 * std::sin(drift + k), 200.6f + 110 * k + 7 * std::cos(drift)};
            list.Add(Quad({at(m_camera, centre.x - 5, centre.y - 5), at(m_camera, centre.x + 5, centre.y + 5)},
                          Color{1, 1, 0.3f, 0.7f}));
        }
        const Vec2 hidden{300 + under, 1150};
        list.Add(Quad({at(m_camera, hidden.x - 5, hidden.y - 5), at(m_camera, hidden.x + 5, hidden.y + 5)}, Green));
    };
    bool rocking = true, drifting = true;
    Device::CountShading(true);
    const auto frame = [&](bool check = true) {
        if (rocking) rock = rock > 0 ? -3.f : 3.f;
        if (drifting) drift += 0.4f;
        return DrawIntoStage(*stage, check);
    };
    const struct {
        const char* what;
        bool rocking, drifting;
        float under;
    } moving[] = {
        {"both move", true, true, 0},
        {"only the fireflies drift", false, true, 0},
        {"only the box rocks", true, false, 0},
        {"a firefly moves under the line box", false, false, 40},
    };
    Display::Draw();
    for (const auto& each : moving) {
        SCOPED_TRACE(each.what);
        rocking = each.rocking;
        drifting = each.drifting;
        under = each.under;
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(frame()) << "what changed was painted into the stage";
            EXPECT_LT(Repainted(), 1080 * 1440 / 20);
            EXPECT_FALSE(stage->IsUploaded()) << "the stage kept its memory";
        }
    }
    rocking = drifting = true;
    const struct {
        const char* what;
        std::function<void()> change, undo;
    } needed[] = {
        {"the screen tints the stage",
         [&] {
             tint = Color{0.9f, 1, 0.8f, 1};
         },
         [&] { tint = Color::White(); }},
        {"the stage's camera stops filming", [&] { m_camera->SetEnabled(false); }, [&] { m_camera->SetEnabled(true); }},
    };
    for (const auto& each : needed) {
        SCOPED_TRACE(each.what);
        // Frames that the screenshot does not film again, so that the stage holds an older picture.
        for (int i = 0; i < 3; ++i) frame(false);
        each.change();
        EXPECT_TRUE(frame()) << "the stage was not painted as it was needed";
        frame();
        each.undo();
        frame();
        EXPECT_FALSE(frame());
    }
    // Read back while the fireflies drift, the stage holds what it shows, and the frames after go on from there.
    for (int i = 0; i < 3; ++i) frame(false);
    EXPECT_EQ(DifferingFromFilmedAfresh(*m_camera, *stage), 0);
    frame();
    EXPECT_FALSE(frame());
    Device::CountShading(false);
}

TEST_F(Drawing, FirefliesOverAStageShownWholeCopyItsGroundFromAKeptPicture) {
    // A stage of the screen's size films a picture scaled over all of it and fireflies that drift all over it, which
    // the screen shows pixel for pixel under a half-clear box that rocks. Painted straight onto the screen, the stage
    // keeps a picture of its ground: each part painted again copies the ground from it and shades only the fireflies
    // and the box, and nothing goes into the stage, which holds no picture. Once the ground moves its kept picture
    // goes, and comes again once it stands. Frame by frame the screen looks as if painted whole, and read back, the
    // stage holds what it shows.
    Screen::SetShape(540, 720);
    const Ref<Camera> screen = FilmStage();
    const Shared<RenderTexture> stage = m_camera->Target();
    const auto at = [](const Ref<Camera>& camera, float x, float y) { return camera->ScreenToWorld({x, y}); };
    const Shared<Texture> gradient = Gradient();
    float rock = 0, drift = 0, pan = 0;
    Draw([&](DrawList& list) {
        list.Add(Quad({at(screen, 0, 0), at(screen, 1080, 1440)}, Color::White(), stage));
        list.Add(Quad({at(screen, 700 + rock, 1100), at(screen, 900 + rock, 1250)}, Color{0.2f, 0.1f, 0.6f, 0.5f}));
    });
    const Ref<Sketch> inStage = AddInCentre<Sketch>();
    inStage->GetNode()->SetLayer(StageLayer);
    inStage->draw = [&](DrawList& list) {
        list.Add(Quad({at(m_camera, -10 + pan, -10), at(m_camera, 1090 + pan, 1450)}, Color::White(), gradient));
        for (int k = 0; k < 8; ++k) {
            const Vec2 centre{100.3f + 120 * k + 9 * std::sin(drift + k), 120.6f + 160 * k + 7 * std::cos(drift)};
            list.Add(Quad({at(m_camera, centre.x - 6, centre.y - 6), at(m_camera, centre.x + 6, centre.y + 6)},
                          Color{1, 1, 0.3f, 0.7f}));
        }
    };
    // Each frame: the pixels of the ground shaded and copied, and whether any went into the stage.
    struct Frame {
        int64_t ground = 0, copied = 0;
        bool intoStage = false;
    };
    Device::CountShading(true);
    const auto frame = [&] {
        rock = rock > 0 ? -3.f : 3.f;
        drift += 0.4f;
        Loop::MarkChanged();
        Device::TakeShading();
        Display::Draw();
        const List<Device::Shading> shading = Device::TakeShading();
        const uint64_t revision = Texture::Revision();
        ExpectSameAsPaintedWhole();
        ScenePainter::OverlookDrawingSince(revision);
        Frame drawn{0, 0, ShadedInto(shading, *stage)};
        for (const Device::Shading& one : shading) {
            // The fireflies share the ground's batch, without reading it.
            if (one.what.ends_with("texture=16x16 needing features=0 slot=0")) drawn.ground += one.pixels;
            if (one.what.ends_with("copy")) drawn.copied += one.pixels;
        }
        return drawn;
    };
    const auto kept = [&] {
        for (int i = 0; i < 3; ++i) frame();
        for (int i = 0; i < 4; ++i) {
            const Frame drawn = frame();
            EXPECT_EQ(drawn.ground, 0) << "the ground was shaded again";
            EXPECT_GT(drawn.copied, 0);
            EXPECT_LT(Repainted(), 1080 * 1440 / 8);
            EXPECT_FALSE(drawn.intoStage) << "what changed was painted into the stage";
            EXPECT_FALSE(stage->IsUploaded()) << "the stage kept its memory";
        }
    };
    Display::Draw();
    kept();
    pan = 3;
    EXPECT_GT(frame().ground, 0) << "the ground that moved was not shaded";
    kept();
    // Read back, the stage holds what it shows, and the frames after go on from there.
    EXPECT_EQ(DifferingFromFilmedAfresh(*m_camera, *stage), 0);
    frame();
    kept();
    Device::CountShading(false);
}

TEST_F(Drawing, ABoxFadingOverAStillStageShownWholeCopiesTheStageAndPaintsItOnlyWhereItChanges) {
    // A stage of the screen's size films a gradient ground and fireflies that drift over it, which the screen shows
    // pixel for pixel under a half-clear box over a third of it. While the box fades, the stage's ground is painted
    // under it once, into the stage, and then copied, and elsewhere only where the fireflies drift; once the box is
    // still, the stage is painted straight onto the screen again and gives its memory back. Read back or tinted in
    // between, it holds what it shows, and frame by frame the screen looks as if painted whole.
    Screen::SetShape(540, 720);
    const Ref<Camera> screen = FilmStage();
    const Shared<RenderTexture> stage = m_camera->Target();
    const auto at = [](const Ref<Camera>& camera, float x, float y) { return camera->ScreenToWorld({x, y}); };
    const Shared<Texture> gradient = Gradient();
    Color tint = Color::White();
    float fade = 0.5f, drift = 0;
    bool fading = true;
    Draw([&](DrawList& list) {
        list.Add(Quad({at(screen, 0, 0), at(screen, 1080, 1440)}, tint, stage));
        list.Add(Quad({at(screen, 40, 900), at(screen, 1040, 1400)}, Color{0.1f, 0.1f, 0.3f, fade}));
    });
    const Ref<Sketch> inStage = AddInCentre<Sketch>();
    inStage->GetNode()->SetLayer(StageLayer);
    inStage->draw = [&](DrawList& list) {
        list.Add(Quad({at(m_camera, -10, -10), at(m_camera, 1090, 1450)}, Color::White(), gradient));
        for (int k = 0; k < 4; ++k) {
            const Vec2 centre{200.3f + 200 * k + 9 * std::sin(drift + k), 300.6f + 250 * k};
            list.Add(Quad({at(m_camera, centre.x - 5, centre.y - 5), at(m_camera, centre.x + 5, centre.y + 5)},
                          Color{1, 1, 0.3f, 0.7f}));
        }
    };
    constexpr int64_t Box = 1000 * 500;
    // Each frame: the pixels of the ground shaded, and whether any went into the stage.
    struct Frame {
        int64_t ground = 0;
        bool intoStage = false;
    };
    Device::CountShading(true);
    const auto frame = [&](bool check = true) {
        if (fading) fade = fade > 0.5f ? 0.3f : 0.7f;
        drift += 0.4f;
        Loop::MarkChanged();
        Device::TakeShading();
        Display::Draw();
        const List<Device::Shading> shading = Device::TakeShading();
        if (check) {
            const uint64_t revision = Texture::Revision();
            ExpectSameAsPaintedWhole();
            ScenePainter::OverlookDrawingSince(revision);
        }
        Frame drawn{0, ShadedInto(shading, *stage)};
        for (const Device::Shading& one : shading)
            if (one.what.find("texture=16x16") != std::string::npos) drawn.ground += one.pixels;
        return drawn;
    };
    const auto stillBox = [&] {
        fading = false;
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_FALSE(frame().intoStage) << "the stage was not painted straight once the box stood still";
        EXPECT_FALSE(stage->IsUploaded()) << "the stage kept its memory";
    };
    Display::Draw();
    stillBox();
    const struct {
        const char* what;
        std::function<void()> need;
    } between[] = {
        {"the stage is read back", [&] { EXPECT_EQ(DifferingFromFilmedAfresh(*m_camera, *stage), 0); }},
        {"the screen tints the stage",
         [&] {
             tint = Color{0.9f, 1, 0.8f, 1};
         }},
    };
    for (const auto& each : between) {
        SCOPED_TRACE(each.what);
        fading = true;
        tint = Color::White();
        frame();
        for (int i = 0; i < 3; ++i) {
            const Frame drawn = frame(i != 2);
            EXPECT_LT(drawn.ground, Box / 8) << "the stage was painted again under the fading box";
            EXPECT_TRUE(drawn.intoStage) << "what the fireflies changed was not painted into the stage";
        }
        each.need();
        frame();
        frame();
        tint = Color::White();
        stillBox();
    }
    Device::CountShading(false);
}

TEST_F(Drawing, AFireflyAcrossTheEdgeOfABoxMovingOverAStageShownWholeLeavesNoStripOfTheStageUnpainted) {
    // A stage of the screen's size films a gradient ground and a firefly that drifts, and is painted straight onto the
    // screen while only the firefly moves. Then a half-clear box over a third of the screen moves up and down again,
    // the firefly across an edge of where it moves. The stage catches up where the box moved and where the firefly
    // drifts; the screen paints both, their rectangles joined into the box around them, which reaches beside the
    // firefly along that edge. Frame by frame the screen looks as if painted whole there too, as the reader does under
    // a name's board that moves up for the keyboard and back.
    Screen::SetShape(540, 720);
    const Ref<Camera> screen = FilmStage();
    const Shared<RenderTexture> stage = m_camera->Target();
    const auto at = [](const Ref<Camera>& camera, float x, float y) { return camera->ScreenToWorld({x, y}); };
    const Shared<Texture> gradient = Gradient();
    float lift = 0, drift = 0;
    Vec2 firefly;
    Draw([&](DrawList& list) {
        list.Add(Quad({at(screen, 0, 0), at(screen, 1080, 1440)}, Color::White(), stage));
        list.Add(Quad({at(screen, 40, 600 - lift), at(screen, 1040, 1100 - lift)}, Color{0.1f, 0.1f, 0.3f, 0.6f}));
    });
    const Ref<Sketch> inStage = AddInCentre<Sketch>();
    inStage->GetNode()->SetLayer(StageLayer);
    inStage->draw = [&](DrawList& list) {
        list.Add(Quad({at(m_camera, -10, -10), at(m_camera, 1090, 1450)}, Color::White(), gradient));
        const Vec2 centre{firefly.x + 4 * std::sin(drift), firefly.y + 3 * std::cos(drift)};
        list.Add(Quad({at(m_camera, centre.x - 6, centre.y - 6), at(m_camera, centre.x + 6, centre.y + 6)},
                      Color{1, 1, 0.3f, 0.7f}));
    };
    const struct {
        const char* what;
        Vec2 firefly;
    } edges[] = {
        {"its top edge", {500, 540}},
        {"its bottom edge", {300, 1112}},
        {"its left side", {37, 800}},
        {"its top left corner", {37, 597}},
    };
    for (const auto& each : edges) {
        SCOPED_TRACE(each.what);
        firefly = each.firefly;
        lift = 0;
        // Painted straight while only the firefly drifts, the stage gives its memory back.
        for (int i = 0; i < 3; ++i) {
            drift += 0.4f;
            EXPECT_FALSE(DrawIntoStage(*stage, true)) << "what changed was painted into the stage";
        }
        EXPECT_FALSE(stage->IsUploaded()) << "the stage kept its memory";
        for (const float by : {30.f, 60.f, 90.f, 60.f, 30.f, 0.f}) {
            lift = by;
            drift += 0.4f;
            DrawIntoStage(*stage, true);
        }
    }
}

TEST_F(Drawing, TrianglesDrawnByNeedKeepTheirOrderWhereTheyOverlap) {
    // One batch: a picture, a translucent card over it, a picture of another texture over the card, and a dot of the
    // first texture that crosses them all. Drawn by need, the dot must still come last where it lies over the others,
    // not in the draw of the picture of its texture below them.
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    const Shared<Texture> warm = Texture::FromBitmap(Bitmap(8, 8, Color{1, 0.5f, 0, 1}));
    const Shared<Texture> cool = Texture::FromBitmap(Bitmap(8, 8, Color{0, 0.4f, 0.6f, 0.6f}));
    const auto at = [&](float x, float y) { return m_camera->ScreenToWorld({x, y}); };
    Vec2 dot = at(120, 650);
    const Vec2 step = at(45, 0) - at(0, 0);
    Draw([&](DrawList& list) {
        list.Add(Quad({at(100, 500), at(400, 800)}, Color::White(), warm));
        Shape card{
            .rect = {at(200, 450), at(500, 750)}, .radii = {20, 20, 20, 20}, .borderColor = Blue, .borderWidth = 4};
        card.SetColor(Color{0, 1, 0, 0.5f});
        Mesh shapes;
        shapes.AddShape(card);
        list.Add(shapes);
        list.Add(Quad({at(300, 550), at(600, 850)}, Color::White(), cool));
        list.Add(Quad({dot - Vec2{2, 2}, dot + Vec2{2, 2}}, Color{1, 1, 1, 0.8f}, warm));
    });
    Display::Draw();
    for (int i = 0; i < 12; ++i) {
        dot = dot + step;
        Loop::MarkChanged();
        Display::Draw();
        EXPECT_GT(Repainted(), 0);
        // Over all three, the dot's texture is drawn twice: below the card and above the other picture.
        if (i == 5) {
            EXPECT_EQ(Display::Stats().drawCalls, 4);
        }
        ExpectSameAsPaintedWhole();
    }
}

TEST_F(Drawing, DrawsOfTheNextLevelJoinTheLastOfTheirLevelThatServesThemAndKeepTheOrder) {
    // One batch: a picture and a card side by side, a second picture of the first one's texture over the card, and a
    // small plain dot over that. Both pictures go into one draw, which must then come after the card's: joined into
    // the draw of the first picture where it stands, the second would lie under the card. The dot, which the
    // pictures' program would shade slower, has a draw of its own after theirs.
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    const Shared<Texture> warm = Texture::FromBitmap(Bitmap(8, 8, Color{1, 0.5f, 0, 1}));
    const auto at = [&](float left, float top, float right, float bottom) {
        return Rect{m_camera->ScreenToWorld({left, top}), m_camera->ScreenToWorld({right, bottom})};
    };
    Vec2 dot{780, 760};
    Draw([&](DrawList& list) {
        list.Add(Quad(at(100, 520, 500, 920), Color::White(), warm));
        Shape card{.rect = at(600, 520, 1000, 920), .radii = {20, 20, 20, 20}};
        card.SetColor(Color{0, 0.4f, 1, 0.9f});
        Mesh shapes;
        shapes.AddShape(card);
        list.Add(shapes);
        list.Add(Quad(at(650, 670, 950, 770), Color::White(), warm));
        list.Add(Quad(at(dot.x, dot.y, dot.x + 20, dot.y + 20), Color{1, 0, 0, 0.8f}));
    });
    Display::Draw();
    EXPECT_EQ(Display::Stats().drawCalls, 3);
    ExpectSameAsPaintedWhole();
    const Bitmap shot = Display::Screenshot();
    EXPECT_THAT(shot.GetPixel(700, 720), LooksLike(Color{1, 0.5f, 0, 1}));
    EXPECT_THAT(shot.GetPixel(800, 600), LooksLike(Color{0, 0.36f, 0.9f, 1}));
    for (int i = 0; i < 6; ++i) {
        dot = dot + Vec2{-90, 7};
        Loop::MarkChanged();
        Display::Draw();
        EXPECT_GT(Repainted(), 0);
        ExpectSameAsPaintedWhole();
    }
}

TEST_F(Drawing, PlainDrawsOfTwoBatchesInARowAreOneAndStillPaintInOrderInEveryPart) {
    // A ground picture and two plain cards over it, then a scrim over all, which takes a batch of its own: the cards'
    // draw and the scrim's read no texture and are one. As the cards move, the parts painted again must each still
    // get the scrim over the cards.
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    const Shared<Texture> ground = Texture::FromBitmap(Bitmap(8, 8, Color{0.2f, 0.6f, 0.3f, 1}));
    const auto at = [&](Vec2 centre, float half) {
        return Rect{m_camera->ScreenToWorld(centre - Vec2{half, half}),
                    m_camera->ScreenToWorld(centre + Vec2{half, half})};
    };
    Vec2 left{250, 400}, right{800, 1000};
    Draw([&](DrawList& list) {
        list.Add(Quad(at({540, 720}, 800), Color::White(), ground));
        list.Add(Quad(at(left, 60), Color{1, 0.8f, 0.2f, 0.9f}));
        list.Add(Quad(at(right, 60), Color{0.9f, 0.1f, 0.5f, 1}));
        list.Add(Quad(at({540, 720}, 800), Color{0, 0, 0.1f, 0.5f}));
    });
    Display::Draw();
    EXPECT_EQ(Display::Stats().drawCalls, 2);
    ExpectSameAsPaintedWhole();
    for (int i = 0; i < 4; ++i) {
        left = left + Vec2{37, 11};
        right = right - Vec2{23, 41};
        Loop::MarkChanged();
        Display::Draw();
        EXPECT_GT(Repainted(), 0);
        EXPECT_EQ(Display::Stats().drawCalls, 2);
        ExpectSameAsPaintedWhole();
    }
}

TEST_F(Drawing, WhereAPartShowsOnlyAShapesFillItIsShadedAsAPlainColourAndLooksTheSame) {
    // A bordered card with round, soft corners and a gradient fill, and a small glyph that moves over it, one batch.
    // Where the part painted again sees only the card's fill, the shader of shapes is left out; near the border or a
    // corner it is not. Over the fill, the card's triangles are few pixels and share the glyph's draw, which shades
    // glyphs and no shapes: there the shape must still show its plain fill.
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    // A unit for each pixel, as on a canvas.
    m_camera->SetOrthographicSize(720);
    std::array<uint8_t, 16> ramp;
    for (int x = 0; x < 16; ++x) ramp[x] = uint8_t(x * 16 + 8);
    const auto field = MakeShared<Texture>(16, 1, Texture::EFormat::OneChannel);
    field->Update({0, 0, 16, 1}, ramp.data());
    const auto at = [&](Vec2 centre, Vec2 half) {
        const Vec2 a = m_camera->ScreenToWorld(centre - half), b = m_camera->ScreenToWorld(centre + half);
        return Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    };
    const float pixel = m_camera->ScreenToWorld({1, 0}).x - m_camera->ScreenToWorld({0, 0}).x;
    const Vec2 cardCentre{400, 500}, cardHalf{150, 110};
    Vec2 glyph = cardCentre;
    Draw([&](DrawList& list) {
        Shape card{.rect = at(cardCentre, cardHalf),
                   .radii = {40 * pixel, 40 * pixel, 40 * pixel, 40 * pixel},
                   .borderColor = Blue,
                   .borderWidth = 4 * pixel,
                   .softness = 3 * pixel};
        card.colors = {Color{0.6f, 0.2f, 0.8f, 0.9f}, Color{0.1f, 0.7f, 0.4f, 0.9f}, Color{0.9f, 0.6f, 0.1f, 0.9f},
                       Color{0.3f, 0.3f, 0.9f, 0.9f}};
        Mesh shapes;
        shapes.AddShape(card);
        list.Add(shapes);
        Mesh text{.texture = field};
        text.AddRect(
            at(glyph, {6, 6}), {{0, 0}, {1, 1}},
            {.color = Red, .mode = EVertexMode::Glyph, .edgeColor = Green, .edgeWidth = 0.2f, .fieldPerUnit = 0.4f});
        list.Add(text);
    });
    struct Case {
        const char* where;
        Vec2 place;
        bool needsShapes;
    };
    const Case cases[] = {
        {"over the card's fill", cardCentre + Vec2{-40, 30}, false},
        // Its round corners reach no further in than their radius, so beside a straight side it is all fill.
        {"by the card's straight side, nearer it than its corners' radius", cardCentre + Vec2{0, cardHalf.y - 26},
         false},
        {"across the card's border", cardCentre + Vec2{cardHalf.x, 0}, true},
        {"by the card's round corner", cardCentre + cardHalf - Vec2{14, 14}, true},
    };
    Display::Draw();
    for (const Case& each : cases) {
        // The glyph comes to its place and moves a little there, so that the part painted last lies around it.
        glyph = each.place;
        Loop::MarkChanged();
        Display::Draw();
        glyph = each.place + Vec2{2.5f, 1.5f};
        Loop::MarkChanged();
        Device::CountShading(true);
        Device::TakeShading();
        Display::Draw();
        const List<Device::Shading> shading = Device::TakeShading();
        Device::CountShading(false);
        EXPECT_GT(Repainted(), 0) << each.where;
        EXPECT_LT(Repainted(), 100 * 100) << each.where;
        const bool needsShapes = shading.Any([&](const Device::Shading& shaded) {
            const size_t found = shaded.what.find("needing features=");
            return found != std::string::npos && (std::stoi(shaded.what.substr(found + 17)) & DrawList::Shapes);
        });
        EXPECT_EQ(needsShapes, each.needsShapes) << each.where;
        ExpectSameAsPaintedWhole();
    }
}

TEST_F(Drawing, WhatAClipLeavesOutIsNotShadedWhereSomethingMovesOverIt) {
    // A list's tall cards, clipped to the upper half of the screen, reach far below it, where a bar's gift moves and
    // another thing moves across the clip's edge. Below the edge the cards show nothing, so there only the ground and
    // the moving things are shaded; and each frame still looks as if painted whole.
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    const Shared<Texture> ground = Texture::FromBitmap(Bitmap(8, 8, Color{0.2f, 0.6f, 0.3f, 1}));
    const auto at = [&](float left, float top, float right, float bottom) {
        return Rect{m_camera->ScreenToWorld({left, top}), m_camera->ScreenToWorld({right, bottom})};
    };
    float shift = 0;
    Draw([&](DrawList& list) {
        list.Add(Quad(at(0, 0, 1080, 1440), Color::White(), ground));
        list.PushClip(at(0, 0, 1080, 720));
        for (const float left : {40.f, 560.f})
            list.Add(Quad(at(left, 100, left + 480, 1400), {0.9f, 0.3f, 0.5f, 0.8f}));
        list.PopClip();
        list.Add(Quad(at(300 + shift, 1000, 500 + shift, 1200), {0.1f, 0.2f, 0.9f, 0.9f}));
        list.Add(Quad(at(700 + shift, 620, 900 + shift, 820), {0.9f, 0.9f, 0.1f, 0.9f}));
    });
    Display::Draw();
    ExpectSameAsPaintedWhole();
    for (int i = 0; i < 4; ++i) {
        shift += 9;
        Loop::MarkChanged();
        Display::Draw();
        ASSERT_GT(Repainted(), 0);
        // The ground and the things everywhere, and the cards only above the clip's edge: two layers and a quarter
        // of a third. Shaded over the whole of the thing across the edge, they would make it two and a half; shaded
        // wherever they lie, three.
        EXPECT_LT(double(Display::Stats().pixels) / double(Repainted()), 2.3);
        ExpectSameAsPaintedWhole();
    }
}

TEST_F(Drawing, APlainDrawBeginsTheNextBatchWhereNothingItOverlapsComesBetween) {
    // A ground and a plain card, then a large picture of another texture, which begins a batch, and a plain quad
    // beside it: the quad is drawn first in its batch and joins the card's draw.
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    const Shared<Texture> ground = Texture::FromBitmap(Bitmap(8, 8, Color{0.2f, 0.6f, 0.3f, 1}));
    const Shared<Texture> poster = Texture::FromBitmap(Bitmap(8, 8, Color{0.7f, 0.2f, 0.6f, 0.8f}));
    const auto at = [&](float left, float top, float right, float bottom) {
        return Rect{m_camera->ScreenToWorld({left, top}), m_camera->ScreenToWorld({right, bottom})};
    };
    Draw([&](DrawList& list) {
        list.Add(Quad(at(0, 0, 1080, 1440), Color::White(), ground));
        list.Add(Quad(at(100, 100, 600, 500), Color{1, 0.8f, 0.2f, 0.7f}));
        list.Add(Quad(at(0, 300, 520, 1440), Color::White(), poster));
        list.Add(Quad(at(600, 500, 900, 1100), Color{0.1f, 0.2f, 0.9f, 0.6f}));
    });
    Display::Draw();
    EXPECT_EQ(Display::Stats().drawCalls, 3);
    ExpectSameAsPaintedWhole();
}

TEST_F(Drawing, AnOpaqueBackdropSparesTheClearOnlyWhereItHidesIt) {
    // A dot crosses the edge of an opaque backdrop, then one whose texture has a see-through column: the camera's
    // background is cleared again only where something shows it, and the dot leaves nothing behind.
    m_camera->SetTarget({});
    m_camera->SetBackgroundColor(Green);
    Screen::SetShape(540, 720);
    Bitmap pixels(8, 8, Color{0.6f, 0.2f, 0.4f, 1});
    const Shared<Texture> opaque = Texture::FromBitmap(pixels);
    for (int y = 0; y < 8; ++y) pixels.SetPixel(5, y, Color{0.3f, 0.1f, 0.2f, 0.5f});
    const Shared<Texture> seeThrough = Texture::FromBitmap(pixels);
    const auto at = [&](float x, float y) { return m_camera->ScreenToWorld({x, y}); };
    Shared<Texture> backdrop = opaque;
    Vec2 dot = at(300, 700);
    const Vec2 step = at(25, 0) - at(0, 0), half = Vec2{1, 1} * (at(12, 0) - at(0, 0)).x;
    Draw([&](DrawList& list) {
        list.Add(Quad({at(100, 100), at(800, 1300)}, Color::White(), backdrop));
        list.Add(Quad({dot - half, dot + half}, Color{1, 1, 1, 0.7f}, opaque));
    });
    const auto cleared = [] {
        const List<Device::Shading> shading = Device::TakeShading();
        return shading.Any([](const Device::Shading& each) { return each.what.ends_with("clear"); });
    };
    Device::CountShading(true);
    for (const Shared<Texture>& texture : {opaque, seeThrough}) {
        backdrop = texture;
        dot = at(300, 700);
        Loop::MarkChanged();
        Display::Draw();
        Device::TakeShading();
        for (int i = 0; i < 24; ++i) {
            dot = dot + step;
            Loop::MarkChanged();
            Display::Draw();
            // Inside the opaque one, nothing needs the background.
            if (texture == opaque && i == 2) {
                EXPECT_FALSE(cleared());
            }
            if (texture == opaque && i == 22) {
                EXPECT_TRUE(cleared());
            }
            ExpectSameAsPaintedWhole();
            Device::TakeShading();
        }
    }
    Device::CountShading(false);
}

TEST_F(Drawing, ManyPartsPaintedAtOnceLookAsIfPaintedWholeWithADrawABatch) {
    // Twenty dots far apart over a gradient, two masks one after the other, and an opaque card that hides the ground
    // where some of the dots move: each part starts elsewhere in the list, and each mask must be new in every part.
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    Bitmap ramp(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) ramp.SetPixel(x, y, {x / 63.f, y / 63.f, 0.5f, 1});
    const Shared<Texture> ground = Texture::FromBitmap(ramp);
    const auto at = [&](float x, float y) { return m_camera->ScreenToWorld({x, y}); };
    const Rect everywhere{at(0, 0), at(1080, 1440)};
    const float pixel = at(1, 0).x - at(0, 0).x;
    constexpr int Columns = 5, Rows = 4;
    std::array<Vec2, Columns * Rows> shifts{};
    Draw([&](DrawList& list) {
        list.Add(Quad(everywhere, Color::White(), ground));
        list.Add(Quad({at(600, 700), at(1000, 1400)}, Blue));
        for (const auto& [mask, tint] : {std::pair{Rect{at(0, 0), at(540, 1440)}, Color{0.5f, 0, 0, 0.5f}},
                                         std::pair{Rect{at(0, 720), at(1080, 1440)}, Color{0, 0.5f, 0, 0.5f}}}) {
            list.SetMask(DrawList::EMask::Write);
            list.Add(Quad(mask, Color::White()));
            list.SetMask(DrawList::EMask::Inside);
            list.Add(Quad(everywhere, tint));
            list.ResetState();
        }
        for (int i = 0; i < Columns * Rows; ++i) {
            const Vec2 centre = at(110 + 210 * (i % Columns), 180 + 360 * (i / Columns)) + shifts[i];
            list.Add(Quad({centre - Vec2{3, 3} * pixel, centre + Vec2{3, 3} * pixel}, Color{1, 1, 1, 0.7f}));
        }
    });
    Display::Draw();
    const int batches = Display::Stats().drawCalls;
    // All twenty, then fewer: a draw must not take the parts of the one before.
    for (const int count : {Columns * Rows, 3, Columns * Rows, 1}) {
        for (int i = 0; i < count; ++i) shifts[i] = shifts[i] + Vec2{1.3f, -0.7f} * pixel;
        Loop::MarkChanged();
        Display::Draw();
        EXPECT_GE(ScenePainter::LastRepainted().Rects().Count(), count) << count;
        EXPECT_LT(Repainted(), 20 * 20 * count) << count;
        EXPECT_LE(Display::Stats().drawCalls, 2 * batches) << count;
        ExpectSameAsPaintedWhole();
    }
    // Painted one part at a time, the same.
    Device::PaintPartsAtOnce(false);
    for (Vec2& shift : shifts) shift = shift + Vec2{1.3f, -0.7f} * pixel;
    Loop::MarkChanged();
    Display::Draw();
    EXPECT_GT(Display::Stats().drawCalls, 2 * batches);
    ExpectSameAsPaintedWhole();
    Device::PaintPartsAtOnce(true);
}

TEST_F(Drawing, ABatchOverFewOfManyPartsIsDrawnInOneRoundOfThem) {
    // Spots drift over a ground, every other one under a see-through card of another picture that comes after them, as
    // fireflies drift behind a line's box: more parts than one round takes, with the card's among them in the order
    // found. The card is drawn in the one round that holds its parts, and so costs one draw, wherever its parts came
    // in the order.
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    const Shared<Texture> ground = Gradient(), paper = Gradient();
    const auto at = [&](float x, float y) { return m_camera->ScreenToWorld({x, y}); };
    const float pixel = at(1, 0).x - at(0, 0).x;
    const int most = Device::PartsAtOnce();
    const int spots = most + most / 2;
    Vec2 shift{};
    bool withCard = true;
    Draw([&](DrawList& list) {
        list.Add(Quad({at(0, 0), at(1080, 1440)}, Color::White(), ground));
        for (int i = 0; i < spots; ++i) {
            // The odd ones in a row along the bottom, under the card; the even ones spread over the rest.
            const Vec2 centre = i % 2 ? at(60 + 75 * (i / 2), 1300) : at(60 + 120 * (i / 2 % 8), 150 + 300 * (i / 16));
            list.Add(Quad({centre - Vec2{12, 12} * pixel + shift, centre + Vec2{12, 12} * pixel + shift}, Red));
        }
        if (withCard) list.Add(Quad({at(20, 1200), at(1060, 1420)}, {1, 1, 1, 0.9f}, paper));
    });
    const auto drawsOfAMove = [&](bool card) {
        withCard = card;
        Loop::MarkChanged();
        Display::Draw();
        shift = shift + Vec2{1.3f, -0.7f} * pixel;
        Loop::MarkChanged();
        Display::Draw();
        const int draws = Display::Stats().drawCalls;
        EXPECT_GE(ScenePainter::LastRepainted().Rects().Count(), spots);
        ExpectSameAsPaintedWhole();
        return draws;
    };
    const int without = drawsOfAMove(false);
    EXPECT_EQ(drawsOfAMove(true), without + 1);
    // Painted one part at a time, the same.
    Device::PaintPartsAtOnce(false);
    drawsOfAMove(true);
    Device::PaintPartsAtOnce(true);
}

/// A picture of 256 by 512 texels, clear but for thin streaks of rain that fade along their length, some on its
/// edges.
Shared<Texture> Streaks() {
    constexpr int Width = 256, Height = 512;
    Bitmap streaks(Width, Height, Color::Clear());
    const auto streak = [&](int left, int top, int length) {
        for (int y = 0; y < length; ++y)
            for (int x = 0; x < 2; ++x)
                streaks.SetPixel(std::min(left + x + y / 12, Width - 1), top + y, {0.85f, 0.9f, 1, (y + 1.f) / length});
    };
    for (int k = 0; k < 14; ++k) streak(13 + 17 * k, 9 + 37 * k % 420, 40 + k % 3 * 10);
    // On the left, right, top and bottom edge.
    streak(0, 200, 30);
    streak(Width - 2, 300, 12);
    streak(100, 0, 20);
    streak(60, Height - 30, 30);
    return Texture::FromBitmap(streaks, "rain");
}

/// Rain over all of a stage that `stage` films: its ground, and six tiles of streaks `fall` pixels down.
void DrawRainOnStage(DrawList& list, const Camera& stage, const Shared<Texture>& ground, const Shared<Texture>& rain,
                     float fall) {
    const auto at = [&](float x, float y) { return stage.ScreenToWorld({x, y}); };
    const float pixel = std::abs(at(1, 0).x - at(0, 0).x);
    list.Add(Quad({at(-10, -10), at(1090, 1450)}, Color::White(), ground));
    const Vec2 size = Vec2{512, 1024} * pixel;
    for (int tile = 0; tile < 6; ++tile) {
        const Vec2 centre = at(56 + 512 * (tile % 3), 1024 * (tile / 3) + std::fmod(fall, 1024));
        list.Add(Quad(Rect::FromSize(-size / 2, size), Color{1, 1, 1, 0.8f}, rain),
                 Affine::Place(centre, -6, {1.5f, 1.5f}));
    }
}

Ref<Camera> Drawing::FilmRainingStage(const float& fall) {
    Screen::SetShape(540, 720);
    const Ref<Camera> screen = FilmStage();
    const Ref<Sketch> below = AddInCentre<Sketch>();
    below->GetNode()->SetLayer(StageLayer);
    below->draw = [stage = m_camera, ground = Gradient(), rain = Streaks(), &fall](DrawList& list) {
        DrawRainOnStage(list, *stage, ground, rain, fall);
    };
    return screen;
}

TEST_F(Drawing, ALargePictureOfThinStreaksIsShadedOnlyWhereItHoldsColourAndLooksAsIfPaintedWhole) {
    // Streaks of rain that fade along their length in a picture clear around them, some on its edges, laid as tiles
    // turned, stretched and tinted over a ground whose pixels all differ, one of them reading past the picture's edges,
    // one added; each frame they fall and the ground's tint changes, so that all the screen is painted again.
    if (Device::PartsAtOnce() < 2) GTEST_SKIP() << "the device paints one part at a time";
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    const Shared<Texture> rain = Streaks();
    const Shared<Texture> ground = Gradient();
    const auto at = [&](float x, float y) { return m_camera->ScreenToWorld({x, y}); };
    const float pixel = std::abs(at(1, 0).x - at(0, 0).x);
    const Rect everywhere{{-1e4f, -1e4f}, {1e4f, 1e4f}};
    float fall = 0;
    int tiles = 6;
    Draw([&](DrawList& list) {
        list.Add(Quad(everywhere, Color{1, 1, 1 - std::fmod(fall, 0.5f), 1}, ground));
        const Vec2 size = Vec2{470, 870} * pixel;
        for (int tile = 0; tile < tiles; ++tile) {
            Mesh mesh = Quad(Rect::FromSize(-size / 2, size), Color{1, 1, 1, 0.8f}, rain);
            const Vec2 centre = at(190 + 370 * (tile % 3), 300 + 760 * (tile / 3) + fall);
            list.Add(mesh, Affine::Place(centre, 7.f + tile, {1.03f, 1}));
        }
        Mesh beyond{.texture = rain};
        beyond.AddRect(Rect::FromSize(at(300, 1300), size * 0.8f), {{-0.2f, -0.15f}, {1.25f, 1.1f}}, Color::White());
        list.Add(beyond);
        Mesh added = Quad(Rect::FromSize(at(600, 1000), size * 0.7f), Color{1, 0.6f, 0.4f, 1}, rain);
        added.additive = true;
        list.Add(added);
    });
    Display::Draw();
    const auto fallOnce = [&](bool cut) {
        fall += 7.3f;
        const int64_t shaded = ShadedInAFrame("texture=256x512", cut);
        return std::pair(shaded, Display::Stats().drawCalls);
    };
    for (int frame = 0; frame < 3; ++frame) {
        const auto [whole, wholeCalls] = fallOnce(false);
        const auto [cut, cutCalls] = fallOnce(true);
        ASSERT_EQ(Repainted(), 1080 * 1440);
        ExpectSameAsPaintedWhole();
        EXPECT_LT(cut, whole / 3) << frame;
        EXPECT_GT(cut, 0) << frame;
        EXPECT_LE(cutCalls, wholeCalls + 8) << frame;
    }
    // Alone, the one that reads past the edges shows the edges' colours beyond them.
    tiles = 0;
    for (int frame = 0; frame < 2; ++frame) {
        fallOnce(true);
        ExpectSameAsPaintedWhole();
    }

    // Coloured where it was clear after it was shown, it is shaded there too.
    Bitmap block(24, 24, Color{1, 0.2f, 0.2f, 1});
    rain->Update({120, 240, 24, 24}, block.Data());
    for (int frame = 0; frame < 2; ++frame) {
        fallOnce(true);
        ExpectSameAsPaintedWhole();
    }
}

/// Streaks of rain in a large picture clear around them fall in turned and stretched tiles over all of a gradient
/// ground, under a half-clear card and a half-clear picture that stay: filmed into a stage that the screen shows pixel
/// for pixel, or painted on the screen itself. Their tiles move all over, but pixels change only where streaks were or
/// are, so each frame repaints the layers above them only there, and looks as if painted whole.
void Drawing::RainUnderStillLayers(bool filmed) {
    if (Device::PartsAtOnce() < 2) GTEST_SKIP() << "the device paints one part at a time";
    Screen::SetShape(540, 720);
    const Shared<Texture> rain = Streaks();
    const Shared<Texture> ground = Gradient();
    const Ref<Camera> screen = filmed ? FilmStage() : m_camera;
    if (!filmed) m_camera->SetTarget({});
    const Ref<Camera> stage = m_camera;
    const auto at = [&](const Ref<Camera>& camera, float x, float y) { return camera->ScreenToWorld({x, y}); };
    const float pixel = std::abs(at(stage, 1, 0).x - at(stage, 0, 0).x);
    float fall = 0;
    const Ref<Sketch> below = AddInCentre<Sketch>();
    if (filmed) below->GetNode()->SetLayer(StageLayer);
    below->draw = [&](DrawList& list) {
        list.Add(Quad({at(stage, -10, -10), at(stage, 1090, 1450)}, Color::White(), ground));
        const Vec2 size = Vec2{512, 1024} * pixel;
        for (int tile = 0; tile < 6; ++tile) {
            const Vec2 centre = at(stage, 56 + 512 * (tile % 3), 1024 * (tile / 3) + std::fmod(fall, 1024));
            list.Add(Quad(Rect::FromSize(-size / 2, size), Color{1, 1, 1, 0.8f}, rain),
                     Affine::Place(centre, -6, {1.5f, 1.5f}));
        }
    };
    AddInCentre<Sketch>()->draw = [&](DrawList& list) {
        if (filmed) list.Add(Quad({at(screen, 0, 0), at(screen, 1080, 1440)}, Color::White(), stage->Target()));
        list.Add(Quad({at(screen, 100, 900), at(screen, 980, 1300)}, Color{0.2f, 0.1f, 0.3f, 0.7f}));
        list.Add(Quad({at(screen, 300, 100), at(screen, 800, 800)}, Color{1, 1, 1, 0.5f}, ground));
    };
    const auto frame = [&] {
        fall += 23;
        Loop::MarkChanged();
        Display::Draw();
        // The screenshot films the stage again, which the next frame need not repaint.
        const uint64_t revision = Texture::Revision();
        ExpectSameAsPaintedWhole();
        ScenePainter::OverlookDrawingSince(revision);
    };
    Display::Draw();
    for (int i = 0; i < 6; ++i) {
        frame();
        if (i > 0) {
            EXPECT_LT(Repainted(), 1080 * 1440 / 2) << i;
        }
    }
    // Coloured where it was clear after it was shown, it repaints there too.
    rain->Update({120, 240, 24, 24}, Bitmap(24, 24, Color{1, 0.2f, 0.2f, 1}).Data());
    for (int i = 0; i < 2; ++i) frame();
}

/// A figure of 256 by 512 texels: a body of full alpha whose texels all differ, a half-clear rim around it, and clear
/// beyond.
Shared<Texture> Figure() {
    Bitmap figure(256, 512, Color::Clear());
    for (int y = 56; y < 456; ++y)
        for (int x = 40; x < 216; ++x) {
            const bool rim = x < 48 || x >= 208 || y < 64 || y >= 448;
            figure.SetPixel(x, y, rim ? Color{0.9f, 0.6f, 0.4f, 0.5f} : Color{x / 255.f, y / 511.f, 0.5f, 1});
        }
    return Texture::FromBitmap(figure, "figure");
}

/// Rain falls over a gradient ground under a figure laid upright over the middle of the screen at a little over its
/// size, on the screen or in a film that the screen shows pixel for pixel. Where the figure's picture has full alpha
/// it hides the rain, so nothing is repainted there; laid so that what it shows there is not its own picture alone,
/// it hides nothing. Frame by frame the screen looks as if painted whole.
void Drawing::RainUnderAFigure(bool filmed) {
    if (Device::PartsAtOnce() < 2) GTEST_SKIP() << "the device paints one part at a time";
    Screen::SetShape(540, 720);
    const Shared<Texture> rain = Streaks();
    const Shared<Texture> ground = Gradient();
    const Ref<Camera> screen = filmed ? FilmStage() : m_camera;
    if (!filmed) m_camera->SetTarget({});
    const Ref<Camera> stage = m_camera;
    const auto at = [&](float x, float y) { return stage->ScreenToWorld({x, y}); };
    const float pixel = std::abs(at(1, 0).x - at(0, 0).x);
    // Laid at 17 pixels for 8 texels, centred: the body's full alpha lies over pixels 370 to 710 across and 312 to 1128
    // up, and its middle, texels 80 to 176 across and 208 to 304 up either way up, over pixels 438 to 642 and 618 to
    // 822, at least a hundred pixels inside.
    constexpr float Scale = 2.125f;
    const PixelRect middle{448, 628, 184, 184};
    Shared<Texture> figure;
    float fall = 0, turn = 0;
    Color tint = Color::White();
    Rect uvs{{0, 0}, {1, 1}};
    const Ref<Sketch> scene = AddInCentre<Sketch>();
    if (filmed) scene->GetNode()->SetLayer(StageLayer);
    scene->draw = [&](DrawList& list) {
        DrawRainOnStage(list, *stage, ground, rain, fall);
        const Vec2 size = Vec2{256, 512} * Scale * pixel;
        Mesh mesh{.texture = figure};
        mesh.AddRect(Rect::FromSize(-size / 2, size), uvs, tint);
        list.Add(mesh, Affine::Place(at(540, 720), turn, {1, 1}));
    };
    if (filmed)
        AddInCentre<Sketch>()->draw = [&](DrawList& list) {
            list.Add(Quad({screen->ScreenToWorld({0, 0}), screen->ScreenToWorld({1080, 1440})}, Color::White(),
                          stage->Target()));
        };
    // The pixels repainted inside a part of the screen.
    const auto frame = [&](const PixelRect& look) {
        fall += 23;
        Loop::MarkChanged();
        Display::Draw();
        int64_t inside = 0;
        for (const PixelRect& rect : ScenePainter::LastRepainted().Rects()) {
            const int width = std::min(rect.x + rect.width, look.x + look.width) - std::max(rect.x, look.x);
            const int height = std::min(rect.y + rect.height, look.y + look.height) - std::max(rect.y, look.y);
            if (width > 0 && height > 0) inside += int64_t(width) * height;
        }
        const uint64_t revision = Texture::Revision();
        ExpectSameAsPaintedWhole();
        ScenePainter::OverlookDrawingSince(revision);
        return inside;
    };
    const struct {
        const char* what;
        std::function<void()> lay;
        bool hides;
    } cases[] = {
        {"upright", [] {}, true},
        {"mirrored",
         [&] {
             uvs = {{1, 0}, {0, 1}};
         },
         true},
        {"half clear",
         [&] {
             tint = Color{1, 1, 1, 0.9f};
         },
         false},
        {"turned", [&] { turn = 4; }, false},
        {"its body cleared in the middle once shown",
         [&] {
             figure->Update({80, 208, 96, 96}, Bitmap(96, 96, Color::Clear()).Data());
         },
         false},
    };
    constexpr int Frames = 10;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        figure = Figure();
        uvs = {{0, 0}, {1, 1}};
        tint = Color::White();
        turn = 0;
        frame(middle);
        each.lay();
        // The frame that lays it so repaints it all, and so may the next, as what hides is known from both.
        frame(middle);
        frame(middle);
        int64_t inside = 0;
        for (int i = 0; i < Frames; ++i) inside += frame(middle);
        if (each.hides)
            EXPECT_EQ(inside, 0);
        else
            EXPECT_GT(inside, 0);
    }
}

TEST_F(Drawing, RainFallingUnderAFiguresOpaqueBodyOnTheScreenRepaintsNothingThere) {
    RainUnderAFigure(false);
}

TEST_F(Drawing, RainFallingUnderAFiguresOpaqueBodyInAFilmRepaintsNothingThere) {
    RainUnderAFigure(true);
}

TEST_F(Drawing, StreaksFallingUnderStillLayersOnTheScreenRepaintOnlyAroundWhereTheyHoldColour) {
    RainUnderStillLayers(false);
}

TEST_F(Drawing, StreaksFallingUnderStillLayersInAFilmRepaintOnlyAroundWhereTheyHoldColour) {
    RainUnderStillLayers(true);
}

TEST_F(Drawing, WhereStreaksChangedIsFoundAlikeWhateverListsWereComparedBefore) {
    // Tiles of streaks turned and stretched over a plain ground, compared frame with frame: each pair gives the same
    // rectangles first, last, or after others that found changes all over, and one where nothing moved gives none.
    const Shared<Texture> rain = Streaks();
    Draw([&](DrawList& list) { list.Add(Quad({{-100, -100}, {100, 100}}, Color::White(), rain)); });
    Display::Draw();
    ASSERT_TRUE(rain->ColouredParts());
    const PixelRect whole{0, 0, 540, 720};
    struct Frame {
        float fall;
        int tiles;
        float angle = -6;
    };
    const auto lists = [&](const Frame& frame) {
        DrawList list(Rect{{0, 0}, {540, 720}});
        list.Add(Quad({{-10, -10}, {550, 730}}, Color{0.2f, 0.3f, 0.4f, 1}));
        for (int tile = 0; tile < frame.tiles; ++tile) {
            const Vec2 centre{40 + 260.f * (tile % 3), 180 + 520.f * (tile / 3) + frame.fall};
            list.Add(Quad(Rect::FromSize({-128, -256}, {256, 512}), Color{1, 1, 1, 0.8f}, rain),
                     Affine::Place(centre, frame.angle, {1.5f, 1.5f}));
        }
        return List<ChangedArea::Painted>{{std::move(list), whole}};
    };
    const struct Case {
        Frame before, now;
    } cases[] = {
        {{0, 6}, {7.3f, 6}},    // all fall a little
        {{7.3f, 6}, {7.3f, 6}}, // nothing moves
        {{0, 6}, {300, 6}},     // all fall far
        {{12, 6}, {12.5f, 6}},  // less than a pixel
        {{12, 6}, {12, 4}},     // two go
        {{12, 2}, {12, 6, 20}}, // four come, all turn
        {{0, 0}, {0, 0}},       // no streaks at all
    };
    List<List<PixelRect>> first;
    for (const Case& each : cases)
        first.push_back(ChangedArea::Between(lists(each.before), lists(each.now), whole).Rects());
    EXPECT_TRUE(first[1].empty());
    EXPECT_TRUE(first[6].empty());
    for (const int k : {0, 2, 3, 4, 5}) EXPECT_FALSE(first[k].empty()) << k;
    for (int k = std::size(cases) - 1; k >= 0; --k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ChangedArea::Between(lists(cases[k].before), lists(cases[k].now), whole).Rects(), first[k]);
        ChangedArea::Between(lists(cases[2].before), lists(cases[5].now), whole);
        EXPECT_EQ(ChangedArea::Between(lists(cases[k].before), lists(cases[k].now), whole).Rects(), first[k]);
    }
}

void Drawing::DotsPulsingOverStillLayers(bool filmed) {
    // A gradient ground under eight half-clear cards; over them two dots pulse far apart, then an opaque tile with a
    // third dot pulsing on it, on the screen or filmed into a stage that the screen shows pixel for pixel. Once the
    // dots have pulsed for two frames, each part painted again begins with a kept picture of the layers below the
    // first dot, held only around the dots, and paints the dots and the tile over it; a spot that moves below them
    // far away leaves that picture as it is. Frame by frame the screen looks as if painted whole: as the tile moves
    // off the third dot's kept room, as the layers below change, as a dot leaps beyond what is held and as the dots
    // stop. Filmed, the stage is painted straight onto the screen, and its kept picture is copied there.
    Screen::SetShape(540, 720);
    const Ref<Camera> screen = filmed ? FilmStage() : m_camera;
    if (!filmed) m_camera->SetTarget({});
    const Ref<Camera> stage = m_camera;
    const auto at = [&](float x, float y) { return stage->ScreenToWorld({x, y}); };
    const float pixel = std::abs(at(1, 0).x - at(0, 0).x);
    const Shared<Texture> ground = Gradient();
    Color card{0.6f, 0.3f, 0.8f, 0.5f};
    Vec2 tile{700, 1100}, leap{0, 0}, drift{540, 700};
    bool pulsing = true, drifting = false;
    int beat = 0;
    const auto dot = [&](DrawList& list, Vec2 centre, Color color) {
        const float half = (10 + 3 * std::sin(beat * 0.7f)) * pixel;
        list.Add(Quad({at(centre.x, centre.y) - Vec2{half, half}, at(centre.x, centre.y) + Vec2{half, half}}, color));
    };
    const Ref<Sketch> scene = AddInCentre<Sketch>();
    if (filmed) scene->GetNode()->SetLayer(StageLayer);
    scene->draw = [&](DrawList& list) {
        list.Add(Quad({at(-10, -10), at(1090, 1450)}, Color::White(), ground));
        list.Add(Quad({at(drift.x, drift.y), at(drift.x + 12, drift.y + 12)}, Color{1, 1, 0, 0.7f}));
        for (int k = 0; k < 8; ++k)
            list.Add(Quad({at(40 + 9 * k, 30 + 11 * k), at(1040 - 7 * k, 1400 - 13 * k)}, card));
        dot(list, Vec2{200, 200} + leap, Red);
        dot(list, {900, 1300}, Green);
        list.Add(Quad({at(tile.x - 120, tile.y - 120), at(tile.x + 120, tile.y + 120)}, Blue));
        dot(list, {700, 1100}, Color::White());
    };
    if (filmed)
        AddInCentre<Sketch>()->draw = [&](DrawList& list) {
            list.Add(Quad({screen->ScreenToWorld({0, 0}), screen->ScreenToWorld({1080, 1440})}, Color::White(),
                          stage->Target()));
        };
    // Shown as it is, the film is painted straight onto the screen.
    RenderTexture& surface = *ScenePainter::ScreenSurface().texture;
    Device::CountShading(true);
    // Gives the pixels shaded into the surface, and whether it was begun from its kept picture.
    struct Shaded {
        int64_t pixels = 0;
        bool kept = false;
    };
    const auto frame = [&](const std::function<void()>& change) {
        if (pulsing) ++beat;
        if (drifting) drift.x += 3;
        change();
        Loop::MarkChanged();
        Device::TakeShading();
        Display::Draw();
        const List<Device::Shading> shading = Device::TakeShading();
        // The screenshot films the stage again, which the next frame need not repaint.
        const uint64_t revision = Texture::Revision();
        ExpectSameAsPaintedWhole();
        ScenePainter::OverlookDrawingSince(revision);
        Shaded shaded;
        const std::string into = Format("#{}: ", surface.DeviceName());
        for (const Device::Shading& one : shading) {
            if (one.what.find(into) == std::string::npos) continue;
            if (one.what.ends_with(": copy"))
                shaded.kept = true;
            else if (!one.what.ends_with(": clear"))
                shaded.pixels += one.pixels;
        }
        return shaded;
    };
    Display::Draw();
    const Shaded first = frame([] {});
    EXPECT_FALSE(first.kept);
    frame([] {});
    for (int i = 0; i < 3; ++i) {
        const Shaded kept = frame([] {});
        EXPECT_TRUE(kept.kept) << i;
        EXPECT_LT(kept.pixels * 3, first.pixels) << i;
    }
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"something far below them begins to move", [&] { drifting = true; }},
        {"the tile moves off the third dot",
         [&] {
             tile = {820, 900};
         }},
        {"a card below is tinted",
         [&] {
             card = Color{0.3f, 0.6f, 0.8f, 0.5f};
         }},
        {"the ground's picture changes",
         [&] {
             ground->Update({4, 4, 2, 2}, Bitmap(2, 2, Red).Data());
         }},
        {"the first dot leaps beyond what is held",
         [&] {
             leap = {150, 60};
         }},
        {"the dots stop", [&] { pulsing = false; }},
        {"the dots pulse again", [&] { pulsing = true; }},
    };
    for (const auto& each : changes) {
        SCOPED_TRACE(each.what);
        frame(each.change);
        for (int i = 0; i < 3; ++i) frame([] {});
        if (pulsing) {
            EXPECT_TRUE(frame([] {}).kept) << "no kept picture again once the place stays";
        }
    }
    Device::CountShading(false);
}

TEST_F(Drawing, DotsPulsingOverStillLayersOnTheScreenRepaintFromAKeptPictureOfThemAndLookAsIfPaintedWhole) {
    DotsPulsingOverStillLayers(false);
}

TEST_F(Drawing, DotsPulsingOverStillLayersInAFilmRepaintFromAKeptPictureOfThemAndLookAsIfPaintedWhole) {
    DotsPulsingOverStillLayers(true);
}

TEST_F(Drawing, AKeptPictureAroundAPulsingDotMadeBelowAChangeThatCameOnceRisesToTheDot) {
    // A gradient ground, a tile under the dot's room that changes colour once and stays so, eight half-clear cards and
    // a dot that pulses over them, on the screen. The picture kept around the dot as the tile changed lies below the
    // tile; once the dot alone has changed there a while, it is kept again just below the dot, so that the cards are
    // copied rather than shaded. Frame by frame the screen looks as if painted whole.
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    const auto at = [&](float x, float y) { return m_camera->ScreenToWorld({x, y}); };
    const float pixel = std::abs(at(1, 0).x - at(0, 0).x);
    const Shared<Texture> ground = Gradient();
    Color tile = Red;
    int beat = 0;
    Draw([&](DrawList& list) {
        list.Add(Quad({at(-10, -10), at(1090, 1450)}, Color::White(), ground));
        list.Add(Quad({at(150, 150), at(250, 250)}, tile));
        for (int k = 0; k < 8; ++k)
            list.Add(
                Quad({at(40 + 9 * k, 30 + 11 * k), at(1040 - 7 * k, 1400 - 13 * k)}, Color{0.6f, 0.3f, 0.8f, 0.5f}));
        const float half = (10 + 3 * std::sin(beat * 0.7f)) * pixel;
        list.Add(Quad({at(200, 200) - Vec2{half, half}, at(200, 200) + Vec2{half, half}}, Green));
    });
    Device::CountShading(true);
    // The pixels shaded, cleared and copied aside.
    const auto frame = [&] {
        ++beat;
        // The picture kept waits for frames to pass.
        Time::BeginFrame(1 / 60.f);
        Loop::MarkChanged();
        Device::TakeShading();
        Display::Draw();
        int64_t shaded = 0;
        for (const Device::Shading& one : Device::TakeShading())
            if (!one.what.ends_with(": copy") && !one.what.ends_with(": clear")) shaded += one.pixels;
        ExpectSameAsPaintedWhole();
        return shaded;
    };
    Display::Draw();
    for (int i = 0; i < 4; ++i) frame();
    const int64_t belowTheDot = frame();
    tile = Blue;
    frame();
    const int64_t belowTheTile = frame();
    EXPECT_GT(belowTheTile, belowTheDot * 3) << "the picture kept was not made below the tile";
    int64_t risen = belowTheTile;
    for (int i = 0; i < 30; ++i) risen = frame();
    EXPECT_LT(risen * 3, belowTheTile) << "the kept picture stayed below the tile";
    Device::CountShading(false);
}

TEST_F(Drawing, AClearPictureThatGainsATallStreakIsCutWhereTheStreakReachesInLaterFrames) {
    // Small dots in a clear picture over all of a gradient, and a card sliding across its middle: each frame repaints
    // only around the card, where the picture is cut to where it holds colour. Then a streak nearly the picture's
    // height comes in. What was learnt of the dots' rows must not hide it where the card goes next: the streak begins
    // far below the rows that the card's place reads.
    if (Device::PartsAtOnce() < 2) GTEST_SKIP() << "the device paints one part at a time";
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    constexpr int Width = 256, Height = 512;
    Bitmap dots(Width, Height, Color::Clear());
    for (int k = 0; k < 12; ++k)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) dots.SetPixel(20 + 19 * k + x, 30 + 41 * k + y, {1, 0.9f, 0.6f, 0.9f});
    const Shared<Texture> picture = Texture::FromBitmap(dots, "dots");
    const Shared<Texture> ground = Gradient();
    const auto at = [&](float x, float y) { return m_camera->ScreenToWorld({x, y}); };
    const Rect everywhere{at(0, 0), at(1080, 1440)};
    float slid = 0;
    Draw([&](DrawList& list) {
        list.Add(Quad(everywhere, Color::White(), ground));
        list.Add(Quad(everywhere, Color::White(), picture));
        list.Add(Quad({at(440 + slid, 700), at(560 + slid, 724)}, Color{0.3f, 0.2f, 0.5f, 0.6f}));
    });
    Display::Draw();
    const auto slide = [&] {
        slid += 7;
        Loop::MarkChanged();
        Display::Draw();
        EXPECT_LT(Repainted(), 200 * 50) << slid;
        ExpectSameAsPaintedWhole();
    };
    for (int i = 0; i < 3; ++i) slide();
    picture->Update({Width / 2, 16, 2, Height - 32}, Bitmap(2, Height - 32, Color{0.6f, 0.8f, 1, 1}).Data());
    Loop::MarkChanged();
    Display::Draw();
    for (int i = 0; i < 4; ++i) slide();
}

TEST_F(Drawing, RainFallingInAFilmUnderAnOpaquePanelIsPaintedThereOnceThePanelUncoversIt) {
    // Streaks fall over all of a stage that the screen shows pixel for pixel, under an opaque panel over its upper
    // half. What changes under the panel is not painted while the panel hides it, into the stage or straight onto the
    // screen; once the panel slides down and then goes, the stage shows there as if painted whole.
    if (Device::PartsAtOnce() < 2) GTEST_SKIP() << "the device paints one part at a time";
    float fall = 0;
    const Ref<Camera> screen = FilmRainingStage(fall);
    const Ref<Camera> stage = m_camera;
    const Shared<RenderTexture> film = stage->Target();
    const auto at = [&](const Ref<Camera>& camera, float x, float y) { return camera->ScreenToWorld({x, y}); };
    std::optional<float> panelTop;
    AddInCentre<Sketch>()->draw = [&](DrawList& list) {
        list.Add(Quad({at(screen, 0, 0), at(screen, 1080, 1440)}, Color::White(), film));
        if (panelTop) list.Add(Quad({at(screen, 0, *panelTop), at(screen, 1080, *panelTop + 720)}, Blue));
    };
    // The pixels of the stage's ground and rain shaded, into the stage or onto the screen, over a few frames of
    // falling rain.
    const auto paintedIntoStage = [&] {
        Device::CountShading(true);
        int64_t pixels = 0;
        for (int i = 0; i < 3; ++i) {
            fall += 23;
            Loop::MarkChanged();
            Display::Draw();
            const List<Device::Shading> shading = Device::TakeShading();
            const std::string intoStage = film->IsUploaded() ? Format("#{}:", film->DeviceName()) : "";
            for (const Device::Shading& one : shading)
                if ((!intoStage.empty() && one.what.find(intoStage) != std::string::npos) ||
                    one.what.find("texture=256x512") != std::string::npos ||
                    one.what.find("texture=16x16") != std::string::npos)
                    pixels += one.pixels;
        }
        Device::CountShading(false);
        return pixels;
    };
    Display::Draw();
    paintedIntoStage();
    const int64_t uncovered = paintedIntoStage();
    panelTop = 0;
    Loop::MarkChanged();
    Display::Draw();
    EXPECT_LT(paintedIntoStage(), uncovered * 3 / 4) << "the stage was painted under the panel";
    // A look at the whole leaves the stage as the frames left it, so that a look after rain fell under the panel,
    // and before it uncovers the stage, still sees what the uncovering frame paints there.
    ExpectSameAsPaintedWhole();
    panelTop = 360;
    Loop::MarkChanged();
    Display::Draw();
    ExpectSameAsPaintedWhole();
    paintedIntoStage();
    ExpectSameAsPaintedWhole();
    panelTop.reset();
    Loop::MarkChanged();
    Display::Draw();
    ExpectSameAsPaintedWhole();
}

TEST_F(Drawing, AFilmReadBackHoldsWhatItsCameraFilmsUnderAnOpaquePanelToo) {
    // Rain falls over all of a stage that the screen shows whole, under an opaque panel over half of it, so that the
    // screen shows none of what changes there. Read back, the film holds what painting it whole gives, and the frames
    // after go on from there, with the panel and once it goes.
    float fall = 0;
    const Ref<Camera> screen = FilmRainingStage(fall);
    const Ref<Camera> stage = m_camera;
    const Shared<RenderTexture> film = stage->Target();
    const auto at = [&](const Ref<Camera>& camera, float x, float y) { return camera->ScreenToWorld({x, y}); };
    bool panel = true;
    AddInCentre<Sketch>()->draw = [&](DrawList& list) {
        list.Add(Quad({at(screen, 0, 0), at(screen, 1080, 1440)}, Color::White(), film));
        if (panel) list.Add(Quad({at(screen, 0, 0), at(screen, 1080, 720)}, Blue));
    };
    const auto fallOn = [&] {
        fall += 23;
        Loop::MarkChanged();
        Display::Draw();
    };
    // The pixels of the film read back after a few frames that differ from the film painted whole.
    const auto readBackDiffers = [&] {
        for (int i = 0; i < 3; ++i) fallOn();
        const Bitmap read = film->ReadPixels();
        stage->Render();
        const Bitmap whole = film->Texture::ReadPixels();
        int differing = 0;
        for (int y = 0; y < whole.Height(); ++y)
            for (int x = 0; x < whole.Width(); ++x) differing += read.GetPixel(x, y) != whole.GetPixel(x, y);
        return differing;
    };
    Display::Draw();
    EXPECT_EQ(readBackDiffers(), 0);
    fallOn();
    (void)film->ReadPixels();
    fallOn();
    ExpectSameAsPaintedWhole();
    panel = false;
    Loop::MarkChanged();
    Display::Draw();
    ExpectSameAsPaintedWhole();
}

TEST_F(Drawing, AClearPictureMirroredReadTexelByTexelOrCutByAClipLooksAsIfPaintedWholeInSmallParts) {
    // Dots in a picture clear around them, on its edges too, laid mirrored either way, read texel by texel, as a
    // sprite of part of it, and under clips whose edges and corners fall between pixels; small squares moving over
    // them have only parts of the screen painted again, through the scissors of the pieces that hold colour.
    if (Device::PartsAtOnce() < 2) GTEST_SKIP() << "the device paints one part at a time";
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    constexpr int Size = 256;
    Bitmap dots(Size, Size, Color::Clear());
    for (int k = 0; k < 600; ++k) {
        const int x = (37 * k + 11) % Size, y = (91 * k + 5) % Size;
        for (int d = 0; d < 3; ++d)
            dots.SetPixel(std::min(x + d, Size - 1), y, {1, 0.5f + k % 3 * 0.2f, 0.3f, 0.3f + d * 0.3f});
    }
    for (const auto& [x, y] :
         {std::pair{0, 70}, {Size - 1, 140}, {90, 0}, {180, Size - 1}, {0, 0}, {Size - 1, Size - 1}})
        dots.SetPixel(x, y, {0.2f, 0.9f, 1, 1});
    const Shared<Texture> smooth = Texture::FromBitmap(dots, "dots");
    const Shared<Texture> sharp = Texture::FromBitmap(dots, "dots");
    sharp->SetSmooth(false);
    const Shared<Texture> ground = Gradient();
    const auto at = [&](float x, float y) { return m_camera->ScreenToWorld({x, y}); };
    const float pixel = std::abs(at(1, 0).x - at(0, 0).x);
    const Rect everywhere{{-1e4f, -1e4f}, {1e4f, 1e4f}};
    const Vec2 size = Vec2{300.4f, 310.7f} * pixel;
    float moved = 0;
    Draw([&](DrawList& list) {
        list.Add(Quad(everywhere, Color::White(), ground));
        // Mirrored along x by its texture coordinates, and turned.
        Mesh across{.texture = smooth};
        across.AddRect(Rect::FromSize(-size / 2, size), {{1, 0}, {0, 1}}, Color{1, 1, 1, 0.9f});
        list.Add(across, Affine::Place(at(220.3f, 260.6f), 11, {1, 1}));
        // Mirrored along y by its placement, stretched, read texel by texel.
        list.Add(Quad(Rect::FromSize(-size / 2, size), Color::White(), sharp),
                 Affine::Place(at(760.7f, 300.2f), -4, {1.7f, -1.3f}));
        // Part of it, as a sprite of an atlas, under a round clip.
        list.PushClip(Rect::FromSize(at(80.35f, 1050.65f), Vec2{410.3f, 250.55f} * pixel), 23.3f * pixel);
        Mesh sprite{.texture = smooth};
        sprite.AddRect(Rect::FromSize(at(60.5f, 1000.5f), Vec2{460, 380} * pixel), {{0.2f, 0.3f}, {0.7f, 0.9f}},
                       Color::White());
        list.Add(sprite);
        list.PopClip();
        // Reading past its edges, texel by texel, added, under a clip that cuts it.
        list.PushClip(Rect::FromSize(at(600.45f, 900.55f), Vec2{350.1f, 420.9f} * pixel));
        Mesh beyond{.texture = sharp};
        beyond.AddRect(Rect::FromSize(at(560, 860), Vec2{480, 500} * pixel), {{-0.3f, -0.2f}, {1.2f, 1.35f}},
                       Color{0.6f, 1, 1, 1});
        beyond.additive = true;
        list.Add(beyond, Affine::Place({}, 0, {1, 1}));
        list.PopClip();
        // See-through squares moving over each of them.
        for (const auto& [x, y] :
             {std::pair{150.f, 200.f}, {690, 250}, {800, 380}, {200, 1120}, {640, 960}, {820, 1180}})
            list.Add(Quad(Rect::FromSize(at(x + moved, y + moved * 0.7f), Vec2{40, 40} * pixel), Color{0, 0, 1, 0.5f}));
    });
    Display::Draw();
    // Each frame is painted with the cut and, moved on, without it; over them all the cut shades less.
    const CutAndWhole shaded = ShadedWholeAndCut(
        4, "texture=256x256", [&] { moved += 9.6f; }, 1080 * 1440 / 4);
    EXPECT_LT(shaded.cut, shaded.whole);
}

TEST_F(Drawing, OneTexelStreaksOnTheEdgesOfCellsMagnifiedAndTurnedRepaintAndShadeAllTheyShow) {
    // Streaks one texel thin in a picture clear around them, each on the last or first texels of a row or column of
    // cells, coarse or fine, laid magnified and turned over a still ground and moved by a fraction of a pixel each
    // frame: what they paint beside the edges of their cells must be repainted and shaded too, as if the screen were
    // painted whole. One copy is laid at twice its size or more, where its finer cells place it, and one beside it at
    // less, where its coarser cells do.
    if (Device::PartsAtOnce() < 2) GTEST_SKIP() << "the device paints one part at a time";
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    constexpr int Size = 256, Cell = Texture::CellSide, Fine = Texture::FineCellSide;
    Bitmap streaks(Size, Size, Color::Clear());
    for (int y = 40; y < 200; ++y) {
        streaks.SetPixel(5 * Cell - 1, y, {0.9f, 0.9f, 1, 0.6f});
        streaks.SetPixel(11 * Cell, y, {1, 0.8f, 0.5f, 1});
        streaks.SetPixel(7 * Cell + Fine - 1, y, {0.6f, 0.9f, 1, 0.7f});
        streaks.SetPixel(23 * Cell + Fine, y, {1, 0.7f, 0.9f, 0.5f});
    }
    for (int x = 60; x < 220; ++x) {
        streaks.SetPixel(x, 17 * Cell - 1, {0.5f, 1, 0.7f, 0.8f});
        streaks.SetPixel(x, 29 * Cell, {0.7f, 0.6f, 1, 0.4f});
        streaks.SetPixel(x, 13 * Cell + Fine - 1, {0.8f, 1, 0.6f, 0.9f});
        streaks.SetPixel(x, 37 * Cell + Fine, {0.9f, 0.6f, 0.8f, 0.6f});
    }
    const Shared<Texture> rain = Texture::FromBitmap(streaks, "streaks");
    const Shared<Texture> ground = Gradient();
    const auto at = [&](float x, float y) { return m_camera->ScreenToWorld({x, y}); };
    const float pixel = std::abs(at(1, 0).x - at(0, 0).x);
    constexpr float Less = 1.2f;
    static_assert(Less < TexelPlace::FineCellsFrom);
    float moved = 0, turn = 0, scale = 1;
    Draw([&](DrawList& list) {
        list.Add(Quad({at(-10, -10), at(1090, 1450)}, Color::White(), ground));
        for (const auto& [times, x, y] : {std::tuple{scale, 540.3f, 700.6f}, {Less, 250.7f, 300.2f}}) {
            const Vec2 size = Vec2{Size, Size} * times * pixel;
            list.Add(Quad(Rect::FromSize(-size / 2, size), Color{1, 1, 1, 0.9f}, rain),
                     Affine::Place(at(x + moved, y + moved * 1.7f), turn, {1, 1}));
        }
    });
    const struct { float turn, scale; } cases[] = {{0, 2}, {0, 3.3f}, {7, 2}, {-33, 2.6f}, {45, 3.3f}, {90, 2.1f}};
    for (const auto& each : cases) {
        SCOPED_TRACE(Format("turned {}, {} times its size", each.turn, each.scale));
        turn = each.turn;
        scale = each.scale;
        Display::Draw();
        const CutAndWhole shaded = ShadedWholeAndCut(
            3, "texture=256x256", [&] { moved += 0.37f; }, 1080 * 1440 / 2);
        EXPECT_LT(shaded.cut, shaded.whole);
    }
}

TEST_F(Drawing, ALargeClearPictureThatStopsOrStartsRepeatingAsItMovesLooksAsIfPaintedWhole) {
    // Streaks of rain laid three times over each way as the picture repeats; in the frame it moves it stops
    // repeating, and where its other copies were must be painted again, then it repeats again as it moves back.
    if (Device::PartsAtOnce() < 2) GTEST_SKIP() << "the device paints one part at a time";
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    const Shared<Texture> rain = Streaks();
    rain->SetRepeat(true);
    const Shared<Texture> ground = Gradient();
    const auto at = [&](float x, float y) { return m_camera->ScreenToWorld({x, y}); };
    const float pixel = std::abs(at(1, 0).x - at(0, 0).x);
    const Rect everywhere{{-1e4f, -1e4f}, {1e4f, 1e4f}};
    float moved = 0;
    Draw([&](DrawList& list) {
        list.Add(Quad(everywhere, Color::White(), ground));
        Mesh tiles{.texture = rain};
        tiles.AddRect(Rect::FromSize(at(40 + moved, 1400), Vec2{900, 1300} * pixel), {{0, 0}, {3, 3}}, Color::White());
        list.Add(tiles);
    });
    Display::Draw();
    for (const bool repeat : {false, true, false}) {
        moved += 17;
        rain->SetRepeat(repeat);
        Display::Draw();
        ExpectSameAsPaintedWhole();
    }
}

TEST_F(Drawing, SparksOverALargePictureOfManySpotsShadeOnlyTheSpotsNearThemAndLookAsIfPaintedWhole) {
    // Hundreds of small spots in a picture clear around them, laid turned, stretched and mirrored; small see-through
    // sparks drift over them by fractions of a pixel, so that each frame repaints only their surroundings, whose edges
    // cut through spots. Only the spots near the sparks are shaded, and the pixels are those of the screen painted
    // whole.
    if (Device::PartsAtOnce() < 2) GTEST_SKIP() << "the device paints one part at a time";
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    constexpr int Size = 512, Spacing = 20;
    Bitmap spots(Size, Size, Color::Clear());
    for (int y = 3; y + 1 < Size; y += Spacing)
        for (int x = 5 + y % 7; x + 1 < Size; x += Spacing)
            for (int d = 0; d < 4; ++d)
                spots.SetPixel(x + d % 2, y + d / 2, {1, 0.4f + d * 0.15f, 0.2f, 0.5f + d * 0.15f});
    const Shared<Texture> picture = Texture::FromBitmap(spots, "spots");
    const Shared<Texture> ground = Gradient();
    const auto at = [&](float x, float y) { return m_camera->ScreenToWorld({x, y}); };
    const float pixel = std::abs(at(1, 0).x - at(0, 0).x);
    const Rect everywhere{{-1e4f, -1e4f}, {1e4f, 1e4f}};
    float drift = 0;
    Draw([&](DrawList& list) {
        list.Add(Quad(everywhere, Color::White(), ground));
        const Vec2 size = Vec2{Size, Size} * pixel;
        list.Add(Quad(Rect::FromSize(-size / 2, size), Color::White(), picture),
                 Affine::Place(at(300.3f, 420.6f), 13, {1.07f, 0.93f}));
        list.Add(Quad(Rect::FromSize(-size / 2, size), Color{1, 1, 1, 0.9f}, picture),
                 Affine::Place(at(760.4f, 1100.7f), 0, {-1.6f, 1.3f}));
        for (const auto& [x, y] : {std::pair{210.f, 330.f}, {380, 520}, {640, 980}, {880, 1230}})
            list.Add(Quad(Rect::FromSize(at(x + drift, y + drift * 0.6f), Vec2{26.5f, 26.5f} * pixel),
                          Color{0.2f, 0.2f, 1, 0.5f}));
    });
    Display::Draw();
    const CutAndWhole shaded = ShadedWholeAndCut(
        6, "texture=512x512", [&] { drift += 5.35f; }, 1080 * 1440 / 20);
    EXPECT_GT(shaded.cut, 0);
    EXPECT_LT(shaded.cut, shaded.whole);
}

TEST_F(Drawing, OpaqueCardsCutTheScreenOnlyIntoAsManyPiecesAsOneRoundOfPartsTakes) {
    // A ground, a large opaque card in the middle and one in each strip around it, then a veil over all: cut as
    // finely as the cards allow, the screen painted whole would make 21 pieces, more than one round of parts takes,
    // and the veil's batch would be drawn twice. Cut once, into five, it is drawn once, and looks the same.
    if (Device::PartsAtOnce() < 6) GTEST_SKIP() << "the device paints " << Device::PartsAtOnce() << " parts at once";
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    const auto at = [&](float x, float y) { return m_camera->ScreenToWorld({x, y}); };
    const auto box = [&](float left, float top, float right, float bottom) {
        const Vec2 a = at(left, top), b = at(right, bottom);
        return Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    };
    Color veil{0.2f, 0.1f, 0.3f, 0.5f};
    Draw([&](DrawList& list) {
        list.Add(Quad(box(0, 0, 1080, 1440), Blue));
        list.Add(Quad(box(240, 320, 840, 1120), Green));
        for (const Rect& card :
             {box(20, 400, 220, 1000), box(860, 400, 1060, 1000), box(340, 60, 740, 260), box(340, 1180, 740, 1380)})
            list.Add(Quad(card, Red));
        list.Add(Quad(box(0, 0, 1080, 1440), veil));
    });
    Texture::Revise();
    Display::Draw();
    ASSERT_EQ(Repainted(), 1080 * 1440);
    EXPECT_EQ(Display::Stats().drawCalls, 1);
    ExpectSameAsPaintedWhole();
    // Painted one part at a time, each cut is still worth its pass.
    Device::PaintPartsAtOnce(false);
    Texture::Revise();
    Display::Draw();
    EXPECT_EQ(Display::Stats().drawCalls, 21);
    veil.r = 0.4f;
    Loop::MarkChanged();
    Display::Draw();
    ExpectSameAsPaintedWhole();
    Device::PaintPartsAtOnce(true);
}

TEST_F(Drawing, ALargePictureUnseenForAWhileLeavesTheDeviceAndComesBackTheSame) {
    // A page of an atlas that only a closed window showed, beside one that the still screen shows and a picture
    // that the game drew into, each of a megabyte, as a role's picture in the reader is.
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    constexpr int Side = 512;
    constexpr int64_t Page = int64_t(Side) * Side * 4;
    const auto encoded = [](int seed) {
        Bitmap bitmap(Side, Side);
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x)
                bitmap.SetPixel(x, y, {(x * seed % 256) / 255.f, (y * 7 % 256) / 255.f, ((x ^ y) % 256) / 255.f, 1});
        return bitmap.EncodePng();
    };
    const Shared<Texture> closed = Texture::FromEncoded(encoded(3), "closed"),
                          still = Texture::FromEncoded(encoded(5), "still"),
                          drawnInto = Texture::FromEncoded(encoded(9), "drawn into");
    bool windowOpen = true;
    const float pixel = m_camera->ScreenToWorld({1, 0}).x - m_camera->ScreenToWorld({0, 0}).x;
    const Vec2 corner = m_camera->ScreenToWorld({100, 100});
    const auto at = [&](float x, float y) {
        return Rect::FromSize(corner + Vec2{x, y} * pixel, Vec2{300, 300} * pixel);
    };
    Draw([&](DrawList& list) {
        list.Add(Quad(at(0, 0), Color::White(), still));
        if (windowOpen) {
            list.Add(Quad(at(400, 0), Color::White(), closed));
            list.Add(Quad(at(0, 400), Color::White(), drawnInto));
        }
    });
    Display::Draw();
    drawnInto->Update({0, 0, 1, 1}, Bitmap(1, 1, Red).Data());
    const Bitmap open = Display::Screenshot();
    const auto waitAndRelease = [](int frames) {
        for (int frame = 0; frame < frames; ++frame) Loop::Step();
        ScenePainter::ReleaseUnshownTextures();
    };

    // Closed, only the picture that nothing else holds goes, once unseen for a while.
    windowOpen = false;
    Loop::MarkChanged();
    Display::Draw();
    waitAndRelease(10);
    EXPECT_TRUE(closed->IsUploaded());
    const int64_t uploaded = Texture::UploadedBytes();
    waitAndRelease(150);
    EXPECT_FALSE(closed->IsUploaded());
    EXPECT_LE(Texture::UploadedBytes(), uploaded - Page);
    EXPECT_TRUE(still->IsUploaded());
    EXPECT_TRUE(drawnInto->IsUploaded());

    // Opened again, it shows as it did.
    windowOpen = true;
    Loop::MarkChanged();
    Display::Draw();
    EXPECT_TRUE(closed->IsUploaded());
    const Bitmap again = Display::Screenshot();
    int differing = 0;
    for (int y = 0; y < 1440; y += 3)
        for (int x = 0; x < 1080; x += 3) differing += open.GetPixel(x, y) != again.GetPixel(x, y);
    EXPECT_EQ(differing, 0);
    ExpectSameAsPaintedWhole();
}

TEST_F(Drawing, APictureOfAQuarterMegabyteOrMoreUnseenForAWhileLeavesTheDeviceAndComesBackTheSame) {
    // A book's title or a strip of an atlas that only an opening showed is a third of a megabyte or so; a small icon
    // stays, as decoding it again would cost more than it holds.
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    const struct {
        int side;
        bool leaves;
    } cases[] = {{260, true}, {320, true}, {250, false}};
    for (const auto& [side, leaves] : cases) {
        SCOPED_TRACE(side);
        Bitmap bitmap(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                bitmap.SetPixel(x, y, {(x * 3 % 256) / 255.f, (y * 7 % 256) / 255.f, ((x ^ y) % 256) / 255.f, 1});
        const Shared<Texture> picture = Texture::FromEncoded(bitmap.EncodePng(), "title");
        const Ref<QuadRenderer> quad = AddQuad(Color::White(), {60, 60});
        quad->SetTexture(picture);
        Loop::MarkChanged();
        Display::Draw();
        const Bitmap shown = Display::Screenshot();

        quad->GetNode()->SetActive(false);
        Loop::MarkChanged();
        Display::Draw();
        for (int frame = 0; frame < 150; ++frame) Loop::Step();
        ScenePainter::ReleaseUnshownTextures();
        EXPECT_EQ(picture->IsUploaded(), !leaves);

        quad->GetNode()->SetActive(true);
        Loop::MarkChanged();
        Display::Draw();
        EXPECT_TRUE(picture->IsUploaded());
        const Bitmap again = Display::Screenshot();
        EXPECT_TRUE(std::equal(shown.Data(), shown.Data() + shown.Width() * shown.Height() * 4, again.Data()));
        quad->GetNode()->Destroy();
        Loop::Step();
    }
}

TEST_F(Drawing, APictureThatCameBackSoonAfterLeavingWaitsLongerBeforeItLeavesAgain) {
    // A character's figure hidden while another speaks, for a little longer than a picture waits unseen: drawn again
    // soon after it left, it stays through the next such pause, and leaves after a long one. One drawn again long
    // after it left, as a window opened once more, leaves as it did, and so does one of 4 MB or more, back soon or not.
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    constexpr int Pause = 150, LongPause = 400;
    const auto encoded = [](int side) {
        Bitmap bitmap(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                bitmap.SetPixel(x, y, {(x * 3 % 256) / 255.f, (y * 7 % 256) / 255.f, ((x ^ y) % 256) / 255.f, 1});
        return bitmap.EncodePng();
    };
    const struct {
        const char* name;
        int side, awayAfterLeaving;
        bool staysThroughAPause;
    } cases[] = {{"back soon", 320, 2, true}, {"back late", 320, 300, false}, {"large, back soon", 1040, 2, false}};
    for (const auto& [name, side, awayAfterLeaving, staysThroughAPause] : cases) {
        SCOPED_TRACE(name);
        const Shared<Texture> picture = Texture::FromEncoded(encoded(side), name);
        const Ref<QuadRenderer> quad = AddQuad(Color::White(), {60, 60});
        quad->SetTexture(picture);
        const auto show = [&](bool shown) {
            quad->GetNode()->SetActive(shown);
            Loop::MarkChanged();
            Display::Draw();
        };
        const auto away = [&](int frames) {
            for (int frame = 0; frame < frames; ++frame) Loop::Step();
            ScenePainter::ReleaseUnshownTextures();
        };
        show(true);
        const Bitmap shown = Display::Screenshot();
        show(false);
        away(Pause);
        ASSERT_FALSE(picture->IsUploaded());
        away(awayAfterLeaving);
        show(true);
        const int64_t uploads = Texture::UploadCount();
        show(false);
        away(Pause);
        EXPECT_EQ(picture->IsUploaded(), staysThroughAPause);
        show(true);
        EXPECT_EQ(Texture::UploadCount(), uploads + !staysThroughAPause);
        const Bitmap again = Display::Screenshot();
        EXPECT_TRUE(std::equal(shown.Data(), shown.Data() + shown.Width() * shown.Height() * 4, again.Data()));
        show(false);
        away(LongPause);
        EXPECT_FALSE(picture->IsUploaded());
        quad->GetNode()->Destroy();
        Loop::Step();
    }
}

TEST_F(Drawing, APictureWhoseRendererIsGoneLeavesTheDeviceAndComesBackTheSame) {
    // Two pictures of a megabyte, as the reader's stage shows: one that can be loaded again, and one the game made,
    // which only dropping frees. Their renderers go, as the reader's do when the lobby comes, with a frame drawn after
    // or, as without a window, none.
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    constexpr int Side = 512;
    constexpr int64_t Page = int64_t(Side) * Side * 4;
    Bitmap bitmap(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            bitmap.SetPixel(x, y, {(x * 5 % 256) / 255.f, (y * 7 % 256) / 255.f, ((x ^ y) % 256) / 255.f, 1});
    const Shared<Texture> loaded = Texture::FromEncoded(bitmap.EncodePng(), "loaded");
    const auto show = [&] {
        const Ref<QuadRenderer> left = AddQuad(Color::White(), {40, 40}), right = AddQuad(Color::White(), {40, 40});
        left->SetTexture(loaded);
        left->GetNode()->SetPosition(Vec2{25, 50});
        right->SetTexture(Texture::FromBitmap(bitmap));
        right->GetNode()->SetPosition(Vec2{75, 50});
        return List<Ref<Node>>{left->GetNode(), right->GetNode()};
    };
    for (const bool drawnAfter : {true, false}) {
        SCOPED_TRACE(drawnAfter ? "drawn after" : "not drawn after");
        const List<Ref<Node>> shown = show();
        Loop::MarkChanged();
        Display::Draw();
        const Bitmap before = Display::Screenshot();
        const int64_t uploaded = Texture::UploadedBytes();
        for (const Ref<Node>& node : shown) node->Destroy();
        Loop::Step();
        if (drawnAfter) Display::Draw();
        // Shown again at once after it left in the first round, it waits longer unseen in the second.
        for (int frame = 0; frame < (drawnAfter ? 150 : 400); ++frame) Loop::Step();
        ScenePainter::ReleaseUnshownTextures();
        EXPECT_FALSE(loaded->IsUploaded());
        EXPECT_LE(Texture::UploadedBytes(), uploaded - 2 * Page);

        // Shown again, they look as they did.
        const List<Ref<Node>> shownAgain = show();
        Loop::MarkChanged();
        Display::Draw();
        EXPECT_TRUE(loaded->IsUploaded());
        const Bitmap again = Display::Screenshot();
        int differing = 0;
        for (int y = 0; y < before.Height(); y += 3)
            for (int x = 0; x < before.Width(); x += 3) differing += before.GetPixel(x, y) != again.GetPixel(x, y);
        EXPECT_EQ(differing, 0);
        ExpectSameAsPaintedWhole();
        for (const Ref<Node>& node : shownAgain) node->Destroy();
        Loop::Step();
    }
}

TEST_F(Drawing, APictureLetGoLeavesTheDeviceOnceAFrameIsDrawnWithoutItWhenAskedAndComesBackTheSame) {
    // A picture of a megabyte beside another, as the lobby's covers go under a page that fills the screen: it is let
    // go and its quad leaves the lists. Asked to, the next frame drawn without it sends it from the device, not the
    // sweep 120 frames on; a frame still drawing it keeps it. Shown again, it looks as it did.
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    constexpr int PictureSide = 512;
    Bitmap bitmap(PictureSide, PictureSide);
    for (int y = 0; y < PictureSide; ++y)
        for (int x = 0; x < PictureSide; ++x)
            bitmap.SetPixel(x, y, {(x * 5 % 256) / 255.f, (y * 7 % 256) / 255.f, ((x ^ y) % 256) / 255.f, 1});
    const Shared<Texture> cover = Texture::FromEncoded(bitmap.EncodePng(), "cover");
    const Ref<QuadRenderer> quad = AddQuad(Color::White(), {40, 40});
    quad->SetTexture(cover);
    AddQuad(Blue, {20, 20})->GetNode()->SetPosition(Vec2{80, 80});
    Display::Draw();
    const Bitmap before = Display::Screenshot();
    ASSERT_TRUE(cover->IsUploaded());

    Loop::Step();
    cover->LetGo();
    Display::ReleaseLetGoAfterDraw();
    Loop::MarkChanged();
    Display::Draw();
    EXPECT_TRUE(cover->IsUploaded()) << "it went while a frame still drew it";
    Loop::Step();
    quad->SetEnabled(false);
    cover->LetGo();
    Display::ReleaseLetGoAfterDraw();
    Display::Draw();
    EXPECT_FALSE(cover->IsUploaded());

    Loop::Step();
    quad->SetEnabled(true);
    Display::Draw();
    EXPECT_TRUE(cover->IsUploaded());
    const Bitmap again = Display::Screenshot();
    int differing = 0;
    for (int y = 0; y < before.Height(); y += 3)
        for (int x = 0; x < before.Width(); x += 3) differing += before.GetPixel(x, y) != again.GetPixel(x, y);
    EXPECT_EQ(differing, 0);
    ExpectSameAsPaintedWhole();
}

TEST_F(Drawing, APictureOnlyAStillTargetDrawsLeavesTheDeviceAndComesBackTheSame) {
    // Two films of a megabyte's picture each, as the avatar's camera films its layers: one still, one whose picture
    // moves every frame. The screen shows both targets.
    m_camera->SetTarget({});
    m_camera->SetCullingMask(1 << Layers::Default);
    Screen::SetShape(540, 720);
    constexpr int PictureSide = 512;
    const auto picture = [](int seed) {
        Bitmap bitmap(PictureSide, PictureSide);
        for (int y = 0; y < PictureSide; ++y)
            for (int x = 0; x < PictureSide; ++x)
                bitmap.SetPixel(x, y, {(x * seed % 256) / 255.f, (y * 3 % 256) / 255.f, ((x ^ y) % 256) / 255.f, 1});
        return Texture::FromEncoded(bitmap.EncodePng(), Concat("layer ", seed));
    };
    const auto film = [&](std::string_view layer, const Shared<Texture>& source, Vec2 shownAt) {
        const Ref<Camera> camera = AddCamera(Color::Clear());
        camera->SetOrder(-1);
        camera->SetCullingMask(Layers::Mask({layer}));
        const Ref<QuadRenderer> quad = AddQuad(Color::White());
        quad->SetTexture(source);
        quad->GetNode()->SetLayer(Layers::Named(layer));
        const Ref<QuadRenderer> shown = AddQuad(Color::White(), {30, 30});
        shown->SetTexture(camera->Target());
        shown->GetNode()->SetPosition(shownAt);
        return quad;
    };
    const Shared<Texture> stillPicture = picture(5), movingPicture = picture(7);
    film("Still", stillPicture, {30, 50});
    const Ref<QuadRenderer> moving = film("Moving", movingPicture, {70, 50});
    Display::Draw();
    const Bitmap before = Display::Screenshot();
    const auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Loop::Step();
            moving->SetQuadSize(frame % 2 ? Whole.Size() : Whole.Size() * 0.9f);
            Display::Draw();
        }
        ScenePainter::ReleaseUnshownTextures();
    };

    // A while later the still film's picture has left the device, and the target shows what it did.
    run(10);
    EXPECT_TRUE(stillPicture->IsUploaded());
    run(150);
    EXPECT_FALSE(stillPicture->IsUploaded());
    EXPECT_TRUE(movingPicture->IsUploaded());
    const Bitmap lasting = ScenePainter::ScreenSurface().texture->ReadPixels();
    EXPECT_FALSE(stillPicture->IsUploaded());
    // A screenshot paints the film again for itself alone: what it brought back leaves at the next sweep, and it
    // keeps no screenful of memory behind.
    const int64_t held = Texture::UploadedBytes();
    const Bitmap shot = Display::Screenshot();
    ScenePainter::ReleaseUnshownTextures();
    EXPECT_FALSE(stillPicture->IsUploaded());
    EXPECT_EQ(Texture::UploadedBytes(), held);
    // Painting the film again brings the picture back, to the same pixels.
    Loop::MarkChanged();
    ScenePainter::ForgetPicture();
    Display::Draw();
    EXPECT_TRUE(stillPicture->IsUploaded());
    const Bitmap after = Display::Screenshot();
    int differing = 0, differingLasting = 0, differingShot = 0;
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width() / 2; ++x) {
            differing += before.GetPixel(x, y) != after.GetPixel(x, y);
            differingLasting += before.GetPixel(x, y).WithAlpha(1) != lasting.GetPixel(x, y).WithAlpha(1);
            differingShot += before.GetPixel(x, y) != shot.GetPixel(x, y);
        }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(differingLasting, 0);
    EXPECT_EQ(differingShot, 0);
}

TEST_F(Drawing, AGroundThatOnlyTheKeptPictureUnderRainShowsLeavesTheDeviceAndComesBackTheSame) {
    // A stage films a ground of a megabyte's picture with a curtain of streaks falling over all of it, as the street
    // under the rain at a choice. Each frame begins from a kept picture of the ground, so the ground's own picture is
    // drawn no more and may leave the device; once something below the curtain changes, it comes back, the same.
    Screen::SetShape(540, 720);
    const Ref<Camera> screen = FilmStage();
    const Shared<RenderTexture> stage = m_camera->Target();
    Draw([&](DrawList& list) {
        list.Add(Quad({screen->ScreenToWorld({0, 0}), screen->ScreenToWorld({1080, 1440})}, Color::White(), stage));
    });
    constexpr int PictureSide = 512;
    Bitmap street(PictureSide, PictureSide);
    for (int y = 0; y < PictureSide; ++y)
        for (int x = 0; x < PictureSide; ++x)
            street.SetPixel(x, y, {(x * 5 % 256) / 255.f, (y * 3 % 256) / 255.f, ((x ^ y) % 256) / 255.f, 1});
    const Shared<Texture> ground = Texture::FromEncoded(street.EncodePng(), "street");
    Bitmap streaks(8, 32);
    for (int y = 0; y < 32; ++y) streaks.SetPixel(y % 8, y, Color{1, 1, 1, 0.6f});
    const Shared<Texture> curtain = Texture::FromBitmap(streaks);
    const Ref<Sketch> inStage = AddInCentre<Sketch>();
    inStage->GetNode()->SetLayer(StageLayer);
    float fallen = 0;
    Color tint = Color::White();
    inStage->draw = [&](DrawList& list) {
        list.Add(Quad({m_camera->ScreenToWorld({-10, -10}), m_camera->ScreenToWorld({1090, 1450})}, tint, ground));
        for (int row = -1; row < 2; ++row) {
            const Vec2 corner = m_camera->ScreenToWorld({0, 720.f * row - fallen});
            list.Add(Quad({corner, corner + m_camera->ScreenToWorld({1080, 720}) - m_camera->ScreenToWorld({0, 0})},
                          Color::White(), curtain));
        }
    };
    const auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Loop::Step();
            fallen = std::fmod(fallen + 37, 720.f);
            Loop::MarkChanged();
            Display::Draw();
        }
        ScenePainter::ReleaseUnshownTextures();
    };
    run(10);
    EXPECT_TRUE(ground->IsUploaded());
    run(150);
    EXPECT_FALSE(ground->IsUploaded()) << "the kept picture holds the ground, yet its picture stayed";
    EXPECT_TRUE(curtain->IsUploaded());
    ExpectSameAsPaintedWhole();
    // Tinted, the ground is painted again from its file, and the kept picture is made anew from it.
    tint = Color{0.8f, 0.9f, 1, 1};
    run(3);
    EXPECT_TRUE(ground->IsUploaded());
    ExpectSameAsPaintedWhole();
}

TEST_F(Drawing, APictureThatLeavesTheDeviceGivesBackItsMemoryThoughNothingIsDrawnAfter) {
    // A picture of four megabytes is the last thing drawn, as a still screen's sheet or a screenshot's own picture
    // is, and then leaves the device; the renderer's storage of it must go with it, not with some later frame.
    constexpr int Side = 1024;
    constexpr double Page = double(Side) * Side * 4;
    Bitmap bitmap(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            bitmap.SetPixel(x, y, {(x * 5 % 256) / 255.f, (y * 7 % 256) / 255.f, ((x ^ y) % 256) / 255.f, 1});
    const Shared<Texture> picture = Texture::FromEncoded(bitmap.EncodePng(), "picture");
    const auto target = MakeShared<RenderTexture>(64, 64);
    const auto mapped = MappedBytes;
    if (!CountsLargeBlocks(Page)) GTEST_SKIP() << "the allocator in use does not count its large blocks";
    // What the renderer takes for its first draws is not counted.
    for (int warming = 0; warming < 2; ++warming) {
        DrawList list(Whole);
        list.Add(Quad(Whole, Color::White(), Texture::FromBitmap(Bitmap(8, 8))));
        Device::Submit(list, Surface(*target));
        (void)Display::Screenshot(Side, Side);
        Device::DeleteDiscarded();
    }
    for (const bool screenshot : {false, true}) {
        SCOPED_TRACE(screenshot ? "a screenshot's picture" : "a loaded picture");
        const double before = mapped();
        if (screenshot) {
            (void)Display::Screenshot(Side, Side);
        } else {
            DrawList list(Whole);
            list.Add(Quad(Whole, Color::White(), picture));
            Device::Submit(list, Surface(*target));
            Device::Flush();
            EXPECT_GE(mapped(), before + Page);
            Texture::ReleaseUnshown({}, -1);
            EXPECT_FALSE(picture->IsUploaded());
            Device::DeleteDiscarded();
        }
        EXPECT_LT(mapped(), before + Page / 2);
    }
}

TEST_F(Drawing, AFilmThatIsLetGoGivesBackItsMemoryThoughNothingIsDrawnAfter) {
    // A camera's film of four megabytes is painted and shown, and then given up, as the avatar's films are when the
    // wardrobe films another part; its storage must go with it, whatever the device last did with it.
    constexpr int Side = 1024;
    constexpr double Page = double(Side) * Side * 4;
    const auto mapped = MappedBytes;
    if (!CountsLargeBlocks(Page)) GTEST_SKIP() << "the allocator in use does not count its large blocks";
    const auto screen = MakeShared<RenderTexture>(64, 64);
    for (int warming = 0; warming < 2; ++warming) {
        DrawList list(Whole);
        list.Add(Quad(Whole, Color::White(), Texture::FromBitmap(Bitmap(8, 8))));
        Device::Submit(list, Surface(*screen));
        (void)screen->Texture::ReadPixels();
        Device::DeleteDiscarded();
    }
    enum class Last { Painted, Shown, Read, Copied };
    for (const Last last : {Last::Painted, Last::Shown, Last::Read, Last::Copied}) {
        for (const bool dropped : {false, true}) {
            SCOPED_TRACE(Format("last {}, {}", int(last), dropped ? "dropped" : "released"));
            const double before = mapped();
            {
                auto film = MakeShared<RenderTexture>(Side, Side);
                DrawList list(Whole);
                list.Add(Quad(Whole, Green));
                Device::Submit(list, Surface(*film));
                if (last == Last::Shown) {
                    DrawList showing(Whole);
                    showing.Add(Quad(Whole, Color::White(), film));
                    Device::Submit(showing, Surface(*screen));
                }
                if (last == Last::Read) (void)film->Texture::ReadPixels();
                if (last == Last::Copied) Device::Copy(Surface(*film), Surface(*screen));
                Device::Flush();
                EXPECT_GE(mapped(), before + Page);
                if (!dropped) film->Release();
                film = nullptr;
            }
            Device::DeleteDiscarded();
            EXPECT_LT(mapped(), before + Page / 2);
        }
    }
}

TEST_F(Drawing, WhatAFilmPaintedWhileTheRendererWasBusyHeldGoesWithItThoughTheScreenStaysQuiet) {
    // A camera films a picture into its target while the renderer is still at the target painted before, as the
    // profile's cameras do after the avatar's; then the screen alone is painted, frame after frame, and the film and
    // its picture are given up. Their storage must go with them: a film and a picture of four megabytes each, and a
    // film of less than a megabyte whose stencil, as masks make it one, takes what it holds past a megabyte.
    const struct {
        int film, picture;
        bool stencil;
    } cases[] = {{1024, 1024, false}, {500, 8, true}};
    constexpr int Side = 1024;
    // The renderer's storage of less than a megabyte lies in the heap, the rest in blocks of their own.
    const auto inUse = [] { return double(mallinfo2().uordblks) + MappedBytes(); };
    if (!CountsLargeBlocks(double(Side) * Side * 4)) GTEST_SKIP() << "the allocator in use does not count its blocks";
    const auto screen = MakeShared<RenderTexture>(64, 64);
    const auto before = MakeShared<RenderTexture>(Side, Side);
    const Shared<Texture> ground = Texture::FromBitmap(Bitmap(Side, Side, Blue));
    const auto paint = [](const Shared<Texture>& texture, RenderTexture& target, int layers) {
        DrawList list(Whole);
        for (int layer = 0; layer < layers; ++layer) list.Add(Quad(Whole, Color::White(), texture));
        Device::Submit(list, Surface(target));
        Device::Flush();
    };
    paint(ground, *before, 1);
    paint(Texture::FromBitmap(Bitmap(8, 8)), *screen, 1);
    Device::DeleteDiscarded();
    const Shared<Texture> small = Texture::FromBitmap(Bitmap(8, 8, Green));
    // Each frame of the quiet screen is done before the next.
    const auto quietFrame = [&] {
        paint(small, *screen, 1);
        (void)screen->Texture::ReadPixels();
        Device::DeleteDiscarded();
    };
    for (const auto& each : cases)
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(Format("a film of {} pixels a side, round {}", each.film, round));
            const double start = inUse();
            const double pixels = double(each.film) * each.film;
            const double holds = 4 * pixels + (each.stencil ? pixels : 0) + 4.0 * each.picture * each.picture;
            {
                const Shared<Texture> picture = Texture::FromBitmap(Bitmap(each.picture, each.picture, Red));
                auto film = MakeShared<RenderTexture>(each.film, each.film);
                // On the device first, so that the film is given to the renderer at once after the target before,
                // which takes it a while: it is still at work then.
                (void)picture->DeviceName();
                (void)film->Framebuffer(each.stencil);
                paint(ground, *before, 16);
                paint(picture, *film, 1);
                EXPECT_GE(inUse(), start + holds);
                quietFrame();
                film->Release();
            }
            Device::DeleteDiscarded();
            for (int frame = 0; frame < 3; ++frame) quietFrame();
            EXPECT_LT(inUse(), start + holds / 2);
        }
}

TEST_F(Drawing, FramesDrawnWithoutAWindowLeaveNoWorkQueuedBehindThem) {
    // Nothing shows a frame drawn without a window; each must still reach the renderer, or a software one keeps the
    // commands of frame after frame, tens of megabytes, until its queue is full.
    m_camera->SetTarget({});
    Screen::SetShape(540, 720);
    const Ref<QuadRenderer> quad = AddQuad(Green, {40, 40});
    const auto draw = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            quad->GetNode()->SetPosition(Whole.Center() + Vec2{float(frame % 20), 0});
            ScenePainter::ForgetPicture();
            Display::Draw();
        }
        return int64_t(mallinfo2().uordblks);
    };
    // The renderer's own buffers settle in the first frames; the work of later ones must not pile up.
    const int64_t settled = draw(200);
    constexpr int64_t Megabyte = 1 << 20;
    EXPECT_LT(draw(400) - settled, 2 * Megabyte);
}

TEST(InputQueue, AnEventLastsForExactlyTheNextFrame) {
    InputQueue::PushBack();
    InputQueue::PushPointerDown({1, 2});
    EXPECT_FALSE(InputQueue::WasBackPressed());
    Loop::Step();
    EXPECT_TRUE(InputQueue::WasBackPressed());
    Loop::Step();
    EXPECT_FALSE(InputQueue::WasBackPressed());
    EXPECT_TRUE(InputQueue::IsPointerDown());
    Loop::Reset();
}

} // namespace
} // namespace Engine
