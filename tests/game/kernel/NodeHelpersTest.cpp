/*
 * Tests the helpers that pool, fade, find and place nodes. Each test builds a small tree of its
 * own, calls a helper and looks at the nodes afterwards, running frames first where the effect
 * needs time. References to nodes and components turn empty once their target is destroyed, and
 * the pool test uses this to tell a discarded object from a kept one.
 */
#include "engine/canvas/images/Image.h"
#include "engine/gfx/SpriteRenderer.h"
#include "game/kernel/nodes/ObjectPoolManager.h"
#include "game/kernel/nodes/Opacity.h"
#include "game/kernel/nodes/SceneNodeExtension.h"
#include "game/kernel/nodes/TransformEx.h"
#include "game/support/GameTest.h"
#include "game/widgets/FadeSymbol.h"

namespace Zandrel {
namespace {

using NodeHelpers = GameTest;

TEST_F(NodeHelpers, APoolKeepsNoMoreThanItsMaximum) {
    ObjectPoolManager& pools = *ObjectPoolManager::Get();
    const Ref<Node> parent = Node::Create("parent");
    // Asking for a type that has no pool yet gives an empty reference.
    EXPECT_FALSE(pools.GetObject<Image>(parent));
    pools.CreatePool(Node::Create("blueprint")->Add<Image>(), "", 1, 1);
    const Ref<Image> kept = pools.GetObject<Image>(parent);
    const Ref<Image> extra = pools.GetObject<Image>(parent);
    kept->OwnNode().SetLocalScale(3);
    pools.ReturnObject(kept);
    pools.ReturnObject(extra);
    RunFrames();
    // Two objects came back but there is room for one: the first returned is kept inactive, the
    // second is destroyed.
    EXPECT_FALSE(extra || kept->IsActiveSelf());

    EXPECT_TRUE(pools.GetObject<Image>(parent) == kept);
    // The scale of 3 set while the object was in use is gone when it is handed out again.
    EXPECT_TRUE(kept->IsActiveSelf() && kept->OwnNode().LocalScale() == Vec3::All(1));
    pools.ClearAllPools();
    RunFrames();
    // The object was in use when the pools were cleared, so it survives; only what the pools held
    // themselves is destroyed.
    EXPECT_TRUE(kept);
    EXPECT_EQ(pools.OwnNode().ChildCount(), 0);
}

TEST_F(NodeHelpers, AFadeHeedsCapsAndMarkersAndCompletesOnce) {
    const Ref<Node> root = Node::Create("root");
    int completions = 0;
    const Action<> count{this, [&] { ++completions; }};
    const auto marker = root->Add<Image>();
    marker->SetColor(Extend::UnfadedMarker);
    Extend::FadeTo(root, 1, 1, count);
    // The marked image is the only one in the tree, so there is nothing to fade and the completion
    // comes at once, without a frame.
    EXPECT_EQ(completions, 1);

    const auto capped = Node::Create("capped", root, false)->Add<Image>();
    capped->OwnNode().Add<FadeSymbol>()->EndAlpha = 0.5f;
    const auto sprite = Node::Create("sprite", root)->Add<SpriteRenderer>();
    Extend::FadeTo(root, 1, 1, count);
    // Setting the opacity directly ends the running fade: its completion never comes, and the
    // value stays at 0.2, below the cap of 0.5.
    Extend::SetOpacity(root, 0.2f);
    RunSeconds(2);
    EXPECT_EQ(capped->Alpha(), 0.2f);
    EXPECT_EQ(completions, 1);

    Extend::FadeTo(root, 1, 1, count);
    RunSeconds(2);
    // One completion for the whole tree, however many parts faded. The capped image stops at 0.5,
    // the sprite reaches 1 and the marked image keeps its alpha of 0.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(capped->Alpha(), 0.5f);
    EXPECT_EQ(sprite->GetColor().a, 1);
    EXPECT_EQ(marker->Alpha(), 0);
}

TEST_F(NodeHelpers, FindAndPlace) {
    const Ref<Node> root = Node::Create("root");
    const Ref<Node> deep = Node::Create("target", Node::Create("branch", root));
    const Ref<Node> direct = Node::Create("target", root);
    // The branch was created first, so a search going depth first would meet the deeper "target"
    // before this direct child. The fuzzy search, which accepts part of a name, does return the
    // deeper one.
    EXPECT_TRUE(SceneNodeExtension::FindObject(root, "target") == direct);
    EXPECT_TRUE(SceneNodeExtension::FuzzyFindChild(root, "arg") == deep);
    EXPECT_FALSE(TransformEx::FindComponent<Image>(root, "branch"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(R"("branch": "Image" not be found!)"));

    direct->SetSize({100, 40});
    const Rect before = direct->WorldRect();
    TransformEx::UpdatePivot(direct, {0, 1});
    // Moving the pivot alone would shift the node, so its position has to make up for it.
    EXPECT_EQ(direct->WorldRect(), before);

    direct->SetAngle(30);
    TransformEx::SetParent2(direct, deep, true);
    // The node lands on the origin of its new parent but keeps its turn of 30 degrees.
    EXPECT_EQ(direct->LocalPosition(), Vec3());
    EXPECT_NEAR(direct->Angle(), 30, 0.01);
}

} // namespace
} // namespace Zandrel
