/*
 * Decodes one small figure from text and checks how its tracks turn into bone positions, shown
 * sprites and callbacks. Play and Queue put animations on tracks, the stepped clock advances them,
 * and the skeleton is read back through its bone matrices and attachments. Calls from the tracks
 * collect in one string, so their order is checked as well. The last test draws the same data
 * through the canvas and world players and compares pixels.
 */
#include "engine/canvas/Canvas.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Display.h"
#include "engine/motion/MotionFixture.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "engine/motion/skeleton/SkeletonRenderer.h"
#include "support/PixelMatchers.h"

using namespace Engine;

namespace {

// The hand bone hangs from the arm bone, so at rest it stands at x = 100 + 300 = 400. The idle
// animation has a length but no keys, so returning to it brings back the rest pose. The gloved
// skin redefines the open hand but not the fist, which the fallback test relies on.
constexpr std::string_view Figure = R"(
    atlas figure
    mix 0.1
    bone root
    bone arm x=100
    bone hand parent=arm x=300
    slot body sprite=red size=300,300
    slot arm sprite=green size=300,40 pivot=0,0.5
    slot hand show=open
    attach hand open sprite=blue size=80
    attach hand fist sprite=red size=60
    skin gloved
    attach hand open sprite=green size=80

    animation idle length=0.2
    animation raise
      turn arm 0: 0; 0.4: 90
      event 0.2 half
    animation reach
      move arm 0: 100 0
    animation clench
      show hand 0: open; 0.1: fist
      fade body 0: 0.5
)";
// Each number serves as a bone index and as a slot index: bones run root, arm, hand and slots run
// body, arm, hand. Inserting a bone or slot before these breaks the lookups.
constexpr int Arm = 1, Hand = 2;
constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

class SkeletonTest : public MotionFixture {
protected:
    SkeletonTest() {
        figure->SetData(Assets::Decode<SkeletonData>("figure", Figure));
        figure->Tracks().OnEvent.Add(this, [this](const std::string& name) { calls += name + " "; });
        figure->Tracks().OnComplete.Add(this,
                                        [this](Shared<TrackEntry> e) { calls += "/" + e->animation->name + " "; });
    }
    Vec2 HandPlace() const { return figure->GetSkeleton().BoneMatrix(Hand).origin; }
    std::string HandSprite() const {
        const auto shown = figure->GetSkeleton().ShownAttachment(Hand);
        return shown ? shown->spritePath : "";
    }

    Ref<SkeletonGraphic> figure = node->Add<SkeletonGraphic>();
};

TEST_F(SkeletonTest, PlaysAfterItsDelayThenWhatIsQueued) {
    figure->Play("raise")->delay = 0.1f;
    figure->Tracks().Queue(0, "idle", true)->OnComplete.Add(Note("again "));
    Pass(0.3f);
    // After 0.3 s less the delay of 0.1, the turn is 0.2 / 0.4 of the way to 90 degrees.
    EXPECT_NEAR(figure->GetSkeleton().Pose().bones[Arm].angle, 45, 0.1f);
    Pass(0.65f);
    // The raise ends at 0.1 + 0.4 = 0.5, and the queued loop of 0.2 s completes at 0.7 and 0.9,
    // before the clock reaches 0.95.
    EXPECT_EQ(calls, "half /raise /idle again /idle again ");
    EXPECT_EQ(HandPlace(), (Vec2{400, 0}));
    // The loop is still playing, but it moves nothing, so it must not cause redraws.
    EXPECT_FALSE(KeepsChanging());
}

TEST_F(SkeletonTest, MixesIntoTheNextAnimationAndLayersTracks) {
    figure->Play("idle", true);
    Pass(0.05f);
    figure->Play("reach");
    Pass(0.05f);
    // Halfway through the 0.1 s mix, half of the arm's move of 100 applies: 400 + 50.
    EXPECT_NEAR(HandPlace().x, 450, 0.1f);
    // Time 99 lies far past the end, so track 1 holds the arm at 90 degrees above the move on
    // track 0: the hand is 300 up from x = 200. The jump completes the animation but skips its
    // event, hence no "half" below.
    figure->Play("raise", false, 1)->SetTime(99);
    Pass(0.1f);
    EXPECT_LT((HandPlace() - Vec2{200, 300}).Length(), 0.1f);
    EXPECT_EQ(calls, "/reach /raise ");
}

TEST_F(SkeletonTest, ACoveredFigureKeepsItsClockAsksForNoFrameAndIsPosedOnceLookedAt) {
    figure->Play("raise");
    node->SetCovered(true);
    const uint64_t changes = Loop::ChangeCount();
    Pass(0.3f);
    EXPECT_EQ(Loop::ChangeCount(), changes);
    EXPECT_EQ(calls, "half ");
    node->SetCovered(false);
    // Reading the skeleton after uncovering gives the pose for the elapsed time, 0.3 / 0.4 * 90,
    // with no frame stepped in between.
    EXPECT_NEAR(figure->GetSkeleton().Pose().bones[Arm].angle, 67.5f, 0.1f);

    // Its tracks emptied while it was not posed, it holds the pose they gave it last, as one seen all along does.
    node->SetCovered(true);
    // This brings the track to 0.35 s, or 78.75 degrees. That is the pose to hold after clearing,
    // not the 67.5 last read.
    Pass(0.05f);
    figure->Tracks().ClearAll();
    node->SetCovered(false);
    Pass(0.1f);
    EXPECT_NEAR(figure->GetSkeleton().Pose().bones[Arm].angle, 78.75f, 0.1f);
}

TEST_F(SkeletonTest, SkinsFallBackAndAnimationsLeaveSetAttachmentsAlone) {
    figure->GetSkeleton().SetSkin("gloved");
    EXPECT_EQ(HandSprite(), "figure/green");
    figure->Play("clench");
    Pass(0.2f);
    // The active skin has no fist, so the one from the default attachments is shown.
    EXPECT_EQ(HandSprite(), "figure/red");
    // Clearing the slot from code takes it away from animations: the same clip no longer changes
    // the hand.
    figure->GetSkeleton().SetAttachment(Hand, nullptr);
    figure->Play("clench");
    Pass(0.2f);
    EXPECT_EQ(HandSprite(), "");
}

TEST_F(SkeletonTest, AListenerMayReplaceTheAnimationOrTheWholeSkeleton) {
    figure->Tracks().OnEvent.Add(this, [this] {
        figure->Play("idle")->OnComplete.Add(this, [this] {
            figure->SetStartingSkin("gloved");
            figure->Reinitialize();
        });
    });
    figure->Play("raise");
    // One step of a full second crosses both the event at 0.2 and the end at 0.4. The listener
    // replaces the animation at the event, so the raise never reports completion.
    figure->Advance(1);
    Pass(0.5f);
    EXPECT_EQ(calls, "half /idle ");
    EXPECT_EQ(HandSprite(), "figure/green");
}

TEST_F(SkeletonTest, FaultsNameTheFileAndTheLine) {
    for (const char* fault : {"bone a", "bone b parent=b", "bone b x=left", "slot s colour=#fff", "attach s one",
                              "turn a 0: 1", "mix slow", "limb b", "skin"}) {
        EXPECT_FALSE(Assets::Decode<SkeletonData>("hero", Concat("bone a\n", fault)));
        EXPECT_THAT(TakeErrors(), testing::HasSubstr("hero:2")) << fault;
    }
    figure->SetData(nullptr);
    EXPECT_FALSE(figure->Play("idle"));
    Pass(0.1f);
}

TEST_F(SkeletonTest, APosedSkeletonLooksTheSameOnACanvasAndInTheWorld) {
    const auto atlas = Atlas::Decode(Atlas::Encode(
        {{"red", Bitmap(32, 32, Red)}, {"green", Bitmap(32, 32, Green)}, {"blue", Bitmap(32, 32, Blue)}}));
    Atlas::SetProvider([atlas](std::string_view) { return atlas; });
    // Half the view's height is 9.6 units over 960 pixels, so 100 pixels make a unit and both
    // figures appear at the same size.
    Node::Create("camera")->Add<Camera>()->SetOrthographicSize(9.6f);
    node->SetParent(Node::Create("canvas")->Add<Canvas>()->GetNode());
    node->SetAnchoredPosition({0, -600});
    const auto inWorld = Node::Create("figure")->Add<SkeletonRenderer>();
    inWorld->SetData(figure->Data());
    for (SkeletonPlayer* player : std::initializer_list<SkeletonPlayer*>{figure.Get(), inWorld.Get()}) {
        player->Play("raise");
        // At speed 0 this track stays at its first keys: the hand open and the body at half alpha.
        player->Play("clench", false, 1)->speed = 0;
    }
    Pass(0.5f);

    const Bitmap picture = Display::Screenshot();
    // Offsets from the figure's origin with the arm upright. The body is red at half strength over
    // black, the arm covers it at (100, 100), the hand covers the arm's tip at (100, 290), and
    // (300, 0) is black because the arm has left it.
    const std::pair<Vec2, Color> expected[] = {{{-50, 0}, {0.5f, 0, 0}},   {{100, 100}, Green},
                                               {{100, 200}, Green},        {{100, 290}, Blue},
                                               {{300, 0}, Color::Black()}, {{100, -200}, Color::Black()}};
    for (Vec2 origin : {Vec2{540, 960}, Vec2{540, 360}})
        for (auto [place, color] : expected)
            EXPECT_THAT(picture.GetPixel(origin.x + place.x, origin.y + place.y), LooksLike(color))
                << place.x << ", " << place.y << " from " << origin.y;
}

} // namespace
