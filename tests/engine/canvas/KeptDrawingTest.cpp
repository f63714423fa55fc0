/*
 * Checks that drawing a canvas from what was kept of earlier frames gives the same triangles as
 * drawing it afresh. A Stage is settled until its still parts come from kept drawings, one Change
 * is made, and the lists of both ways are flattened into Corners and compared over the next
 * frames. The same changes then test ChangedArea: comparing lists that note their kept copies must
 * find what comparing lists without such notes finds. Whether drawings are kept is a static
 * switch, so Drawn sets it for one pass and leaves it on.
 */
#include "engine/canvas/KeptDrawing.h"

#include <cstring>

#include "engine/canvas/text/Label.h"
#include "engine/gfx/device/ChangedArea.h"
#include "engine/motion/Tweens.h"
#include "support/CanvasScene.h"

namespace Engine {
namespace {

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};
/// More pictures than a draw call takes textures, so that kept parts meet batches that are full or half full.
constexpr int Pictures = 7;

/// One corner of a triangle as the device would read it: the texture it samples rather than the slot that names it.
struct Corner {
    std::array<std::byte, sizeof(DrawList::PackedVertex)> vertex;
    const Texture* texture;
    const Material* material;
    DrawList::EMask mask;
    float maskCutoff;
    bool clearsMask;
    bool operator==(const Corner&) const = default;
};

// Follows batches and indices in order, so that lists which share vertices or split batches
// differently still compare equal, as long as the same triangles come in the same order.
List<Corner> Corners(const DrawList& list) {
    List<Corner> corners;
    for (const DrawList::Batch& batch : list.Batches())
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
            DrawList::PackedVertex vertex = list.Vertices()[list.Indices()[i]];
            const int slot = int(vertex.style.y);
            // The slot depends on which textures joined the batch earlier, so it is cleared before
            // the bytes are copied, and the texture it named is compared instead. The vertex is a
            // copy, so the list stays as it was.
            vertex.style.y = 0;
            Corner& corner = corners.emplace_back();
            std::memcpy(corner.vertex.data(), &vertex, sizeof vertex);
            // A negative slot names no texture and would index before the array.
            corner.texture = slot >= 0 ? batch.textures[slot].Get() : nullptr;
            corner.material = batch.material.Get();
            corner.mask = batch.mask;
            corner.maskCutoff = batch.maskCutoff;
            // Marked on the batch's first corner alone, so that a clear at another place in the
            // order shows as a difference.
            corner.clearsMask = batch.clearsMask && i == batch.firstIndex;
        }
    return corners;
}

Shared<Sprite> Plain(Color color) {
    return Sprite::FromTexture(Texture::FromBitmap(Bitmap(8, 8, color)));
}

/// Counts how often the canvas asks it to draw.
class Counted : public Graphic {
public:
    void Draw(DrawList& list, Color tint) override {
        ++draws;
        Graphic::Draw(list, tint);
    }
    int draws = 0;
};

Ref<Image> Paint(const Ref<Node>& parent, const Rect& screen, Color color) {
    const Ref<Image> image = CanvasScene::BoxAt(parent, screen)->Add<Image>();
    image->SetColor(color);
    return image;
}

/// A backdrop; a clipped strip of pictures, each with a texture of its own; a label; a faded group holding a canvas
/// of its own.
struct Stage {
    explicit Stage(const Ref<Node>& root) {
        Paint(root, {{0, 0}, {1080, 1920}}, Blue);
        strip = CanvasScene::BoxAt(root, {{40, 200}, {1040, 500}});
        clip = strip->Add<Clip>();
        for (int i = 0; i < Pictures; ++i) {
            // Each picture is 140 wide with 10 between them. The last spans 940 to 1080 and
            // crosses the strip's right edge at 1040, so the clip has something to cut.
            pictures.push_back(Paint(strip, {{40 + 150.f * i, 220}, {180 + 150.f * i, 480}}, Color::White()));
            pictures.back()->SetSprite(Plain(i % 2 ? Red : Green));
        }
        label = Node::Create("label", root)->Add<Label>();
        label->OwnNode().SetSize({600, 100});
        label->SetLiteralText("still text");
        faded = CanvasScene::BoxAt(root, {{100, 800}, {900, 1400}});
        group = faded->Add<Group>();
        group->SetAlpha(0.8f);
        inner = Paint(faded, {{200, 900}, {800, 1300}}, Green);
        // This canvas stands inside the faded group, so a fade or a move of the group has to reach
        // across the border between two canvases.
        nested = inner->OwnNode().Add<Canvas>();
        nested->SetSortingOrder(1);
        Paint(inner->GetNode(), {{300, 1000}, {700, 1200}}, Red);
    }

    Ref<Node> strip, faded;
    Ref<Clip> clip;
    List<Ref<Image>> pictures;
    Ref<Label> label;
    Ref<Group> group;
    Ref<Image> inner;
    Ref<Canvas> nested;
};

/// Every kind of change that a kept drawing must see.
struct Change {
    const char* change;
    std::function<void(Stage&)> make;
};
// Built once and shared by two tests. An entry is made on a newly settled Stage, so entries do not
// add up and may hide or destroy what others use. The text names the entry in failure messages.
const List<Change>& Changes() {
    static const List<Change> changes = {
        {"a picture moves",
         [](auto& t) {
             t.pictures[3]->OwnNode().SetLocalPosition({5, 40, 0});
         }},
        {"the strip moves",
         [](auto& t) {
             t.strip->SetLocalPosition(t.strip->LocalPosition() + Vec3{0, 30, 0});
         }},
        {"the strip turns and grows",
         [](auto& t) {
             t.strip->SetLocalRotation({0, 0, 10});
             t.strip->SetLocalScale(1.2f);
         }},
        {"a picture is resized",
         [](auto& t) {
             t.pictures[2]->OwnNode().SetSize({60, 90});
         }},
        {"a picture is tinted", [](auto& t) { t.pictures[4]->SetColor(Blue); }},
        {"its renderer alpha", [](auto& t) { t.pictures[4]->SetRendererAlpha(0.5f); }},
        {"a group fades", [](auto& t) { t.group->SetAlpha(0.3f); }},
        {"the text", [](auto& t) { t.label->SetLiteralText("other words"); }},
        {"the picture", [](auto& t) { t.pictures[1]->SetSprite(Plain(Blue)); }},
        {"a texture that is new to a full batch", [](auto& t) { t.pictures[6]->SetSprite(Plain(Blue)); }},
        {"the order", [](auto& t) { t.pictures[5]->OwnNode().SetAsFirstSibling(); }},
        {"a picture hides", [](auto& t) { t.pictures[0]->OwnNode().SetActive(false); }},
        {"a picture is switched off", [](auto& t) { t.pictures[0]->SetEnabled(false); }},
        {"the clip's corners", [](auto& t) { t.clip->SetRadius(40); }},
        {"the clip goes", [](auto& t) { t.clip->SetEnabled(false); }},
        {"a child comes",
         [](auto& t) {
             Paint(t.strip, {{0, 300}, {1080, 350}}, Red);
         }},
        {"a child goes", [](auto& t) { t.pictures[2]->OwnNode().DestroyNow(); }},
        {"a child moves to another parent", [](auto& t) { t.pictures[3]->OwnNode().SetParent(t.faded); }},
        {"a material's colour", [](auto& t) { t.pictures[5]->OwnMaterial()->SetColor(Red); }},
        {"the nested canvas joins its parent's drawing", [](auto& t) { t.nested->SetOverrideSorting(false); }},
        {"the nested canvas is switched off", [](auto& t) { t.nested->SetEnabled(false); }},
        {"a tween moves a picture",
         [](auto& t) {
             // A tween makes its change during later steps, not in this call, which is one reason
             // why the tests compare several frames after a change.
             Tweens::Move(t.pictures[1]->GetNode(), {0, -50, 0}, 1);
         }},
        {"a tween fades a group", [](auto& t) { Tweens::Fade(t.group, 0, 1); }},
        {"a tween moves the group, and its still parts with it",
         [](auto& t) {
             Tweens::Move(t.faded, t.faded->LocalPosition() + Vec3{0, 100, 0}, 1);
         }},
    };
    return changes;
}

class KeptDrawingTest : public testing::Test, public CanvasScene {
protected:
    /// Every canvas of the scene drawn into a list of its own, and the lists' corners end to end.
    List<Corner> Drawn(bool keeping, const std::function<void(DrawList&)>& prepare = {}) {
        // Put back to on before returning; otherwise a pass drawn afresh would leave keeping off
        // for whatever is drawn next.
        KeptDrawing::SetEnabled(keeping);
        List<Corner> corners;
        for (const Ref<Canvas>& canvas : root->GetAllInChildren<Canvas>()) {
            DrawList list(canvas->OverlayView());
            if (prepare) prepare(list);
            canvas->Draw(list);
            corners.Append(Corners(list));
        }
        KeptDrawing::SetEnabled(true);
        return corners;
    }

    /// Each canvas's list as a frame paints it, and beside it the same list with nothing noted of the kept drawings
    /// that it copied, which a comparison must then look at corner by corner.
    struct Painted {
        List<ChangedArea::Painted> noted, plain;
    };
    // Within the fixture this name hides the free Paint that makes an image. Stage and the changes
    // stand outside the class and use that one.
    Painted Paint() {
        Painted painted;
        for (const Ref<Canvas>& canvas : root->GetAllInChildren<Canvas>()) {
            DrawList list(canvas->OverlayView()), plain;
            canvas->Draw(list);
            // Appended without a mark, so the copy notes nothing that could be passed over. It has
            // to be made before the list is moved from below.
            DrawListSplice::Begin(plain, list);
            DrawListSplice::Append(plain, list);
            painted.noted.push_back({std::move(list), Screen});
            painted.plain.push_back({std::move(plain), Screen});
        }
        return painted;
    }
    static constexpr PixelRect Screen{0, 0, 1080, 1920};

    /// Draws as frames do until all that is still is drawn from what was kept.
    void Settle() {
        for (int frame = 0; frame < 3; ++frame) {
            Loop::Step();
            Drawn(true);
        }
    }

    /// For the next few frames, what was kept and what is drawn afresh agree.
    void ExpectAsAfresh(const std::string& change) {
        for (int frame = 0; frame < 4; ++frame) {
            Loop::Step();
            // The kept pass comes first, so that it meets the change before a fresh pass has drawn
            // it.
            const List<Corner> kept = Drawn(true), fresh = Drawn(false);
            // The loop below reads both lists by one index, so their lengths must match. A failure
            // here leaves this helper alone, and the test goes on with its next change.
            ASSERT_EQ(kept.Count(), fresh.Count()) << change << ", frame " << frame;
            int differing = 0;
            for (int i = 0; i < kept.Count(); ++i) differing += kept[i] != fresh[i];
            EXPECT_EQ(differing, 0) << change << ", frame " << frame;
        }
    }
};

TEST_F(KeptDrawingTest, EveryKindOfChangeUnderAKeptDrawingShowsAsIfDrawnAfresh) {
    for (const auto& [change, make] : Changes()) {
        Loop::Reset();
        root = Node::Create("canvas");
        root->Add<Canvas>();
        Stage stage(root);
        Settle();
        make(stage);
        ExpectAsAfresh(change);
    }
}

TEST_F(KeptDrawingTest, AComparisonThatPassesOverKeptCopiesFindsAllThatLookingAtEveryCornerFinds) {
    int changedFrames = 0;
    for (const auto& [change, make] : Changes()) {
        Loop::Reset();
        root = Node::Create("canvas");
        root->Add<Canvas>();
        Stage stage(root);
        Settle();
        Painted before = Paint();
        // Without kept copies in the settled list there would be nothing to pass over, and the two
        // comparisons would agree for no reason.
        ASSERT_FALSE(before.noted[0].list.Copies().empty()) << change;
        make(stage);
        for (int frame = 0; frame < 4; ++frame) {
            Loop::Step();
            Painted now = Paint();
            const ChangedArea::Region noted = ChangedArea::Between(before.noted, now.noted, Screen);
            const ChangedArea::Region plain = ChangedArea::Between(before.plain, now.plain, Screen);
            EXPECT_TRUE(noted.Rects() == plain.Rects()) << change << ", frame " << frame;
            changedFrames += !plain.IsEmpty();
            // Both comparisons hold a frame against the one just before it, not against the
            // settled one.
            before = std::move(now);
        }
    }
    // Keeps the test from passing on empty regions alone: on average, at least one frame for each
    // change must differ.
    EXPECT_GE(changedFrames, Changes().Count());
}

TEST(KeptCopies, TrianglesOfOneKeptPartAreAlikeOnlyWhereTheyStandAtOnePlaceInIt) {
    // In one batch, a part of three squares kept under one mark moves up by one square: it follows one square that
    // goes and comes before one that comes. Paired one by one, its squares meet others of its own.
    const auto square = [](float x) {
        Mesh mesh;
        mesh.AddRect({{x, 0}, {x + 10, 10}});
        return mesh;
    };
    const Rect view{{0, 0}, {1000, 20}};
    DrawList part(view), before(view), now(view);
    for (const float x : {100.f, 300.f, 500.f}) part.Add(square(x));
    before.Add(square(700));
    // With this, before holds squares at 700, 100, 300 and 500, while now will hold 100, 300, 500
    // and 900. The second place has the part's first square in one list and its second in the
    // other: the same mark, yet not the same triangles.
    DrawListSplice::Append(before, part, 7);
    DrawListSplice::Append(now, part, 7);
    now.Add(square(900));
    ASSERT_EQ(before.Batches().Count(), 1);
    ASSERT_EQ(now.Batches().Count(), 1);
    const auto plain = [](const DrawList& list) {
        DrawList copy;
        DrawListSplice::Begin(copy, list);
        DrawListSplice::Append(copy, list);
        return List<ChangedArea::Painted>{{std::move(copy), {0, 0, 1000, 20}}};
    };
    const auto noted = [](DrawList& list) { return List<ChangedArea::Painted>{{std::move(list), {0, 0, 1000, 20}}}; };
    const PixelRect whole{0, 0, 1000, 20};
    // The plain copies are made first, since noted moves the lists away and leaves nothing to
    // copy.
    const ChangedArea::Region all = ChangedArea::Between(plain(before), plain(now), whole);
    const ChangedArea::Region passed = ChangedArea::Between(noted(before), noted(now), whole);
    EXPECT_TRUE(passed.Rects() == all.Rects());
    // No place holds the same square in both lists, so all five positions, 100, 300, 500, 700 and
    // 900, count as changed.
    EXPECT_EQ(all.Rects().Count(), 5);
}

TEST_F(KeptDrawingTest, AKeptDrawingServesOnlyAListInTheStateItWasKeptIn) {
    const Stage stage(root);
    Settle();
    const auto clipped = [](DrawList& list) { list.PushClip({{0, 0}, {5, 5}}, 1); };
    const auto masked = [](DrawList& list) { list.SetMask(DrawList::EMask::Inside); };
    // A clip or mask set before the canvas draws belongs to the list's state, so what was kept
    // from a list without it must not be copied in as it stands.
    EXPECT_TRUE(Drawn(true, clipped) == Drawn(false, clipped));
    EXPECT_TRUE(Drawn(true, masked) == Drawn(false, masked));
    EXPECT_TRUE(Drawn(true) == Drawn(false));
}

TEST_F(KeptDrawingTest, StillPartsAreNotDrawnAgainWhileTheirNeighboursMove) {
    const Stage stage(root);
    const Ref<Counted> still = BoxAt(stage.strip, {{100, 300}, {200, 400}})->Add<Counted>();
    const Ref<Counted> moving = BoxAt(root, {{100, 1500}, {200, 1600}})->Add<Counted>();
    Settle();
    const int before = still->draws, movingBefore = moving->draws;
    for (int frame = 0; frame < 5; ++frame) {
        moving->OwnNode().SetLocalPosition(moving->OwnNode().LocalPosition() + Vec3{1, 0, 0});
        Loop::Step();
        Drawn(true);
    }
    EXPECT_EQ(still->draws, before);
    // One draw for each of the five moves shows that the frames really were drawn, so the
    // unchanged count above means something.
    EXPECT_EQ(moving->draws, movingBefore + 5);
    // A change that names no node may touch anything.
    Loop::MarkChanged();
    Drawn(true);
    EXPECT_EQ(still->draws, before + 1);
}

} // namespace
} // namespace Engine
