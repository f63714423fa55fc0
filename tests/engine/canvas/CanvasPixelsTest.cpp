/*
 * Builds canvases out of coloured boxes, runs the loop and compares chosen pixels of the result
 * with colours worked out by hand. Most tests place graphics through Paint and check them through
 * Expect, which steps the loop before it takes a screenshot. The later ones drive Loop and Display
 * themselves, because they test when something is drawn, what counts as a change and which
 * textures stay on the device. Coordinates are screen pixels on a view of 1080 by 1920, and blue
 * is the backdrop that shows wherever nothing else is painted.
 */
#include <cmath>

#include "engine/core/Time.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/device/ScenePainter.h"
#include "support/CanvasScene.h"
#include "support/PixelMatchers.h"

namespace Engine {
namespace {

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

class CanvasPixels : public testing::Test, public CanvasScene {
protected:
    struct Sample {
        int x, y;
        Color color;
    };

    // The backdrop is added first, so graphics added to the root later are drawn over it and a
    // blue sample means that nothing covers that point.
    CanvasPixels() { Paint<Panel>(root, {{0, 0}, {1080, 1920}}, Blue); }

    template <class T>
    static Ref<T> Paint(const Ref<Node>& parent, const Rect& screen, Color color = {}) {
        // The box is given in screen coordinates even under a nested parent, so the numbers in a
        // test can be compared directly with the pixels it samples.
        const Ref<T> graphic = BoxAt(parent, screen)->Add<T>();
        graphic->SetColor(color);
        return graphic;
    }

    /// 30 pixels square: green in a red frame 10 wide.
    static Shared<Sprite> Framed() {
        Bitmap bitmap(30, 30, Red);
        bitmap.Paste(Bitmap(10, 10, Green), 10, 10);
        return Sprite::FromTexture(Texture::FromBitmap(bitmap));
    }

    static void Expect(std::initializer_list<Sample> samples) {
        // Changes made since the last frame take effect in this step, so a screenshot without it
        // could show the scene as it was before.
        Loop::Step();
        const Bitmap shot = Display::Screenshot();
        for (const auto& [x, y, color] : samples) EXPECT_THAT(shot.GetPixel(x, y), LooksLike(color)) << x << ", " << y;
    }
};

TEST_F(CanvasPixels, ClipsNestAndANestedCanvasLeavesThemButKeepsTheFade) {
    const Ref<Node> outer = BoxAt(root, {{100, 100}, {500, 500}}), inner = BoxAt(outer, {{300, 300}, {700, 700}});
    outer->Add<Clip>();
    inner->Add<Clip>()->SetRadius(80);
    const Ref<Image> image = Paint<Image>(inner, {{0, 0}, {1000, 1000}}, Red);
    // The two clips leave only their overlap, 300 to 500 on both axes. (502, 400) is past the
    // outer edge and (298, 400) before the inner one. (310, 310) lies in the overlap but is cut by
    // the rounding: it is about 99 from the corner's centre at (380, 380), more than the radius of
    // 80.
    Expect({{400, 400, Red}, {498, 498, Red}, {502, 400, Blue}, {298, 400, Blue}, {310, 310, Blue}});

    // A canvas of its own frees the image from both clips, so (900, 900) is painted now. The group
    // on the outer box still applies, and red at half strength over blue gives (0.5, 0, 0.5).
    image->OwnNode().Add<Canvas>()->SetSortingOrder(1);
    outer->Add<Group>()->SetAlpha(0.5f);
    Expect({{900, 900, {0.5f, 0, 0.5f}}, {400, 400, {0.5f, 0, 0.5f}}});
}

TEST_F(CanvasPixels, ASlicedImageKeepsItsBorderEvenWhenPartlyFilled) {
    const Shared<Sprite> sprite = Framed();
    // The border of 12 takes in the 10 red pixels and 2 green ones, and keeps its size while the
    // middle stretches. So 7 pixels in from an edge is red and 13 in is green, however large the
    // image is.
    sprite->border = {12, 12, 12, 12};
    const Ref<Image> image = Paint<Image>(root, {{100, 100}, {700, 400}});
    image->SetSprite(sprite);
    Expect({{107, 250, Red}, {113, 250, Green}, {400, 393, Red}, {400, 386, Green}, {693, 107, Red}, {702, 250, Blue}});
    // Half of the 600 pixel width ends at x = 400, so 398 is painted and 402 is not. The left
    // border must keep its width instead of being squeezed with the fill.
    image->SetFillAmount(0.5f);
    Expect({{107, 250, Red}, {398, 250, Green}, {402, 250, Blue}});
}

TEST_F(CanvasPixels, PicturesFillRadiallyKeepTheirAspectOrAreCropped) {
    const Ref<Image> pie = Paint<Image>(root, {{100, 100}, {300, 300}}, Red);
    pie->SetFillMethod(EFillMethod::Clockwise);
    // Around the centre (200, 200) three quarters are painted, and the one left out is that of low
    // x and high y, where (150, 250) lies.
    pie->SetFillAmount(0.75f);
    Expect({{250, 250, Red}, {250, 150, Red}, {200, 150, Red}, {150, 150, Red}, {150, 250, Blue}});

    const Ref<RawImage> picture = Paint<RawImage>(root, {{0, 600}, {900, 900}});
    picture->SetTexture(Framed()->texture);
    // The square picture becomes 300 by 300 in the middle of the 900 by 300 box, from x = 300 to
    // 600, with each third 100 wide. So 290 is outside, 310 is on the red frame and 450 is in the
    // green middle.
    picture->SetScaleMode(EScaleMode::KeepAspect);
    Expect({{290, 750, Blue}, {310, 750, Red}, {450, 750, Green}, {450, 880, Red}});
    // Now the picture is 900 by 900 and its top and bottom are cut off. Each third is 300 wide, so
    // (450, 880), red before, falls in the green middle, and (10, 610) is cut away by the rounded
    // corner.
    picture->SetScaleMode(EScaleMode::Cover);
    picture->SetRadius(100);
    Expect({{10, 750, Red}, {450, 880, Green}, {10, 610, Blue}});
}

TEST_F(CanvasPixels, APanelHasItsCornersBorderAndGradientAndEffectsReworkIt) {
    // Moves the finished mesh without touching the node, so the panel must be drawn from the
    // vertices the effect leaves behind.
    struct Shift : MeshEffect {
        void ModifyMesh(Mesh& mesh) override {
            for (Vertex& vertex : mesh.vertices) vertex.position.y += 1000;
        }
    };
    const Ref<Panel> panel = Paint<Panel>(root, {{100, 100}, {500, 500}}, Red);
    panel->SetCorners(Vec4{100, 0, 0, 0});
    panel->SetBorder(Green, 6);
    panel->SetGradient(Color::Black());
    // Only the corner at low x and high y is rounded, so (105, 495) is backdrop while the other
    // corners keep their green border. The gradient runs from black at y = 100 to red at y = 500,
    // and y = 400 is three quarters of the way, hence 0.75.
    Expect({{105, 495, Blue}, {497, 497, Green}, {102, 102, Green}, {300, 400, {0.75f, 0, 0}}});
    panel->OwnNode().Add<Shift>();
    Expect({{102, 102, Blue}, {102, 1102, Green}});
}

TEST_F(CanvasPixels, AnEffectsExtraUvSetsNormalAndTangentReachTheMaterialsShader) {
    // The second UV set runs across the panel, red from its left edge to its right one; the normal and tangent are
    // the same everywhere, and show in green and blue.
    struct Sets : MeshEffect {
        void ModifyMesh(Mesh& mesh) override {
            const Rect bounds = mesh.Bounds();
            // One extra is added for each vertex, in the order of the vertices. The second UV runs
            // from 0 to 1 across the panel's 400 pixels, so x = 300 gives (300 - 100) / 400 = 0.5.
            for (const Vertex& vertex : mesh.vertices)
                mesh.extras.push_back({.uv2 = {(vertex.position.x - bounds.min.x) / bounds.Width(), 0},
                                       .normal = {0, 0.5f, 0},
                                       .tangent = {0, 0, 0, 1}});
        }
    };
    const Ref<Panel> panel = Paint<Panel>(root, {{100, 100}, {500, 500}});
    // The shader also adds parts of the first and third sets, which the effect leaves at their
    // defaults. If a value landed in the wrong set, the red would no longer match.
    panel->SetMaterial(Material::Parse(
        "code\nvec4 Shade(vec2 uv) { return vec4(vUv2.x + vUv1.x + vUv3.y, vNormal.y, vTangent.z, vTangent.w); }"));
    // Without the effect every vertex has the defaults.
    Expect({{300, 300, {0, 0, 0}}});
    panel->OwnNode().Add<Sets>();
    Expect({{105, 300, {0, 0.5f, 0}}, {300, 300, {0.5f, 0.5f, 0}}, {495, 300, {1, 0.5f, 0}}, {50, 50, Blue}});
}

/// Swings its node to and fro by a clock of its own, and blinks its first child on and off.
struct Swing : Component {
    // The two intervals share one counter, raised in the first condition and only read in the
    // second, so the order of these lines matters. The child is switched on or off each 7th frame
    // and covered or uncovered each 5th.
    void OnFrame() override {
        clock += Time::Delta();
        OwnNode().SetLocalPosition({300 * std::sin(3 * clock), 0, 0});
        if (++frames % 7 == 0) OwnNode().Child(0)->SetActive(!OwnNode().Child(0)->IsActiveSelf());
        // As a carousel covers its cards away from the front, and uncovers each as it turns in.
        if (frames % 5 == 0) OwnNode().Child(0)->SetCovered(away = !away);
    }
    float clock = 0;
    int frames = 0;
    // Remembers the covered state last given to the child, which starts out uncovered.
    bool away = false;
};

TEST_F(CanvasPixels, OnlyAPlainOpaquePanelOverTheWholeViewHidesIt) {
    root->Get<Canvas>()->SetCamera(Node::Create("camera")->Add<Camera>());
    Loop::Step();
    // Each case changes one thing about a panel that would otherwise hide the view. An alpha of
    // 0.99 is already too little, and a gap is forgiven at a thousandth of a pixel but not at a
    // whole one. The turned panel is so large that it still reaches past each corner of the view,
    // so it is the turn itself that rules it out.
    const struct {
        const char* what;
        Rect screen;
        std::function<void(Panel&)> change;
        bool hides;
    } cases[] = {
        {"a plain panel", {{0, 0}, {1080, 1920}}, [](Panel&) {}, true},
        {"one past the edges", {{-50, -50}, {1130, 1970}}, [](Panel&) {}, true},
        {"one a rounding error short", {{1e-3f, 0}, {1080, 1920 - 1e-3f}}, [](Panel&) {}, true},
        {"one a pixel short", {{1, 0}, {1080, 1920}}, [](Panel&) {}, false},
        {"a translucent one", {{0, 0}, {1080, 1920}}, [](Panel& panel) { panel.SetAlpha(0.99f); }, false},
        {"one fading to clear", {{0, 0}, {1080, 1920}}, [](Panel& panel) { panel.SetGradient(Color::Clear()); }, false},
        {"a rounded one", {{0, 0}, {1080, 1920}}, [](Panel& panel) { panel.SetRadius(20); }, false},
        {"a faded one",
         {{0, 0}, {1080, 1920}},
         [](Panel& panel) { panel.OwnNode().Add<Group>()->SetAlpha(0.99f); },
         false},
        {"a turned one", {{-500, -500}, {1580, 2420}}, [](Panel& panel) { panel.OwnNode().SetAngle(10); }, false},
        {"a clipped one",
         {{0, 0}, {1080, 1920}},
         [](Panel& panel) { panel.OwnNode().ParentPointer()->Add<Clip>(); },
         false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // A holder for each case gives the clip a parent to sit on other than the root, and
        // destroying it takes the whole case away before the next.
        const Ref<Node> holder = BoxAt(root, {{0, 0}, {1080, 1920}});
        const Ref<Panel> panel = Paint<Panel>(holder, each.screen, Green);
        each.change(*panel);
        Loop::Step();
        EXPECT_EQ(Canvas::HidesView(panel->OwnNode()), each.hides);
        holder->DestroyNow();
    }
}

TEST_F(CanvasPixels, WhatIsCoveredAsksForNoFrameAndOnceUncoveredShowsAsIfItNeverWas) {
    // A page that fills the screen over a lobby whose parts move by their own clocks.
    const auto run = [&](bool covered) {
        // Both runs start from a fresh loop and a newly built scene, so that they differ only in
        // whether the lobby is covered.
        Loop::Reset();
        root = Node::Create("canvas");
        root->Add<Canvas>()->SetCamera(Node::Create("camera")->Add<Camera>());
        const Ref<Node> lobby = BoxAt(root, {{0, 0}, {1080, 1920}});
        const Ref<Panel> mover = Paint<Panel>(lobby, {{400, 800}, {600, 1000}}, Red);
        Paint<Panel>(mover->GetNode(), {{450, 850}, {550, 950}}, Green);
        mover->OwnNode().Add<Swing>();
        const Ref<Node> page = Paint<Panel>(root, {{0, 0}, {1080, 1920}}, Blue)->GetNode();
        Display::Draw();
        lobby->SetCovered(covered);
        Loop::Step();
        Display::DrawIfChanged();
        // Taken after the step that applies the covering, so that only changes made during the 40
        // frames are counted.
        const uint64_t changes = Loop::ChangeCount();
        for (int frame = 0; frame < 40; ++frame) {
            Loop::Step();
            Display::DrawIfChanged();
        }
        if (covered) {
            // The lobby goes on moving and blinking under the page, but none of that may count as
            // a change that asks for a new frame.
            EXPECT_EQ(Loop::ChangeCount(), changes);
        } else {
            EXPECT_GT(Loop::ChangeCount(), changes);
        }
        page->SetActive(false);
        lobby->SetCovered(false);
        Loop::Step();
        Display::DrawIfChanged();
        // Reads the surface that DrawIfChanged painted, so a part that was uncovered but not drawn
        // again would show up as a difference.
        return ScenePainter::ScreenSurface().texture->ReadPixels();
    };
    // The uncovered run comes last because its scene is the one still in place when the screenshot
    // is compared below.
    const Bitmap once = run(true), never = run(false);
    ASSERT_EQ(once.Width(), never.Width());
    // The row just past the last one marks the end of the pixel data, so this compares the whole
    // picture. The two can agree only if the covered parts moved and blinked just as the visible
    // ones did.
    EXPECT_TRUE(std::equal(once.Data(), once.Row(once.Height()), never.Data()));
    EXPECT_TRUE(std::equal(never.Data(), never.Row(never.Height()), Display::Screenshot().Data()));
    // Two blank pictures would also be equal, so this makes sure that the red mover is really
    // visible.
    int red = 0;
    for (int x = 0; x < never.Width(); ++x) red += never.GetPixel(x, 900).r > 0.9f;
    EXPECT_GT(red, 100);
}

TEST_F(CanvasPixels, AClosedWindowsLargePicturesLeaveTheDeviceAtOnceAndComeBackTheSame) {
    // Pictures of a megabyte, loaded from their files: the page a window shows, and one that a hidden part of a window
    // that stays open shows, which may be shown again soon and so keeps its while on the device.
    const auto picture = [](int seed) {
        // At four bytes a pixel, 512 by 512 comes to 1,048,576 bytes. The pattern varies with
        // position and seed, so a shifted or swapped picture would not pass for the right one.
        Bitmap bitmap(512, 512);
        for (int y = 0; y < 512; ++y)
            for (int x = 0; x < 512; ++x)
                bitmap.SetPixel(x, y, {(x * seed % 256) / 255.f, (y * 3 % 256) / 255.f, ((x ^ y) % 256) / 255.f, 1});
        return Texture::FromEncoded(bitmap.EncodePng(), Concat("page ", seed));
    };
    const Shared<Texture> page = picture(5), hiddenPage = picture(7);
    const Shared<Sprite> sprite = Sprite::FromTexture(page);
    // Each window uses the same sprite, which the test holds as well. Closing a window therefore
    // never destroys the texture, only its copy on the device can go.
    const auto open = [&] {
        const Ref<Node> window = BoxAt(root, {{0, 0}, {1080, 1920}});
        Paint<Image>(window, {{100, 100}, {600, 600}})->SetSprite(sprite);
        return window;
    };
    const Ref<Image> hidden = Paint<Image>(root, {{600, 100}, {900, 400}});
    hidden->SetSprite(Sprite::FromTexture(hiddenPage));
    Ref<Node> window = open();
    Loop::Step();
    Display::Draw();
    const Bitmap before = Display::Screenshot();
    ASSERT_TRUE(page->IsUploaded());
    ASSERT_TRUE(hiddenPage->IsUploaded());
    hidden->OwnNode().SetActive(false);

    window->Destroy();
    Loop::Step();
    Display::Draw();
    // Ten frames are too few for the hidden picture to lose its place, while the closed window's
    // page must be gone by then.
    for (int frame = 0; frame < 10; ++frame) Loop::Step();
    ScenePainter::ReleaseUnshownTextures();
    EXPECT_FALSE(page->IsUploaded());
    EXPECT_TRUE(hiddenPage->IsUploaded());

    // Opened again, the window brings its page back to the same pixels, and the page keeps its while again.
    hidden->OwnNode().SetActive(true);
    window = open();
    Loop::Step();
    Display::Draw();
    EXPECT_TRUE(page->IsUploaded());
    const Bitmap after = Display::Screenshot();
    int differing = 0;
    // Compares every third pixel both ways, about 230,000 of the two million in a view of 1080 by
    // 1920.
    for (int y = 0; y < before.Height(); y += 3)
        for (int x = 0; x < before.Width(); x += 3) differing += before.GetPixel(x, y) != after.GetPixel(x, y);
    EXPECT_EQ(differing, 0);
    for (int frame = 0; frame < 10; ++frame) Loop::Step();
    // The same ten frames and release as before, but with the window open, so this time the page
    // has to stay.
    ScenePainter::ReleaseUnshownTextures();
    EXPECT_TRUE(page->IsUploaded());
}

} // namespace
} // namespace Engine
