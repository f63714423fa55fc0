/*
 * Runs a particle component through a burst, simulation ahead of time, fading and a move onto a
 * canvas. The tests look at its count, its mesh and the loop's change counter, which shows whether
 * it still asks for new frames.
 */
#include "engine/motion/particles/Particles.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/motion/MotionFixture.h"
#include "engine/motion/Tweens.h"

using namespace Engine;

namespace {

class ParticlesTest : public MotionFixture {
protected:
    Ref<Particles> particles = node->Add<Particles>();
};

TEST_F(ParticlesTest, ABurstFliesDiesAndLeavesTheScreenStill) {
    for (auto [name, text] :
         {std::pair{"rate", "0"}, {"burst", "30"}, {"limit", "20"}, {"loop", "false"}, {"spread", "0"}})
        SetField(*particles, name, text);
    // The limit of 20 cuts the burst of 30. With no spread the particles stay together, centred 50
    // units up after half a second.
    Pass(0.51f);
    EXPECT_EQ(particles->Count(), 20);
    EXPECT_LT((particles->BuildMesh().Bounds().Center() - Vec2{0, 50}).Length(), 0.1f);
    Pass(0.6f);
    EXPECT_FALSE(particles->IsPlaying() || KeepsChanging());
}

TEST_F(ParticlesTest, SimulatesFadesAndStopsEmitting) {
    particles->Simulate(3);
    EXPECT_NEAR(particles->Count(), 10, 1);
    Tweens::Fade(particles, 0, 0.1f);
    Pass(0.1f);
    // At alpha 0 the mesh is empty and the picture counts as still, although emission has not been
    // switched off yet.
    EXPECT_TRUE(particles->BuildMesh().IsEmpty());
    EXPECT_FALSE(KeepsChanging());
    particles->SetEmissionEnabled(false);
    Pass(1.1f);
    EXPECT_EQ(particles->Count(), 0);
}

TEST_F(ParticlesTest, IsDrawnByTheWorldOrByTheCanvasItIsOn) {
    Pass(0.5f);
    EXPECT_TRUE(node->Get<Renderer>() && !node->Get<Graphic>());
    const auto canvas = Node::Create("canvas")->Add<Canvas>();
    node->SetParent(canvas->GetNode());
    // Cloned before a frame has passed under the canvas, the copy must still end up with exactly
    // one Graphic.
    const Ref<Node> copy = node->Clone(canvas->GetNode());
    Pass(0.5f);
    EXPECT_FALSE(node->Get<Renderer>());
    EXPECT_EQ(copy->GetAll<Graphic>().Count(), 1);
    DrawList list;
    canvas->Draw(list);
    EXPECT_EQ(list.Batches().Count(), 1);
}

} // namespace
