/*
 * Drives the component lifecycle, routines, delayed calls, placement, cloning and scene changes by
 * stepping the loop by hand, 0.1 seconds at a time. Probe and Actor append what happens to them to
 * one shared list, and the tests compare that list with the exact order they expect. The fixture
 * resets the loop and empties the list after each test, so neither nodes nor entries carry over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

namespace Engine {
namespace {

using testing::ElementsAre;

List<std::string> s_heard;

struct Probe : Component {
    void Note(const std::string& hook) {
        s_heard.push_back(Concat(OwnNode().Name(), ' ', hook));
        if (hook == destroyIn) GetNode()->Root()->DestroyNow();
    }
    void OnCreated() override { Note("created"); }
    void OnActivated() override { Note("on"); }
    void OnStarted() override { Note("started"); }
    void OnFrame() override { Note("frame"); }
    void OnDeactivated() override { Note("off"); }
    void OnDestroyed() override { Note("destroyed"); }

    std::string destroyIn;
    List<Ref<Node>> links;
    FIELDS(Probe, links)
};
REGISTER_COMPONENT(Probe)

struct Actor : Component {
    Routine Inner(std::string last) {
        co_await Seconds(0.5f);
        if (last == "throw") throw Error("inner");
        // DestroyNow does not cut short the body that calls it: the next line still records "die",
        // and it is the outer routine that is never resumed.
        if (last == "die") GetNode()->DestroyNow();
        s_heard.push_back(last);
    }
    Routine Outer(std::string last) {
        s_heard.push_back("begun");
        Routine inner = Inner(last);
        co_await inner;
        co_await NextFrame();
        s_heard.push_back("ended");
    }
};

struct SceneTest : testing::Test {
    void TearDown() override {
        Loop::Reset();
        s_heard.clear();
        EXPECT_EQ(Loop::NodeCount(), 0);
    }
    static void Run(int frames) {
        while (frames-- > 0) Loop::Step(0.1f);
    }
};

TEST_F(SceneTest, HooksRunInTheirOrder) {
    const Ref<Node> root = Node::Create("a", {}, false);
    root->Add<Probe>();
    Node::Create("b", root)->Add<Probe>();
    root->SetActive(true);
    root->Destroy();
    EXPECT_TRUE(root);
    Run(2);
    EXPECT_FALSE(root);
    // No hook runs until activation. Children then go before parents, except that the parent hears
    // "destroyed" first. Destroy() only marks the tree: start and frame hooks still run in the
    // next step before it goes.
    EXPECT_THAT(s_heard, ElementsAre("b created", "b on", "a created", "a on", "b started", "a started", "b frame",
                                     "a frame", "b off", "a off", "a destroyed", "b destroyed"));
}

TEST_F(SceneTest, ATreeMayBeDestroyedFromInsideAnyHook) {
    for (const char* hook : {"created", "on", "started", "frame", "off", "destroyed"}) {
        const Ref<Node> root = Node::Create("a", {}, false), child = Node::Create("b", root);
        root->Add<Probe>();
        child->Add<Probe>()->destroyIn = hook;
        s_heard.clear();
        root->SetActive(true);
        Run(1);
        // For "off" and "destroyed" the chosen hook has not run yet, so the child is destroyed by
        // hand; for the other hooks its handle is already empty.
        if (child) child->DestroyNow();
        Run(1);
        EXPECT_FALSE(root) << hook;
        EXPECT_EQ(std::ranges::count(s_heard, "b destroyed"), 1) << hook;
    }
}

TEST_F(SceneTest, RoutinesNestAndEndWithTheirOwner) {
    const Dict<std::string, List<std::string>> cases{
        {"fine", {"begun", "fine", "ended"}}, {"throw", {"begun"}}, {"die", {"begun", "die"}}, {"hide", {"begun"}}};
    for (const auto& [last, expected] : cases) {
        s_heard.clear();
        const Ref<Actor> actor = Node::Create("actor")->Add<Actor>();
        const RoutineHandle handle = actor->StartRoutine(actor->Outer(last));
        // Four steps make 0.4 seconds, short of the 0.5 that Inner waits; two more pass it and
        // leave a frame for NextFrame().
        Run(4);
        EXPECT_TRUE(handle.IsRunning());
        if (last == "hide") actor->SetActive(false);
        Run(2);
        EXPECT_EQ(s_heard, expected);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(SceneTest, DelayedCallsFollowGameTimeAndTheirOwner) {
    const Ref<Node> owner = Node::Create("owner", {}, false);
    int once = 0, repeats = 0;
    Delay::After(0.3f, {owner, [&] { ++once; }});
    Delay::After(0.3f, {owner, [] { ADD_FAILURE(); }}, "named");
    Delay::Every(0, 0.2f, {owner, [&] { ++repeats; }});
    Delay::Cancel(owner, "named");
    Time::SetScale(0);
    Run(5);
    EXPECT_EQ(once, 0);
    Time::SetScale(1);
    Run(4);
    owner->DestroyNow();
    Run(4);
    EXPECT_EQ(once, 1);
    // Calls fall due at 0, 0.2 and 0.4 game seconds. The five frames at scale 0 add nothing, and
    // destroying the owner ends the series.
    EXPECT_EQ(repeats, 3);
}

TEST_F(SceneTest, AllViewsOfAPlacementAgree) {
    const Ref<Node> parent = Node::Create("parent"), child = Node::Create("child", parent);
    parent->SetSize({400, 200});
    parent->SetLocalScale(2);
    child->FillParent();
    child->SetOffsetMin({100, 20});
    parent->SetWidth(600);
    EXPECT_EQ(child->Size(), (Vec2{500, 180}));
    // The child spans -200 to 300 by -80 to 100 inside the parent, so its centre (50, 10) becomes
    // (100, 20) at scale 2, while Size() stays unscaled.
    EXPECT_EQ(child->Position(), (Vec3{100, 20, 0}));

    const Rect world = child->WorldRect();
    child->SetParent({}, true);
    EXPECT_EQ(child->WorldRect(), world);
    parent->SetParent(child);
    EXPECT_THROW(child->SetParent(parent), Error);
}

TEST_F(SceneTest, ACloneRemapsOnlyItsInnerHandles) {
    const Ref<Node> outside = Node::Create("outside"), original = Node::Create("original");
    original->Add<Probe>()->links = {Node::Create("inner", original), outside};
    const Ref<Node> copy = original->Clone(outside);
    // The link to the inner node now points at its copy; the outward link is kept, even though
    // that node is also the clone's parent.
    EXPECT_THAT(copy->Get<Probe>()->links, ElementsAre(copy->Child(0), outside));
}

TEST_F(SceneTest, AHeldSceneChangeDestroysTheOldSceneFirst) {
    Scenes::Register("Next", [] { Node::Create("new")->Add<Probe>(); });
    const Ref<Node> kept = Node::Create("kept");
    kept->KeepAcrossScenes();
    Node::Create("old")->Add<Probe>();
    const Shared<SceneLoad> load = Scenes::LoadAsync("Next");
    load->allowActivation = false;
    Run(3);
    EXPECT_EQ(load->progress, SceneLoad::ReadyProgress);

    s_heard.clear();
    load->allowActivation = true;
    Run(1);
    // The old scene still gets its frame in the step that swaps the scenes, and no "started" of
    // the new one comes in that same step.
    EXPECT_THAT(s_heard, ElementsAre("old frame", "old off", "old destroyed", "new created", "new on"));
    EXPECT_TRUE(kept && load->isDone);
}

} // namespace
} // namespace Engine
