/*
 * Steps a clock by hand and checks what tweens, sequences, eases and curves leave behind at chosen
 * moments. Tweens act on the fixture's node, and their callbacks append to a shared string that
 * records order and repetition. Positions are linear in time unless a test sets another ease, so
 * expected values can be worked out from elapsed time over duration. Tweens belong to a target,
 * either the node or the fixture, which is what killing and completing go by.
 */
#include "engine/motion/MotionFixture.h"
#include "engine/motion/Tweens.h"

using namespace Engine;

namespace {

class TweenTest : public MotionFixture {
protected:
    float X() const { return node->LocalPosition().x; }
    Tween MoveTo(float x, float seconds) const { return Tweens::MoveX(node, x, seconds).Ease(EEase::Linear); }
};

TEST(EaseTest, EveryEaseIsContinuousAndHasItsKnownShape) {
    // Step is left out because it jumps by design. For the others, a thousandth of the range may
    // move the value by at most 0.05.
    for (EEase ease : EnumValues<EEase>())
        for (int i = 0; i < 1000 && ease != EEase::Step; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.05f) << EnumName(ease) << i;
    // The values follow from the curves' formulas: OutQuad gives 1 - 0.75 * 0.75 = 0.4375, and
    // InOutCubic gives 4 * 0.25^3 = 0.0625.
    const std::pair<EEase, float> atAQuarter[] = {{EEase::OutQuad, 0.4375f},    {EEase::InOutSine, 0.14645f},
                                                  {EEase::InOutCubic, 0.0625f}, {EEase::OutExpo, 0.82322f},
                                                  {EEase::InCirc, 0.03175f},    {EEase::OutBack, 0.81741f},
                                                  {EEase::OutBounce, 0.47266f}};
    for (auto [ease, value] : atAQuarter) EXPECT_NEAR(Eased(ease, 0.25f), value, 1e-4f) << EnumName(ease);
}

TEST(CurveTest, ReadsKeysAndClampsAtBothEnds) {
    Curve curve;
    // A leading ease applies to the keys that name none, and a key's own ease shapes the stretch
    // leading to it. At 1.5 the value is 10 + 10 * 0.25 = 12.5; at 2.5 it is halfway from 20 to 0.
    // Of two keys at the same time the later one holds from there on.
    ASSERT_TRUE(ParseValue("InQuad 1: 10; 2: 20; 3: 0 linear; 3: 5", curve));
    for (auto [time, value] : {std::pair{0.f, 10.f}, {1.5f, 12.5f}, {2.5f, 10.f}, {3.f, 5.f}, {99.f, 5.f}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    for (const char* faulty : {"", "1: 0; 0: 1", "0: x", "0: 1 Wobbly", "-1: 0"})
        EXPECT_FALSE(ParseValue(faulty, curve));
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyEvenWhileInactive) {
    const Tween tween = MoveTo(0.1f, 0.2f).Delay(0.1f).OnComplete(Note("done"));
    node->SetActive(false);
    Pass(0.05f);
    // Moved during the delay, so the tween must start from here. At 0.2 s it is halfway through
    // its run: (1000.1 + 0.1) / 2 = 500.1.
    node->SetLocalPosition({1000.1f, 0, 0});
    Pass(0.15f);
    EXPECT_NEAR(X(), 500.1f, 0.01f);
    Pass(0.1f);
    // Compared exactly: adding a rounded difference to 1000.1 could miss 0.1 in floats, so the end
    // value itself has to be set.
    EXPECT_EQ(X(), 0.1f);
    EXPECT_EQ(calls, "done");
    EXPECT_FALSE(tween);
    EXPECT_FALSE(KeepsChanging());
}

TEST_F(TweenTest, TheLaterTweenWinsAndKillingByTargetSparesOthers) {
    MoveTo(100, 1).OnComplete(Note("killed"));
    MoveTo(-100, 1);
    Tweens::Value(this, 0, 1, 1, [](float) {}).OnComplete(Note("other"));
    Pass(0.5f);
    // Both tweens write the same x; the later one alone would have it at -50 by now.
    EXPECT_LT(X(), -40);
    // Killing ends the node's tweens without their completion calls. The value tween belongs to
    // the fixture and runs on.
    Tweens::Kill(node);
    Pass(1);
    EXPECT_EQ(calls, "other");

    MoveTo(7, 1).Delay(5).OnComplete(Note(" completed"));
    // Completing skips the rest of the delay as well as the run, and does call back.
    Tweens::Complete(node);
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(calls, "other completed");
}

TEST_F(TweenTest, EmptyOnesCompleteButThoseOfADeadTargetDoNot) {
    MoveTo(5, 0).OnComplete(Note("a"));
    Sequence::Start(this).OnComplete(Note("b"));
    const Ref<Node> doomed = Node::Create("doomed");
    // The tween's target dies before it runs, so "x" is never noted, yet the sequence around it
    // goes on to its next call.
    Sequence::Start(this).Append(Tweens::Scale(doomed, 2, 0.1f).OnComplete(Note("x"))).Call(Note("c"));
    doomed->DestroyNow();
    Tweens::Scale(doomed, 2, 0.1f).From().OnComplete(Note("y"));
    EXPECT_EQ(calls, "");
    Pass(0.2f);
    EXPECT_EQ(calls, "abc");
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, Loops) {
    // At 0.5 s the second round is a quarter done: Restart is at 2.5, Yoyo is on its way back at
    // 7.5, and Incremental has added to the first round's 10.
    const std::tuple<ELoop, float, float> cases[] = {
        {ELoop::Restart, 2.5f, 10}, {ELoop::Yoyo, 7.5f, 0}, {ELoop::Incremental, 12.5f, 20}};
    for (auto [kind, inSecondLoop, atEnd] : cases) {
        node->SetLocalPosition({});
        MoveTo(10, 0.4f).Loops(2, kind).OnLoop(Note("."));
        Pass(0.5f);
        EXPECT_NEAR(X(), inSecondLoop, 0.01f);
        Pass(0.3f);
        EXPECT_EQ(X(), atEnd);
    }
    // Two per kind, so the end of the last round counts as a loop too.
    EXPECT_EQ(calls, "......");
}

TEST_F(TweenTest, OnlyUnscaledOnesRunWhileTimeIsFrozen) {
    MoveTo(10, 0.1f);
    Tweens::MoveY(node, 10, 0.1f).Unscaled();
    Time::SetScale(0);
    Pass(0.2f);
    Time::SetScale(1);
    EXPECT_EQ(node->LocalPosition(), Vec3(0, 10, 0));
}

TEST_F(TweenTest, ASequenceKeepsItsOrderInOneLongFrameAndInEveryLoop) {
    // A round lasts 0.1 s: the first move and the joined one start together, the relative move
    // waits for the longer of them and runs from 0.04 to 0.08, and the wait fills the rest. CallAt
    // places "b" at 0.05 whatever its position in the chain.
    const Sequence sequence = Sequence::Start(this)
                                  .Call(Note("("))
                                  .Append(MoveTo(10, 0.02f).OnComplete(Note("a")))
                                  .Join(Tweens::MoveY(node, 4, 0.04f))
                                  .Append(MoveTo(5, 0.04f).Relative())
                                  .Wait(0.02f)
                                  .CallAt(0.05f, Note("b"))
                                  .Call(Note(")"))
                                  .Loops(Tween::Forever);
    // A single frame covers the whole first round and 0.01 s of the second, where x is halfway to
    // 10 again.
    Loop::Step(0.11f);
    EXPECT_EQ(calls, "(ab)(");
    EXPECT_NEAR(X(), 5, 0.01f);
    Pass(0.08f);
    EXPECT_EQ(node->LocalPosition(), Vec3(15, 4, 0));
    // This comes 0.01 s before the closing call is due, which is then never made.
    sequence.Kill(true);
    Pass(1);
    EXPECT_EQ(calls, "(ab)(ab");
}

TEST_F(TweenTest, ASequencesEaseBendsItsCallsAndAYoyoRunsItBackwards) {
    Sequence::Start(this)
        .Ease(EEase::InQuad)
        .Append(MoveTo(10, 0.25f))
        .Call(Note("!"))
        .Append(MoveTo(40, 0.75f))
        .Loops(2, ELoop::Yoyo);
    // The call sits at 0.25 of the sequence, and InQuad reaches that at 0.5 s, since 0.5 * 0.5 =
    // 0.25. At 0.49 s it has only reached 0.2401.
    Pass(0.49f);
    EXPECT_EQ(calls, "");
    Pass(0.51f);
    EXPECT_NEAR(X(), 40, 0.01f);
    Pass(1);
    EXPECT_EQ(X(), 0);
    // The way back passes the same spot without calling again.
    EXPECT_EQ(calls, "!");
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndThrow) {
    Sequence killed = Sequence::Start(this), hurried = Sequence::Start(this);
    // A sequence killed from its own call must run neither the next call nor its completion.
    killed.Call({this, [&] { killed.Kill(); }}).Call(Note("late")).OnComplete(Note("late"));
    // Completing from within a call has to carry the remaining move to its end and report
    // completion just once.
    hurried.Call({this, [&] { hurried.Complete(); }}).Append(MoveTo(3, 9)).OnComplete(Note("once"));
    Tweens::Value(this, 0, 1, 1, [](float) { throw Error("broken setter"); });
    Pass(0.1f);
    EXPECT_EQ(calls, "once");
    EXPECT_EQ(X(), 3);
    // Ten frames pass but one error is logged, so a tween whose setter throws is not run again.
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("broken setter"));
}

TEST_F(TweenTest, APathPassesItsPointsAndASwingComesHome) {
    Tweens::Path(node, {{0, 0, 0}, {50, 50, 0}, {100, 0, 0}}, 1).Ease(EEase::Linear);
    Pass(0.5f);
    EXPECT_LT((node->LocalPosition() - Vec3(50, 50, 0)).Length(), 0.1f);
    Pass(0.5f);
    Tweens::Shake(node, {9, 9}, 0.3f);
    Pass(0.02f);
    EXPECT_NE(X(), 100);
    Pass(0.3f);
    // Compared exactly: a shake must leave no remainder on the position it started from.
    EXPECT_EQ(node->LocalPosition(), Vec3(100, 0, 0));
}

} // namespace
