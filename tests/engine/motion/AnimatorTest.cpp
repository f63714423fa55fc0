/*
 * Plays clips written as text on a small node tree and checks poses, events, chaining and parse
 * errors. Event and finish names go into one string, so a single comparison covers both what was
 * called and in which order. The clock moves in frames of 0.01 s, and a test that provokes an
 * error must take it, or the base fixture's destructor fails the test.
 */
#include "engine/motion/Animator.h"

#include "engine/canvas/Group.h"
#include "engine/motion/MotionFixture.h"

using namespace Engine;

namespace {

class AnimatorTest : public MotionFixture {
protected:
    AnimatorTest() {
        card->SetAnchoredPosition({30, 40});
        // The node stays inactive until the source and both listeners are in place, so the auto
        // clip starts with them and its event at 0 is heard.
        node->SetActive(false);
        animator = node->Add<Animator>();
        SetField(*animator, "m_source", R"(
            clip in auto then=idle
              card offset  0: 0 -100; 0.2: 0 0
              .    alpha   0: 0; 0.1: 1
              event 0 start
              event 0.2 landed
            clip idle loop length=0.2
              card angle   0: 0; 0.1: 10
              event 0.1 tick
            clip out
              card active  0: 1; 0.1: 0)");
        animator->OnEvent.Add(this, [this](const std::string& name) { calls += name + " "; });
        animator->OnFinished.Add(this, [this](const std::string& name) { calls += "/" + name + " "; });
        node->SetActive(true);
    }

    Ref<Node> card = Node::Create("card", Node::Create("holder", node));
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, PosesAtOnceThenPlaysEventsAndTheNextClip) {
    // The clip's offset adds to the position the card already had: 40 - 100 = -60.
    EXPECT_EQ(card->AnchoredPosition(), (Vec2{30, -60}));
    EXPECT_EQ(node->Get<Group>()->Alpha(), 0);
    Pass(0.55f);
    EXPECT_EQ(card->AnchoredPosition(), (Vec2{30, 40}));
    // The first clip ends at 0.2; idle then ticks at 0.3, finishes a round at 0.4 and ticks again
    // at 0.5. A looping clip thus reports the end of a round, not just of the whole.
    EXPECT_EQ(calls, "start landed /in tick /idle tick ");

    animator->Play("out");
    Pass(0.09f);
    EXPECT_TRUE(card->IsActiveSelf());
    Pass(0.01f);
    EXPECT_FALSE(card->IsActiveSelf() || animator->IsPlaying() || KeepsChanging());
}

TEST_F(AnimatorTest, AListenersClipIsNotReplacedAndAClonePlaysByItself) {
    animator->OnFinished.Add(this, [this](const std::string& name) { name == "in" && animator->Play("out"); });
    // At 0.2 the clip's own then=idle competes with the listener's choice. The chosen clip lasts
    // 0.1 s, so it is still running at 0.22.
    Pass(0.22f);
    EXPECT_TRUE(animator->IsPlaying("out"));
    EXPECT_TRUE(node->Clone({})->Get<Animator>()->IsPlaying("in"));
    EXPECT_FALSE(animator->Play("dance"));
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("dance"));
}

TEST_F(AnimatorTest, FaultsNameTheFileAndTheLine) {
    const std::pair<const char*, const char*> faults[] = {{"card x 0: 1", "intro:1"},
                                                          {"clip a\n. wobble 0: 1", "intro:2"},
                                                          {"clip a\n\n. color 0: red", "intro:3"},
                                                          {"clip a looop", "looop"},
                                                          {"clip a\nclip a", "intro:2"},
                                                          {"clip a then=b", "\"b\""},
                                                          {"clip a\nevent soon x", "intro:2"},
                                                          {"", "intro"}};
    for (auto [text, expected] : faults) {
        EXPECT_FALSE(Assets::Decode<ClipSet>("intro", text));
        EXPECT_THAT(TakeErrors(), testing::HasSubstr(expected)) << text;
    }
}

} // namespace
